// Drawing files on disk, and between them and the puzzle in hand.
#pragma once

#include <optional>
#include <string_view>

#include "core/drawing_format.h"

namespace tessa {

// Changes no shared data. Throws what readFile and decodeDrawing throw.
DrawingFile loadDrawingFile(std::u16string_view path);

// The same, but it shows the message for a failure or a refused size itself. A path of another kind is
// refused in silence.
std::optional<DrawingFile> ReadDrawingFile(std::u16string_view path);

// Sets the size, texts, level and date. The path, the grids and the author kind are the caller's.
void takeIntoHand(const DrawingFile& file);

// The size, texts, level and date are those in hand; smaller grids are padded. A failure is reported and
// leaves the old file whole; a path of another kind is refused in silence. True when the file was written.
bool WriteDrawingFile(const Grid<Cell>& drawing, const Grid<ColourIndex>& colours, std::u16string_view path,
                      AuthorKind authorKind);

}  // namespace tessa
