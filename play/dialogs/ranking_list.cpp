/*
 * Shows the ranking held in the global arrays and lets the player clear it. The constructor builds
 * one frame per rank, fills the labels from those arrays and starts a timer, which flips between
 * two pictures of each figure and repaints. Clearing changes the globals first and then refills
 * the same labels from them.
 */
#include "play/dialogs/ranking_list.h"

#include "core/dialog_data.h"
#include "core/messages.h"
#include "core/puzzle_data.h"
#include "core/text.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

constexpr platform::Size kWindowSize{500, 338};
constexpr platform::Ticks kFrameInterval = 500;
constexpr int kFigureLeft = 12;

// The first picture of each figure in the sheet. Its mask, its second picture and that one's mask follow it.
constexpr std::array<platform::Rect, kRankCount> kFigures{
    {{0, 0, 59, 71}, {0, 81, 58, 72}, {0, 160, 60, 72}}};

constexpr std::array<std::u16string_view, kRankCount> kCaptions{u"ランキング No.1", u"ランキング No.2",
                                                                u"ランキング No.3"};

// The tops lie 80 apart at 52, 132 and 212, so the last frame ends at 284, just above the buttons
// at 296. The figures take their height from here too.
constexpr platform::Rect framePlace(int rank) {
    return {78, 52 + 80 * rank, 406, 72};
}

// Drops the part of a second that is left over: 125999 ms gives 125 s, shown as 2 minutes and 05
// seconds. Minutes run on past 59, as there are no hours.
std::u16string timeText(int milliseconds) {
    const int seconds = milliseconds / 1000;
    return withLeadingBlank(seconds / 60) + u"分 " + zeroPadded(seconds % 60, 2) + u"秒";
}

}  // namespace

Rekidai::Rekidai()
    : Dialog(u"ランキング", kWindowSize),
      picAnim(platform::tryLoadPicture(gstrAppFolder + u"resource/ext/ranking.bmp")
                  .value_or(platform::DeviceContext())),
      tmrAnim(kFrameInterval, [this] {
          secondFrame_ = !secondFrame_;
          Form_Paint();
      }) {
    addLabel(this, "lbl0", {88, 32, 200, 16}, u"ランキング  （下段コメント）");
    addLabel(this, "lbl1", {374, 32, 100, 16}, u"所 要 時 間")->setAlignment(Qt::AlignRight);
    for (int rank = 0; rank < kRankCount; ++rank) addRankFrame(rank);

    addButton(this, "cmdOk", {160, 296, 84, 25}, u"OK", [this] { Unload(); });
    cmdClear = addButton(this, "cmdClear", {256, 296, 84, 25}, u"クリア(&C)", [this] { cmdClear_Click(); });

    // Needs the labels and cmdClear, which it dereferences, so it comes after they are created.
    FillRankingFrames();
    tmrAnim.start();
}

void Rekidai::Form_Paint() {
    // The figures are combined with the pixels already there, so the dialog has to be painted
    // before them.
    Dialog::Form_Paint();
    DrawRankingSprites();
}

bool Rekidai::Form_KeyDown(const QKeyEvent& key) {
    if (key.key() != Qt::Key_C) return false;
    cmdClear->press();
    return true;
}

void Rekidai::addRankFrame(int rank) {
    QGroupBox* frame = addFrame(this, numbered("frm", rank), framePlace(rank), kCaptions[rank]);
    lblName[rank] = addLabel(frame, numbered("lblName", rank), {10, 24, 270, 16});
    lblTime[rank] = addLabel(frame, numbered("lblTime", rank), {286, 24, 110, 16});
    lblTime[rank]->setAlignment(Qt::AlignRight);
    lblComment[rank] = addLabel(frame, numbered("lblComment", rank), {10, 47, 388, 16});
}

void Rekidai::FillRankingFrames() {
    for (int rank = 0; rank < kRankCount; ++rank) {
        lblName[rank]->setText(platform::toQt(gstrRankName[rank]));
        lblTime[rank]->setText(platform::toQt(timeText(glngRankTime[rank])));
        lblComment[rank]->setText(platform::toQt(gstrRankComment[rank]));
    }
    // Enabled as soon as one of the times differs from kEmptyRankTime.
    cmdClear->setEnabled(std::ranges::count(glngRankTime, kEmptyRankTime) < kRankCount);
}

// These masks are black on the figure, so it is their negative that clears its place.
void Rekidai::DrawRankingSprites() {
    for (int rank = 0; rank < kRankCount; ++rank) {
        platform::Rect figure = kFigures[rank];
        // The four pictures of a figure stand side by side, so the second is two widths along: for
        // the first figure x goes from 0 to 118, and its mask is at 177.
        if (secondFrame_) figure.x += 2 * figure.width;
        platform::Rect mask = figure;
        mask.x += figure.width;

        const platform::Point place{kFigureLeft, framePlace(rank).y};
        // OrNot turns the figure's place white and leaves the rest alone. And then puts the figure
        // into the white, which is why this order matters; around the figure the sheet must be
        // white to keep the background.
        dc().copy(place, picAnim, mask, platform::RasterOp::OrNot);
        dc().copy(place, picAnim, figure, platform::RasterOp::And);
    }
}

void Rekidai::cmdClear_Click() {
    if (ShowMessageBox(u"ランキングをクリアします。", Ask::OkCancel) != Answer::Ok) return;
    setRankingInHand({});
    gintSolvedBy = 0;
    gblnRankChanged = true;
    FillRankingFrames();
}

}  // namespace tessa
