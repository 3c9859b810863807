#include "kit/printing/print_style_sheet.h"

#include <array>

#include "core/text.h"
#include "kit/windows/dialog.h"

namespace tessa {
namespace {

struct Option {
    int index;  // ends the control's name
    std::u16string_view caption;
};

using Options = std::array<Option, 4>;

constexpr Option kNoMark{0, u"空白"};
constexpr Options kWhiteMarks{{kNoMark, {2, u"・"}, {1, u"×"}, {3, u"＊"}}};
constexpr Option kSolid{0, u"実線"};
constexpr Option kDotted{2, u"点線"};
constexpr Options kLineStyles{{kSolid, {1, u"鎖線"}, kDotted, {5, u"なし"}}};

struct Scale {
    int least;
    int most;
    int value;
    int step = 1;
};

QGroupBox* addGroup(QWidget* sheet, const char* name, int top, int height, std::u16string_view caption) {
    return addFrame(sheet, name, {20, top, 274, height}, caption);
}

void addOptions(QWidget* group, const char* array, int top, const Options& options, Option selected) {
    int left = 8;
    for (const Option& option : options) {
        addOption(group, numbered(array, option.index), {left, top, 60, 17}, option.caption)
            ->setChecked(option.index == selected.index);
        left += 64;
    }
}

// With `label`, the value stands beside the bar.
void addScale(QWidget* group, const char* name, int top, Scale scale, const char* label = nullptr) {
    QScrollBar* bar = addScrollBar(group, name, {8, top, 210, 17}, scale.least, scale.most);
    bar->setPageStep(scale.step);
    bar->setValue(scale.value);
    if (label) addLabel(group, label, {228, top + 2, 36, 16}, decimal(scale.value));
}

}  // namespace

fPrt2::fPrt2() : SkinnedWindow(nullptr, Qt::Dialog, {}) {
    for (QWidget* framePiece : findChildren<QWidget*>()) {
        framePiece->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setTitle(u"印刷スタイル");
    setWindowSize({314, 418});

    addFontControls();
    addDensityControls();
    addOptions(addGroup(this, "frmShiro", 186, 42, u"白部分表示(&1)"), "optShiro", 16, kWhiteMarks, kNoMark);
    addLineControls();
}

void fPrt2::addFontControls() {
    QGroupBox* group = addGroup(this, "frmFont", 32, 98, u"フォント");
    addLabel(group, "lblFontName", {8, 22, 150, 16}, u"ＭＳ ゴシック");
    addButton(group, "cmdSelFon", {172, 16, 92, 25}, u"フォント(&F)...", {});
    addCheckBox(group, "chkBold", {8, 46, 80, 17}, u"太字(&B)");
    addCheckBox(group, "chkIta", {96, 46, 80, 17}, u"斜体(&I)");
    addScale(group, "hscFontSize", 70, {.least = 4, .most = 36, .value = 8, .step = 5}, "lblFontSize");
}

void fPrt2::addDensityControls() {
    QGroupBox* group = addGroup(this, "frmCV", 136, 44, u"色の濃さ(&N)");
    addScale(group, "hscCV", 16, {.least = 0, .most = 255, .value = 255, .step = 8});

    addControl<platform::Canvas>(group, "picCV", {228, 16, 36, 17})->dc().clear(platform::kBlack);
}

void fPrt2::addLineControls() {
    addOptions(addGroup(this, "frmDrawStyle", 234, 42, u"要素区切り(&2)"), "optDrawStyle", 16, kLineStyles,
               kDotted);

    QGroupBox* thin = addGroup(this, "frmTh", 282, 66, u"細いライン(&3)");
    addScale(thin, "hscTh", 16, {.least = 1, .most = 7, .value = 3}, "lblTh");
    addOptions(thin, "optThDrawStyle", 40, kLineStyles, kSolid);

    QGroupBox* thick = addGroup(this, "frmBold", 354, 44, u"太いライン(&4)");
    addScale(thick, "hscBold", 16, {.least = 1, .most = 13, .value = 7}, "lblBold");
}

}  // namespace tessa
