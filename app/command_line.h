// The command line, which is empty or the path of one puzzle.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessa {

// With blanks between them, so that a path that the shell has split is whole again.
std::u16string joinArguments(std::span<char* const> arguments);

// Empty for an empty command line. Nothing when the path is neither absolute nor in double quotes.
std::optional<std::u16string> pathOnCommandLine(std::u16string_view commandLine);

}  // namespace tessa
