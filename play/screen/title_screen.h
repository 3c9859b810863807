// What the play screen shows without a puzzle: a picture with three buttons, a small figure, music and tips.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "play/screen/auto_demo.h"
#include "play/screen/stage.h"

namespace tessa {

enum class TitleButton { Play, Make, Bye };

constexpr platform::Size kTitlePictureSize{480, 360};

// While it is not shown it ignores whatever it is told.
class TitleScreen {
public:
    explicit TitleScreen(Stage& stage);

    void show();
    void hide();
    bool shown() const { return tmrBlink.running(); }

    void DrawTitleScreen();

    void pointerPressed(const PointerEvent& press);
    void pointerMoved(platform::Point at);
    // The button that was clicked. It keeps its pressed look until dropPress().
    std::optional<TitleButton> pointerReleased(const PointerEvent& release);

    // The window's close box acts on a button too.
    void hover(std::optional<TitleButton> button);
    void press(TitleButton button);
    void dropPress();
    void ClearTitleHover() { hover(std::nullopt); }

    // The minute's tick: another piece of music and a tip.
    void Timer3_Timer();

    void showNextDemoSlide();

private:
    void tmrBlink_Timer();
    void StopAutoDemo();
    // The names of the pictures that lie on the background now, with their places.
    using Overlays = std::map<std::u16string, platform::Point>;
    Overlays overlays() const;
    const platform::DeviceContext& picture(const std::u16string& name);

    Stage& stage_;
    platform::Timer tmrBlink;
    platform::Timer Timer3;
    AutoDemo demo_;
    platform::DeviceContext picBack;
    std::map<std::u16string, platform::DeviceContext> pictures_;
    std::optional<TitleButton> hovered_;
    std::optional<TitleButton> pressed_;
    int mlngTitleTick = 0;
};

}  // namespace tessa
