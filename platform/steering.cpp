/*
 * Keeps one process-wide record of what a test has set in place of the real thing, and lets the
 * test fill, read and clear it. The setters store values and act on nothing else, except that a
 * change of clock must also restart the timers. The getters hand out references into the same
 * record, so a later reset() empties what they refer to.
 */
#include "platform/steering.h"

#include "platform/random.h"
#include "platform/stale_input.h"
#include "platform/steered.h"

namespace platform {

Steered& steered() {
    static Steered state;
    return state;
}

namespace steering {

// The record is cleared first, because restartTimers() counts on whichever clock holds when it is
// called.
void reset() {
    steered() = {};
    restartTimers();
    seedRandom(kFirstSeed);
    acceptPressesAgain();
}

// A second call changes nothing, so a test clock that already runs keeps its time.
void useTestClock() {
    if (steered().now) return;
    steered().now = ticks();
    restartTimers();
}

void restartTestClock() {
    steered().now = 0;
    restartTimers();
}

void setTimeOfWork(Ticks perQuestion) {
    steered().timeOfWork = perQuestion;
}

void setWeekday(int day) {
    steered().weekday = day;
}

void queueRandomFractions(const std::vector<float>& fractions) {
    std::ranges::copy(fractions, std::back_inserter(steered().randomFractions));
}

void setWorkArea(Rect area) {
    steered().workArea = area;
}

void setColourDepth(int bits) {
    steered().colourDepth = bits;
}

void setButtonsSwapped(bool swapped) {
    steered().buttonsSwapped = swapped;
}

void setPointerPosition(Point at) {
    steered().pointer = at;
}

void setButtonDown(Button button, bool down) {
    steered().buttonsDown[button] = down;
}

void setShiftDown(bool down) {
    steered().shiftDown = down;
}

void usePdfPrinter(const std::u16string& path, Orientation orientation) {
    steered().printerFile = path;
    steered().printerOrientation = orientation;
}

// The empty path is a set value that means no printer, unlike an optional without a value.
void useNoPrinter() {
    usePdfPrinter({});
}

void recordOutput() {
    steered().recording = true;
}

const std::vector<PlayedSound>& playedSounds() {
    return steered().sounds;
}

const std::vector<SystemSound>& playedSystemSounds() {
    return steered().systemSounds;
}

const std::vector<std::u16string>& openedLinks() {
    return steered().links;
}

void refuseLinks(bool refused) {
    steered().linksRefused = refused;
}

}  // namespace steering

}  // namespace platform
