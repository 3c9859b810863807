/*
 * Shows a picture beside its black-and-white version and redraws the latter whenever the channel
 * or threshold changes. The picture is first shrunk to one pixel a cell; the engine reads that
 * copy and writes its result to a second sheet of the same size, which is then stretched into the
 * preview. OK hands this last result to the engine as the drawing.
 */
#include "editors/dialogs/import_preview.h"

#include "core/dialog_data.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "engine/tessa32.h"
#include "platform/qt_bridge.h"

namespace tessa {

using platform::DeviceContext;

namespace {

constexpr int kPictureSide = 96;
constexpr int kPictureTop = 40;

// In the order in which the engine numbers them.
constexpr std::array<std::u16string_view, 4> kChannels{u"灰色(&H)", u"赤色(&R)", u"緑色(&G)", u"青色(&B)"};

void fillWith(DeviceContext& box, const DeviceContext& picture) {
    box.stretch(box.bounds(), picture, picture.bounds());
}

}  // namespace

Preview::Preview(const DeviceContext& picture)
    : EditorDialog(gstrImportTitle, {372, 296}),
      picStretchBlt(glngPuzzleWidth, glngPuzzleHeight),
      picTmp(glngPuzzleWidth, glngPuzzleHeight) {
    // Cleared first, so that closing the dialog in any way but OK leaves it false.
    glngImportOK = false;
    fillWith(picStretchBlt, picture);
    fillWith(addPicture("picOrg", "lblMes0", 22, u"元 画 像")->dc(), picture);
    picPre = addPicture("picPre", "lblMes1", 138, u"パズルのイメージ");
    addChannels();
    addThreshold();
    addLabel(this, "lblMes2", {20, 204, 336, 14}, u"色選択： 元画像から抽出する色を選択します。");
    addLabel(this, "lblMes3", {20, 222, 336, 14}, u"しきい値： 黒マス、白マスの境目になる値です。");
    addOkAndCancel();
    // The first rendering has to be asked for, since idClicked does not fire for the option
    // checked in code and the scroll bar is set before its signal is connected.
    RenderImportPreview();
}

platform::Canvas* Preview::addPicture(const char* name, const char* labelName, int left,
                                      std::u16string_view caption) {
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The frame is made larger by its border on each side, so that the canvas inside starts
    // exactly at left and kPictureTop.
    const int edge = border->frameWidth();
    border->setGeometry(left - edge, kPictureTop - edge, kPictureSide + 2 * edge, kPictureSide + 2 * edge);

    auto* box = new platform::Canvas(border);
    box->setObjectName(name);
    box->setGeometry(edge, edge, kPictureSide, kPictureSide);

    addLabel(this, labelName, {left - 6, kPictureTop + kPictureSide + 7, kPictureSide + 12, 14}, caption)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return box;
}

void Preview::addChannels() {
    QGroupBox* frame = addFrame(this, "frmColor", {254, 34, 98, 122}, u"色選択(&C)");
    for (int channel = 0; channel < std::ssize(kChannels); ++channel) {
        optColor.addButton(addOption(frame, numbered("optColor", channel), {12, 20 + 24 * channel, 78, 18},
                                     kChannels[channel]),
                           channel);
    }
    optColor.buttons().front()->setChecked(true);
    connect(&optColor, &QButtonGroup::idClicked, this, &Preview::RenderImportPreview);
}

void Preview::addThreshold() {
    addCaption(this, "lbl", {20, 174, 70, 14}, u"しきい値(&S)");
    hscValue = addScrollBar(this, "hscValue", {92, 171, 226, 18}, 0, 255);
    hscValue->setPageStep(8);
    hscValue->setValue(128);
    lblVal = addLabel(this, "lblVal", {322, 174, 32, 14});
    // Connected last, because the handler writes to lblVal.
    connect(hscValue, &QScrollBar::valueChanged, this, &Preview::RenderImportPreview);
}

void Preview::RenderImportPreview() {
    lblVal->setText(platform::toQt(withLeadingBlank(hscValue->value())));
    cPreView(&picTmp, &picStretchBlt, optColor.checkedId(), hscValue->value(), picTmp.width(),
             picTmp.height());
    fillWith(picPre->dc(), picTmp);
}

void Preview::cmdOk_Click() {
    glngImportOK = true;
    // picTmp already holds the picture for the current settings, as each change renders it anew.
    // The drawing must be on loan to the engine at this point.
    cTransBmp(&picTmp);
    Unload();
}

}  // namespace tessa
