/*
 * Builds the closing strip in one go: the constructor picks a message, sizes the window to the
 * width of that text, centres it in the work area and then paints background, text, border and
 * icon into its own canvas. The message is picked once, so the text that was measured is the text
 * that is drawn.
 */
#include "play/dialogs/end_window.h"

#include <array>

#include "core/app_state.h"
#include "core/settings.h"
#include "core/theme_data.h"
#include "kit/skin/painting.h"
#include "kit/windows/window_helpers.h"
#include "platform/clock.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"

namespace tessa {
namespace {

constexpr std::u16string_view kUsualEnding = u"」は終了処理をしています...";

// From Sunday on.
constexpr std::array<std::array<std::u16string_view, 2>, 7> kWeekdayEndings{{
    {u"」はおもしろかったですか？", u"」は老化現象防止に役立つソフトです。"},
    {u"」は大人気なんですよ。", u"」は若い女性に大人気です。"},
    {u"」はハマってしまうゲームなんです。", kUsualEnding},
    {u"」の虜になってしまいましたか？", kUsualEnding},
    {u"」の中毒になってしまいましたか？", u"」の作者はVorlenです。"},
    {kUsualEnding, kUsualEnding},
    {u"」の中毒レベルアップ!!", kUsualEnding},
}};

constexpr int kHeight = 38;
constexpr int kIconLeft = 5;
constexpr int kIconSide = 32;
constexpr int kTextLeft = 40;

}  // namespace

std::u16string PickEndMessage() {
    // The draw runs from 0 to 29, and 0 alone leads to the weekday table. Several entries there
    // are the usual ending again, so index 5, Friday, shows the usual text even then.
    const bool usual = platform::randomBelow(30) != 0;
    const auto ending = usual ? kUsualEnding : kWeekdayEndings[platform::weekday()][platform::randomBelow(2)];
    // Each ending begins with the bracket that closes the quoted title, and a new one must do so
    // too.
    return u"「" + kAppTitle + std::u16string(ending);
}

fFinish::fFinish() : Canvas(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    const std::u16string message = PickEndMessage();
    const platform::Size size{kTextLeft + platform::textWidth(message) + 7, kHeight};
    setWindowTitle(platform::toQt(kAppTitle));
    PlaceInWorkArea(*this, centreOfWorkArea(size), size);

    dc().clear(glngThemeBack);
    if (gblnWallPaper) drawWallpaper(dc(), dc().bounds(), 0);
    dc().text(platform::Point{kTextLeft, (kHeight - platform::textHeight()) / 2}, message);
    drawRaisedBorder(dc());
    drawMasked(dc(), {kIconLeft, (kHeight - kIconSide) / 2}, platform::builtinPicture("end_icon.png"),
               {0, 0, kIconSide, kIconSide}, {kIconSide, 0});
}

}  // namespace tessa
