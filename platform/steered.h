// What a test has put in the place of the real thing. For this folder only; tests use steering.h.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/steering.h"

namespace platform {

struct Steered {
    std::optional<Ticks> now;
    Ticks timeOfWork = 0;
    std::optional<int> weekday;
    std::deque<float> randomFractions;

    std::optional<Rect> workArea;
    std::optional<int> colourDepth;
    std::optional<Point> pointer;
    std::map<Button, bool> buttonsDown;
    std::optional<bool> buttonsSwapped;
    std::optional<bool> shiftDown;

    std::optional<std::u16string> printerFile;  // empty for no printer
    Orientation printerOrientation = Orientation::Portrait;

    bool recording = false;
    std::vector<steering::PlayedSound> sounds;
    std::vector<SystemSound> systemSounds;
    std::vector<std::u16string> links;
    bool linksRefused = false;
};

Steered& steered();

// Starts the count of every running timer anew, on the clock that now holds.
void restartTimers();

}  // namespace platform
