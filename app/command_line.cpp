#include "app/command_line.h"

#include "platform/unicode.h"

namespace tessa {

std::u16string joinArguments(std::span<char* const> arguments) {
    std::u16string commandLine;
    for (const char* argument : arguments) {
        commandLine += (commandLine.empty() ? u"" : u" ") + platform::fromUtf8(argument);
    }
    return commandLine;
}

std::optional<std::u16string> pathOnCommandLine(std::u16string_view commandLine) {
    if (commandLine.empty() || commandLine.starts_with(u'/')) return std::u16string(commandLine);
    if (!commandLine.starts_with(u'"')) return std::nullopt;

    commandLine.remove_prefix(1);
    if (commandLine.ends_with(u'"')) commandLine.remove_suffix(1);
    return std::u16string(commandLine);
}

}  // namespace tessa
