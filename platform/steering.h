// How a test takes the place of time, chance, the desktop and the devices. The program never calls these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/printer.h"
#include "platform/sound.h"

namespace platform::steering {

// Puts everything below back as the program has it, and forgets what was recorded.
void reset();

// From now on time stands still, but for blocking waits, which take none, and advance().
void useTestClock();
// Starts the test clock at zero, as on a machine that has just been switched on.
void restartTestClock();
// Moves the test clock on, firing each timer at the moments it is due. Events run before and after. A timer
// that fell due during a blocking wait fires once, here or in runEvents().
void advance(Ticks duration);
// Long work takes this much of the test clock each time it asks its EventPacer, so events run during it.
void setTimeOfWork(Ticks perQuestion);
void setWeekday(int day);

// The next draws of randomFraction(), from which randomBelow() takes its numbers too.
void queueRandomFractions(const std::vector<float>& fractions);

void setWorkArea(Rect area);
void setColourDepth(int bits);
void setButtonsSwapped(bool swapped);
// Puts the pointer there without an event. From now on movePointer() moves this pointer, and its move event
// arrives when events next run.
void setPointerPosition(Point at);
void setButtonDown(Button button, bool down);
void setShiftDown(bool down);

// Printers made from now on print on A4 into a PDF file, or find that there is none.
void usePdfPrinter(const std::u16string& path, Orientation orientation = Orientation::Portrait);
void useNoPrinter();

struct PlayedSound {
    std::u16string path;  // empty for a wave from memory
    Playback playback = Playback::Once;
    std::vector<std::uint8_t> data;  // of a wave from memory
};

// From now on sounds and links are written down in place of being played and opened.
void recordOutput();
const std::vector<PlayedSound>& playedSounds();
const std::vector<SystemSound>& playedSystemSounds();
const std::vector<std::u16string>& openedLinks();
// Whether the links written down count as opened, as they do unless this says otherwise.
void refuseLinks(bool refused);

}  // namespace platform::steering
