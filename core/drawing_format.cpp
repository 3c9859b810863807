/*
 * Writes and reads the fields of a drawing in one fixed order without labels, so encodeDrawing and
 * decodeDrawing must be changed together.
 */
#include "core/drawing_format.h"

#include "core/text_record.h"

namespace tessa {
namespace {

bool isPossibleSide(int side) {
    return side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

platform::Bytes encodeDrawing(const DrawingFile& file) {
    ByteWriter out;
    out.write<std::int32_t>(file.width);
    out.write<std::int32_t>(file.height);
    // Both grids are stored at full size whatever the sides say, so the reader can take them
    // without consulting width or height.
    out.writeGrid(file.drawing.resized(kDrawingSide, kDrawingSide));
    out.writeGrid(file.colours.resized(kDrawingSide, kDrawingSide));
    writeTextRecord(out, packTexts(file.info));
    out.write<AuthorKind>(file.authorKind);
    out.write<std::int32_t>(file.info.level);
    out.write<double>(file.info.prizeDate);
    return out.finish();
}

DrawingFile decodeDrawing(ByteView bytes) {
    ByteReader in(bytes);
    DrawingFile file;
    file.width = in.read<std::int32_t>();
    file.height = in.read<std::int32_t>();
    // Refused before the grids are read: 10 and 100 pass, 9 and 101 do not. encodeDrawing writes
    // the sides unchecked.
    if (!isPossibleSide(file.width) || !isPossibleSide(file.height)) throw InvalidSizeError();
    file.drawing = readCells(in, kDrawingSide, kDrawingSide);
    file.colours = readColours(in, kDrawingSide, kDrawingSide);
    unpackTexts(readTextRecord(in), file.info);
    file.authorKind = in.read<AuthorKind>();
    file.info.level = readLevel(in);
    file.info.prizeDate = readDate(in);
    return file;
}

}  // namespace tessa
