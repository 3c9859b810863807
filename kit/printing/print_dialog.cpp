#include "kit/printing/print_dialog.h"

#include <utility>

#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/settings.h"
#include "platform/desktop.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

using platform::toQt;

constexpr std::u16string_view kCaption = u"Vendrique 印刷";
constexpr std::u16string_view kSetUpFailed = u"プリンタの設定で失敗した箇所があります。";
constexpr double kFontPoints = 9;

// A step of the set-up that fails does not keep the next from being tried.
void attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::FileError&) {
        ShowWarningBox(kSetUpFailed);
    }
}

template <typename Key>
auto readOrWarn(const Key& key) {
    const auto value = tryReadSetting(key);
    if (!value) ShowWarningBox(kSetUpFailed);
    return value.value_or(key.fallback);
}

}  // namespace

prt::prt(Grid<Cell> board)
    : Dialog(std::u16string(kCaption), {314, 418}, {.secondButton = SecondButton::ContextHelpWithoutLooks}),
      board_(std::move(board)) {
    addControls();
    readSettings();
    attempt([this] { printer_.setFontSize(kFontPoints); });
    attempt([this] { showOrientation(); });
    attempt([this] { picPrt->setPage({printer_, cluesInHand()}); });
}

void prt::addControls() {
    addLabel(this, "lbl1", {55, 32, 205, 16}, u"ドラッグで表示位置を変更できます。")
        ->setAlignment(Qt::AlignHCenter);
    picPrt = addControl<PrintPreview>(this, "picPrt", {78, 52, 157, 221});
    picPrt->setToolTip(toQt(u"ドラッグで移動"));
    addLabel(this, "lbl0", {95, 280, 125, 16}, u"プレビュー")->setAlignment(Qt::AlignHCenter);

    QGroupBox* frm = addFrame(this, "frm", {20, 300, 281, 57}, u"設定(&S)");
    chkMasu = addCheckBox(frm, "chkMasu", {8, 16, 265, 17}, u"黒マス、白マスの状態も印刷する(&M)");
    chkComment = addCheckBox(frm, "chkComment", {8, 36, 265, 17}, u"コメントを印刷する(&C)");

    addButton(this, "cmdPrt", {53, 368, 92, 25}, u"印刷開始(&P)", [this] { cmdPrt_Click(); });
    addButton(this, "cmdCancel", {169, 368, 92, 25}, u"キャンセル", [this] { Unload(); });
}

void prt::readSettings() {
    picPrt->setOffset({readOrWarn(setting::kPrinterOffsetX), readOrWarn(setting::kPrinterOffsetY)});
    chkMasu->setChecked(readOrWarn(setting::kPrinterChkMasu));
    chkComment->setChecked(readOrWarn(setting::kPrinterChkComment));
}

void prt::showOrientation() {
    const bool portrait = printer_.orientation() == platform::Orientation::Portrait;
    setTitle(kAppTitle + (portrait ? u" 印刷 - 用紙縦置き" : u" 印刷 - 用紙横置き"));
    setWindowTitle(toQt(kCaption));
}

bool prt::confirmPrinting() const {
    if (!picPrt->isOutside()) return ShowMessageBox(u"印刷を開始します。", Ask::OkCancel) == Answer::Ok;
    return ShowMessageBox(
               u"プリンタの印刷可能範囲内にパズルが収まっていません。\r\n"
               u"プリンタドライバによっては不正な印字をする可能性があります。\r\n\r\n"
               u"それでも印刷を開始しまか？",
               Ask::YesNo) == Answer::Yes;
}

void prt::cmdPrt_Click() {
    if (!confirmPrinting()) return;
    writeSetting(setting::kPrinterChkMasu, chkMasu->isChecked());
    writeSetting(setting::kPrinterChkComment, chkComment->isChecked());

    try {
        const platform::Hourglass busy;
        PageLayout(printer_, cluesInHand())
            .PrintPuzzle(printer_, picPrt->offset(), chkMasu->isChecked() ? board_ : Grid<Cell>(),
                         chkComment->isChecked() ? gstrHint : u"");
    } catch (const platform::FileError&) {
        ShowErrorBox(u"プリンターのエラーが発生しました。");
        return;
    }
    Unload();
}

}  // namespace tessa
