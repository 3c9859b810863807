/*
 * Joins the arguments into one line and makes of that line the path of the puzzle to open.
 */
#include "app/command_line.h"

#include "platform/unicode.h"

namespace tessa {

std::u16string joinArguments(std::span<char* const> arguments) {
    std::u16string commandLine;
    for (const char* argument : arguments) {
        // An empty argument at the start adds no blank, since the line is still empty after it.
        commandLine += (commandLine.empty() ? u"" : u" ") + platform::fromFileName(argument);
    }
    return commandLine;
}

std::optional<std::u16string> pathOnCommandLine(std::u16string_view commandLine,
                                                std::u16string_view currentFolder) {
    if (commandLine.starts_with(u'"')) {
        // The first quote goes before the end is tested, so a line that is a single quote becomes
        // empty.
        commandLine.remove_prefix(1);
        if (commandLine.ends_with(u'"')) commandLine.remove_suffix(1);
    }
    if (commandLine.empty() || commandLine.starts_with(u'/')) return std::u16string(commandLine);
    if (currentFolder.empty()) return std::nullopt;

    std::u16string path(currentFolder);
    if (!path.ends_with(u'/')) path += u'/';
    return path.append(commandLine);
}

}  // namespace tessa
