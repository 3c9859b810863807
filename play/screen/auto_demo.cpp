/*
 * Shows numbered pictures in a loop, each brought in by a transition drawn at random. step() moves
 * to the next slide, loads it and returns only when its wipe has ended. newInterval() judges the
 * slide that step() has just shown, so it has to be asked afterwards. The slide number is the only
 * state, and 0 stands for a show that is not running.
 */
#include "play/screen/auto_demo.h"

#include <iterator>
#include <utility>

#include "core/app_state.h"
#include "core/text.h"
#include "platform/pictures.h"
#include "platform/random.h"

namespace tessa {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kSlideCount = 18;
constexpr int kPixelsPerFrame = 4;

enum class Wipe { Reveal, Slide, Interlace };

struct Transition {
    Wipe wipe;
    Point edge;  // the side from which the slide comes
};

// One entry is drawn by its index, so four of the nine reveal, four slide and one interlaces.
constexpr Transition kTransitions[] = {
    {Wipe::Reveal, {-1, 0}}, {Wipe::Reveal, {1, 0}}, {Wipe::Reveal, {0, -1}},
    {Wipe::Reveal, {0, 1}},  {Wipe::Slide, {-1, 0}}, {Wipe::Slide, {1, 0}},
    {Wipe::Slide, {0, -1}},  {Wipe::Slide, {0, 1}},  {Wipe::Interlace, {1, 0}},
};

void load(DeviceContext& background, const std::u16string& name) {
    // If the picture cannot be loaded, the background keeps the one it had, and step() wipes that
    // one in again.
    if (auto picture = platform::tryLoadPicture(gstrAppFolder + u"resource/AutoDemo/" + name + u".bmp"))
        background = std::move(*picture);
}

// `shift` is how far the slide still is from its place.
void drawFrame(DeviceContext& screen, const DeviceContext& slide, Wipe wipe, Point shift) {
    switch (wipe) {
        case Wipe::Reveal:
            // Source and target have the same offset, so each pixel appears in its final place:
            // the slide is uncovered and does not move.
            screen.copy(shift, slide, Rect{shift.x, shift.y, slide.width(), slide.height()});
            break;
        case Wipe::Slide: screen.copy(shift, slide); break;
        case Wipe::Interlace:
            // Even rows come from one side and odd rows from the other, and they meet when the
            // shift runs out.
            for (int y = 0; y < slide.height(); ++y)
                screen.copy({y % 2 == 0 ? shift.x : -shift.x, y}, slide, Rect{0, y, slide.width(), 1});
            break;
    }
}

void play(DeviceContext& screen, const DeviceContext& slide, Transition transition) {
    const Point edge = transition.edge;
    // A slide 640 pixels wide takes 160 frames, at distances from 640 down to 4.
    for (int left = edge.x != 0 ? slide.width() : slide.height(); left > 0; left -= kPixelsPerFrame) {
        drawFrame(screen, slide, transition.wipe, {edge.x * left, edge.y * left});
        platform::sleep(1);
    }
    // The loop ends before distance 0, so this copy puts the slide exactly in place.
    screen.copy({}, slide);
}

}  // namespace

void AutoDemo::step(DeviceContext& background, DeviceContext& screen) {
    // Counts from 1 to 18 and then back to 1, so a running show never comes to 0.
    mlngDemoStep = mlngDemoStep % kSlideCount + 1;
    load(background, u"Demo" + zeroPadded(mlngDemoStep, 2));
    play(screen, background, kTransitions[platform::randomBelow(std::size(kTransitions))]);
}

std::optional<platform::Ticks> AutoDemo::newInterval() const {
    // Slides that are not named here keep the last interval: 4 and 5 stay as long as 3, until 6
    // shortens it again.
    if (mlngDemoStep == 2 || mlngDemoStep == 6 || mlngDemoStep == 11) return 5000;
    if (mlngDemoStep == 3 || mlngDemoStep == 7 || mlngDemoStep == 12) return 15'000;
    return std::nullopt;
}

void AutoDemo::stop(DeviceContext& background) {
    mlngDemoStep = 0;
    load(background, u"title");
}

}  // namespace tessa
