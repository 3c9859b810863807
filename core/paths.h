// The pieces of a path.
#pragma once

#include <string>
#include <string_view>

namespace tessa {

constexpr std::u16string_view kPuzzleExtension = u"tq4";
constexpr std::u16string_view kSetExtension = u"tg4";
constexpr std::u16string_view kDrawingExtension = u"mo4";

// A file's kind is told by the last letters of its path, in any case. `extension` has no dot.
bool hasExtension(std::u16string_view path, std::u16string_view extension);
// The path with as many of its last letters replaced as `extension` has.
std::u16string withExtension(std::u16string_view path, std::u16string_view extension);

std::u16string FileNameOfPath(std::u16string_view path);
// Up to and including the last "/", and empty without one. Of a text that holds a NUL, all before the NUL.
std::u16string FolderOfPath(std::u16string_view text);

void DeleteFileQuietly(std::u16string_view path);

}  // namespace tessa
