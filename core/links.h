// Where the help menu leads, as addresses for platform::openLink. Each is an option of the build.
#pragma once

#include <string>
#include <string_view>

namespace tessa {

std::u16string helpPageLink();
std::u16string productPageLink();
std::u16string supportMailAddress();
// With the subject of an inquiry filled in.
std::u16string supportMailLink();

// A link as the user can take it elsewhere: a file by its path, any other address as it stands.
std::u16string shownAddress(std::u16string_view link);

}  // namespace tessa
