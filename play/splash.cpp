/*
 * Shows one picture with the version number written on it, either as a splash with a timer or as a
 * modal dialog. Both ways draw through Form_Paint, which copies the picture and then adds the
 * text. The dialog also plays a transition effect when it opens, chosen at random, and in either
 * form a key can start another.
 */
#include "play/splash.h"

#include <QKeyEvent>

#include "core/messages.h"
#include "core/text.h"
#include "kit/main_window.h"
#include "kit/window_helpers.h"
#include "platform/desktop.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/random.h"
#include "play/reveals.h"

namespace tessa {
namespace {

constexpr platform::Size kLeastWorkArea{640, 440};
constexpr platform::Point kVersionPlace{244, 4};

// The largest whole size whose lines are at most 15 pixels high.
platform::Font versionFont() {
    // Stops at 3 points even if the lines are still too high, so the loop ends with any font.
    platform::Font font{15};
    while (platform::textHeight(font) > 15 && font.points > 3) --font.points;
    return {font.points, true};
}

auto converging(int slowness) {
    return [slowness](platform::DeviceContext& screen, const platform::DeviceContext& picture) {
        RevealConverge(screen, picture, slowness);
    };
}

}  // namespace

Help::Help()
    : PlainWindow(nullptr, gblnSplash ? Qt::SplashScreen : Qt::Dialog, kSplashSize),
      picSplash(platform::tryLoadPicture(gstrAppFolder + u"resource/ext/splash.bmp")
                    .value_or(platform::DeviceContext())),
      tmrMessage(1, [this] { tmrMessage_Timer(); }) {
    setWindowTitle(platform::toQt(kAppTitle));
    CenterOverMainWindow(*this);
}

Help::~Help() {
    if (gblnPlayUp && MainWindow::current() != nullptr) MainWindow::current()->ClearMenuOn();
}

void Help::showSplash() {
    Form_Paint();
    showNow();
    tmrMessage.start();
}

void Help::showAbout() {
    // Queued before runModal, which holds up this method until the window closes; the effect then
    // runs from the event loop.
    QMetaObject::invokeMethod(this, &Help::Form_Activate, Qt::QueuedConnection);
    runModal(*this);
}

void Help::keyPressEvent(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_A: return reveal(converging(0));
        case Qt::Key_B: return reveal(RevealInterlace);
        case Qt::Key_C: return reveal(RevealWave);
        case Qt::Key_D: return reveal(RevealTileBlend);
        default: break;
    }
    // F2 gives slowness 1 and F12 gives 11. F1 is left out and closes the window like other keys.
    if (key->key() >= Qt::Key_F2 && key->key() <= Qt::Key_F12)
        return reveal(converging(key->key() - Qt::Key_F1));
    close();
}

void Help::mousePressEvent(QMouseEvent* /*event*/) {
    pressed_ = true;
}

void Help::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A release whose press went elsewhere, such as the end of the click that opened the window,
    // must not close it.
    if (pressed_) close();
}

void Help::Form_Activate() {
    showNow();
    // Of 30 picks, 0 gives the tile blend, 1 to 10 the interlace, 11 to 20 the wave and the other
    // nine the converging effect.
    const int pick = platform::randomBelow(30);
    if (pick == 0) return reveal(RevealTileBlend);
    if (pick <= 10) return reveal(RevealInterlace);
    if (pick <= 20) return reveal(RevealWave);
    reveal(converging(5));
}

void Help::Form_Paint() {
    picture().copy({0, 0}, picSplash);

    const std::u16string version =
        u"Ver. " + decimal(TESSA_VERSION_MAJOR) + u"." + zeroPadded(TESSA_VERSION_MINOR, 2);
    const platform::Font font = versionFont();
    // White copies one pixel to each side make an outline; the black text has to come last to stay
    // on top.
    for (const platform::Point halo : {platform::Point{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        picture().text(kVersionPlace + halo, version, {platform::kWhite, font});
    }
    picture().text(kVersionPlace, version, {platform::kBlack, font});
}

void Help::reveal(const Reveal& effect) {
    const platform::Hourglass hourglass;
    // The effect is given the bare picture, so the version has to be written again afterwards.
    effect(picture(), picSplash);
    Form_Paint();
}

void Help::tmrMessage_Timer() {
    // Stopped first, so that the timer cannot fire again while the message box is open.
    tmrMessage.stop();
    if (glngWorkWidth >= kLeastWorkArea.width && glngWorkHeight >= kLeastWorkArea.height) return;
    ShowWarningBox(
        u"このゲームは 640x480以上のワークエリアがないと快適に遊ぶことができません。\r\n"
        u"ウィンドウを閉じることができない場合は、Alt+F4で閉じてください。");
}

}  // namespace tessa
