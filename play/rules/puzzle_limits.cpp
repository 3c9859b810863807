/*
 * Checks a puzzle's size, given its clues or a path, and warns the player when it is too large.
 */
#include "play/rules/puzzle_limits.h"

#include <string>

#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_file.h"
#include "core/set_file.h"
#include "core/text.h"

namespace tessa {
namespace {

std::u16string tooLargeMessage() {
    return u"パズルが大きすぎるため、開くことができません。\r\r遊べるのは縦横" + decimal(kLongestPlayedLine) +
           u"マスまで、要素数" + decimal(kMostPlayedSlots) + u"までのパズルです。";
}

// A set file is followed to its current puzzle; any other path is taken as the puzzle itself.
std::u16string puzzleNamedBy(std::u16string_view path) {
    if (!hasExtension(path, kSetExtension)) return std::u16string(path);
    return currentPuzzlePath(loadSetFile(path), path);
}

}  // namespace

bool refusedAsTooLarge(const Clues& clues) {
    if (isPlayableSize(clues)) return false;
    ShowWarningBox(tooLargeMessage());
    return true;
}

bool refusedAsTooLarge(std::u16string_view path) {
    try {
        // The set file is read inside the try as well, so false means either a playable size or a
        // file that could not be read.
        return refusedAsTooLarge(loadPuzzleFile(puzzleNamedBy(path)).clues);
    } catch (const platform::FileError&) {
        return false;
    }
}

}  // namespace tessa
