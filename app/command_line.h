// The command line, which is empty or the path of one puzzle.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessa {

// With blanks between them, so that a path that the shell has split is whole again.
std::u16string joinArguments(std::span<char* const> arguments);

// Empty for an empty command line. A path in double quotes loses them, and a relative one is taken from
// `currentFolder`. Nothing when it is relative and the current folder is not known (empty).
std::optional<std::u16string> pathOnCommandLine(std::u16string_view commandLine,
                                                std::u16string_view currentFolder);

}  // namespace tessa
