// Where the help menu leads, as addresses for platform::openLink. Each is an option of the build.
#pragma once

#include <string>

namespace tessa {

std::u16string helpPageLink();
std::u16string productPageLink();
std::u16string supportMailAddress();
// With the subject of an inquiry filled in.
std::u16string supportMailLink();

}  // namespace tessa
