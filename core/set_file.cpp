/*
 * Reads a set file into a value, copies that value into the shared gstrSet and glngSet variables,
 * and writes a set file back from them. WritePuzzleSetFile takes all but the number from those
 * variables, so takeIntoHand has to run first.
 */
#include "core/set_file.h"

#include "core/app_state.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"

namespace tessa {
namespace {

std::u16string prefixOf(const SetFile& set, std::u16string_view path) {
    return FolderOfPath(path) + set.stem;
}

}  // namespace

std::u16string puzzleSetsFolder() {
    return gstrAppFolder + u"パズル/";
}

SetFile loadSetFile(std::u16string_view path) {
    SetFile set = decodeSet(platform::readFile(path));
    if (FolderOfPath(path).empty()) throw platform::FileError{platform::ErrorNumber::InvalidFile};
    return set;
}

std::u16string loadSetName(std::u16string_view path) {
    try {
        return decodeSetName(platform::readFile(path));
    } catch (const platform::FileError&) {
        return {};
    }
}

std::u16string currentPuzzlePath(const SetFile& set, std::u16string_view path) {
    // A folder part "x/", the stem "ab" and the current number 7 give "x/ab007.tq4".
    return setPuzzlePath(prefixOf(set, path), set.current);
}

void takeIntoHand(const SetFile& set, std::u16string_view path) {
    gstrSetPrefix = prefixOf(set, path);
    gstrSetPath = path;
    gstrSetHeader = set.header;
    gstrSetStem = set.stem;
    glngSetCurrent = set.current;
    glngSetCount = set.count;
}

bool WritePuzzleSetFile(std::u16string_view path, int number) {
    // Only the file gets `number`; glngSetCurrent keeps its value here.
    return writeFileOrReport(path, encodeSet({gstrSetHeader, gstrSetStem, number, glngSetCount}));
}

}  // namespace tessa
