// What the mouse and the keys do on the board of a puzzle that takes moves.
#pragma once

#include <optional>

#include <QKeyEvent>

#include "play/screen/stage.h"

namespace tessa {

class BoardInput {
public:
    explicit BoardInput(Stage& stage) : stage_(stage) {}

    void picMain_MouseDown(const PointerEvent& press);
    void picMain_MouseMove(const PointerEvent& move);
    void picMain_MouseUp(const PointerEvent& release);
    void picMain_DblClick(const PointerEvent& press);

    // The arrows walk the pointer from cell to cell, and some letters paint like mouse buttons. False for any
    // other key.
    bool keyDown(const QKeyEvent& key);
    void keyUp(const QKeyEvent& key);

    // Ends what a held key or button keeps up, for when its release may go elsewhere.
    void letGo();

private:
    // These take display cells.
    void drag(platform::Point cell, std::optional<Cell> value);
    void hover(platform::Point cell);
    void apply(platform::Point cell, Cell value);

    void AutoMarkClues(platform::Point gridCell);
    void walk(platform::Point step);
    std::optional<platform::Point> cellForKeys() const;
    const Clues& clues() const { return stage_.game.puzzle().clues; }

    Stage& stage_;
    platform::Point pressedCell_ = kNoCell;
    bool mblnEraseDrag = false;
    std::optional<Cell> keyPaint_;  // what the painting key that is down paints
};

}  // namespace tessa
