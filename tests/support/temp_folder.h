// A scratch folder that disappears with all it holds.
#pragma once

#include <string>
#include <string_view>

#include <QTemporaryDir>

#include "platform/files.h"

namespace tessa::test {

class TempFolder {
public:
    // The full path of something in the folder. Without a name, the folder itself, ending in "/".
    std::u16string path(std::u16string_view name = {}) const;

    // These make the folders on the way too, and answer the full path.
    std::u16string write(std::u16string_view name, const platform::Bytes& content) const;
    std::u16string write(std::u16string_view name, std::string_view content = {}) const;
    std::u16string makeFolder(std::u16string_view name) const;

    // The bytes of a file in the folder.
    std::string read(std::u16string_view name) const;

    void makeReadOnly(std::u16string_view name) const;

private:
    QTemporaryDir folder_;
};

}  // namespace tessa::test
