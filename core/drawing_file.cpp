/*
 * Moves drawings between disk and the shared puzzle data, with loading kept apart from
 * takeIntoHand so that a file which fails to load leaves the puzzle in hand as it was.
 */
#include "core/drawing_file.h"

#include <algorithm>

#include "core/messages.h"
#include "core/paths.h"
#include "core/puzzle_data.h"

namespace tessa {

DrawingFile loadDrawingFile(std::u16string_view path) {
    return decodeDrawing(platform::readFile(path));
}

std::optional<DrawingFile> ReadDrawingFile(std::u16string_view path) {
    if (!hasExtension(path, kDrawingExtension)) return std::nullopt;
    try {
        return loadDrawingFile(path);
    } catch (const InvalidSizeError&) {
        // Both handlers fall through to the nullopt below, so the caller needs no message of its
        // own.
        ShowInvalidFileError();
    } catch (const platform::FileError& error) {
        ReportFileError(error);
    }
    return std::nullopt;
}

void takeIntoHand(const DrawingFile& file) {
    glngPuzzleWidth = file.width;
    glngPuzzleHeight = file.height;
    setInfoInHand(file.info);
}

bool WriteDrawingFile(const Grid<Cell>& drawing, const Grid<ColourIndex>& colours, std::u16string_view path,
                      AuthorKind authorKind) {
    if (!hasExtension(path, kDrawingExtension)) return false;
    // The play screen may export a puzzle that is smaller than any which the editor opens.
    const int width = std::max(glngPuzzleWidth, kShortestSide);
    // decodeDrawing refuses a side below kShortestSide, so a width of 5 is written as 10. The
    // shared size itself stays 5.
    const int height = std::max(glngPuzzleHeight, kShortestSide);
    const DrawingFile file{width, height, drawing, colours, infoInHand(), authorKind};
    return writeFileOrReport(path, encodeDrawing(file));
}

}  // namespace tessa
