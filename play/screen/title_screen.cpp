/*
 * Runs the title screen: its background, buttons, animated figure, music, tips and slide demo.
 * Pointer input and tmrBlink change hovered_, pressed_ and mlngTitleTick; overlays derives from
 * these which pictures belong on the background, and DrawTitleScreen paints them. Timer3 brings
 * the tips and the music. pointerReleased only reports a clicked button, and its caller acts on
 * it. hide drops the artwork, which show and later drawing load again.
 */
#include "play/screen/title_screen.h"

#include <iterator>
#include <string_view>

#include "core/app_state.h"
#include "core/links.h"
#include "core/music.h"
#include "platform/pictures.h"
#include "platform/random.h"

namespace tessa {

using platform::Point;

namespace {

constexpr platform::Ticks kAnimationInterval = 75;
constexpr platform::Ticks kTipInterval = 60'000;

// The area that takes the pointer differs from the picture's place: Play's picture is put at
// 4,267, but its hit area begins at 35,270.
struct ButtonArt {
    TitleButton button;
    std::u16string_view name;
    platform::Rect hitArea;
    Point place;
    bool hasPressedPicture;
};

// In the order of TitleButton.
constexpr ButtonArt kButtons[] = {
    {TitleButton::Play, u"play", {35, 270, 77, 80}, {4, 267}, true},
    {TitleButton::Make, u"make", {132, 271, 75, 78}, {115, 267}, false},
    {TitleButton::Bye, u"bye", {229, 273, 74, 76}, {226, 268}, true},
};

constexpr Point kFigurePlace{187, 130};

// The number of the picture at each step of an animation; a dot is none.
constexpr std::u16string_view kHoverFrames = u"2221......1";
constexpr std::u16string_view kFigureFrames =
    u"......12222221........................................................";
// Added to a button's name like the animation frames, so Play pressed is the picture play3.
constexpr char16_t kPressedFrame = u'3';

const ButtonArt& artOf(TitleButton button) {
    return kButtons[static_cast<int>(button)];
}

std::optional<TitleButton> buttonAt(Point at) {
    for (const ButtonArt& art : kButtons) {
        if (art.hitArea.contains(at)) return art.button;
    }
    return std::nullopt;
}

// A picture that cannot be loaded becomes an empty context instead of an error.
platform::DeviceContext loadArtwork(const std::u16string& name) {
    return platform::tryLoadPicture(gstrAppFolder + u"resource/ext/" + name + u".bmp")
        .value_or(platform::DeviceContext());
}

std::u16string randomTip() {
    const std::u16string tips[] = {
        u"カーソルキーでも操作ができます。",
        u"[ Q,T ]:黒マス  [ W,R ]:白マス [ E ]:未確定マス",
        u"最新情報は " + productPageLink(),
        u"お問い合わせは電子メールで " + supportMailAddress(),
        u"ホイールで上下スクロール、[Shift]を押しながら左右スクロールします。",
        u"[Ctrl]+ホイールでサイズ変更が可能です。",
        u"パズル開始時に [Shift]を押していると、ランキングを非表示に出来ます。",
        u"手がかりを使うとランキングの入力は出来ません。",
    };
    return tips[platform::randomBelow(std::size(tips))];
}

}  // namespace

TitleScreen::TitleScreen(Stage& stage)
    : stage_(stage),
      tmrBlink(kAnimationInterval, [this] { tmrBlink_Timer(); }),
      Timer3(kTipInterval, [this] { Timer3_Timer(); }) {}

void TitleScreen::show() {
    if (picBack.empty()) picBack = loadArtwork(u"title");
    hovered_.reset();
    pressed_.reset();
    tmrBlink.start();
    // The demo can change this interval, and StopAutoDemo comes through here, so the tips get
    // their own pace back.
    Timer3.setInterval(kTipInterval);
    Timer3.start();
    PlaySceneMusic(Scene::Title);
    DrawTitleScreen();
}

void TitleScreen::hide() {
    tmrBlink.stop();
    Timer3.stop();
    demo_ = {};
    picBack = {};
    pictures_.clear();
}

void TitleScreen::DrawTitleScreen() {
    if (!shown()) return;

    platform::DeviceContext& screen = stage_.board.dc();
    // Everything is drawn anew, so an overlay that is no longer wanted vanishes under the
    // background.
    screen.clear();
    screen.copy({}, picBack);
    for (const auto& [name, place] : overlays()) screen.copy(place, picture(name));
}

void TitleScreen::pointerPressed(const PointerEvent& press) {
    if (!shown()) return;

    Timer3.start();
    // A press that ends the demo does nothing more, even if it lands on a button.
    if (demo_.running()) {
        StopAutoDemo();
        return;
    }
    pressed_ = press.button == Qt::LeftButton ? buttonAt(press.at) : std::nullopt;
    DrawTitleScreen();
}

void TitleScreen::pointerMoved(Point at) {
    if (!gblnMenuOpen) hover(buttonAt(at));
}

std::optional<TitleButton> TitleScreen::pointerReleased(const PointerEvent& release) {
    if (!shown() || release.button != Qt::LeftButton) return std::nullopt;

    hovered_.reset();
    // A click counts only if it ends on the button where it began: pressed on Play and released on
    // Make, it gives nothing. After a valid click pressed_ stays set, so the button still looks
    // pressed until dropPress or show clears it.
    if (pressed_ && pressed_ == buttonAt(release.at) && !gblnMenuOpen) return pressed_;
    dropPress();
    return std::nullopt;
}

void TitleScreen::hover(std::optional<TitleButton> button) {
    // Pointer moves within one button end here without a redraw.
    if (button == hovered_) return;
    hovered_ = button;
    DrawTitleScreen();
}

void TitleScreen::press(TitleButton button) {
    pressed_ = button;
    DrawTitleScreen();
}

void TitleScreen::dropPress() {
    pressed_.reset();
    DrawTitleScreen();
}

void TitleScreen::Timer3_Timer() {
    const MainWindow& window = stage_.window;
    if (!shown() || !window.isActiveWindow() || window.isMinimized()) return;

    glngMusicRequest = Scene::End;
    // A rolled-up window gets no music, but the tip below still changes.
    if (!window.rolledUp()) PlaySceneMusic();
    glngMusicScene = Scene::None;  // so that the next tick plays again
    stage_.status.setMessage(randomTip());
}

void TitleScreen::showNextDemoSlide() {
    if (!shown()) return;
    demo_.step(picBack, stage_.board.dc());
    // Timer3 is touched only when the demo gives a new interval.
    if (const auto interval = demo_.newInterval()) Timer3.setInterval(*interval);
}

void TitleScreen::tmrBlink_Timer() {
    if (demo_.running() || !stage_.window.isActiveWindow()) return;

    // The pictures are compared, not the ticks: with nothing hovered, going from tick 7 to 8 keeps
    // the figure at frame 2, and nothing is redrawn.
    const Overlays before = overlays();
    // The counter wraps at the product of both lengths, a multiple of each, so neither animation
    // jumps when it returns to 0.
    mlngTitleTick = (mlngTitleTick + 1) % static_cast<int>(kHoverFrames.size() * kFigureFrames.size());
    if (overlays() != before) DrawTitleScreen();
}

void TitleScreen::StopAutoDemo() {
    // Must come before show, since overlays stays empty while the demo runs.
    demo_.stop(picBack);
    stage_.status.setMessage({});
    show();
}

TitleScreen::Overlays TitleScreen::overlays() const {
    Overlays result;
    if (demo_.running()) return result;

    const auto add = [&](std::u16string_view name, char16_t frame, Point place) {
        if (frame != u'.') result[std::u16string(name) + frame] = place;
    };
    // Each animation takes the shared tick modulo its own length. At tick 13 the 11 hover frames
    // give index 2, frame 2, while the figure is at index 13, frame 1; with Make hovered, the
    // pictures are make2 and anim1.
    const auto frameOf = [this](std::u16string_view frames) { return frames[mlngTitleTick % frames.size()]; };

    // A press outranks the rest: the hover picture and the figure both go. Make has no pressed
    // picture, so the bare background shows.
    if (pressed_) {
        const ButtonArt& art = artOf(*pressed_);
        if (art.hasPressedPicture) add(art.name, kPressedFrame, art.place);
        return result;
    }
    if (hovered_) add(artOf(*hovered_).name, frameOf(kHoverFrames), artOf(*hovered_).place);
    add(u"anim", frameOf(kFigureFrames), kFigurePlace);
    return result;
}

// Loads a picture at its first use and keeps it until hide clears the map, which also ends the
// returned reference. A failed load is kept as well, so the file is not tried again at every
// redraw.
const platform::DeviceContext& TitleScreen::picture(const std::u16string& name) {
    const auto [entry, isNew] = pictures_.try_emplace(name);
    if (isNew) entry->second = loadArtwork(name);
    return entry->second;
}

}  // namespace tessa
