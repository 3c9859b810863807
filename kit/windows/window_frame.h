// The pieces of a skinned window's frame, and what the pointer does on them.
#pragma once

#include <array>

#include "kit/windows/skinned_window.h"

namespace tessa {

class WindowFrame {
public:
    WindowFrame(SkinnedWindow& window, FrameStyle style);

    // A corner that the theme lacks stays as it is.
    void loadCorners();
    // Fits the pieces and the window's outline to its size, and draws them over its controls.
    void redraw();
    void raise();
    void drawTitleBar();

private:
    class Piece;
    class TitleBar;
    class TitleButton;

    void layOut();
    void drawEdges();
    void pressSecondButton();

    SkinnedWindow& window_;
    FrameStyle style_;
    Piece* picTop;
    Piece* picLeft;
    Piece* picRight;
    Piece* picBottom;
    std::array<Piece*, 4> corners_{};
    TitleButton* picClose = nullptr;
    TitleButton* picMin = nullptr;
};

}  // namespace tessa
