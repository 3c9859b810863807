// The per-user settings store: texts by section and key, in $XDG_CONFIG_HOME/ZVN_Tessarandine.conf.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::u16string> readSetting(std::string_view section, std::string_view key);

// Stored at once. A failure is ignored.
void writeSetting(std::string_view section, std::string_view key, std::u16string_view value);
void deleteSetting(std::string_view section, std::string_view key);

}  // namespace platform
