/*
 * Reads and writes files below a QTemporaryDir, with names relative to it. Every method builds its
 * full path through path(), and failures to make folders or set permissions are reported as test
 * failures.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include "platform/qt_bridge.h"

namespace tessa::test {

using platform::toQt;

std::u16string TempFolder::path(std::u16string_view name) const {
    return platform::fromQt(folder_.path() + u'/' + toQt(name));
}

std::u16string TempFolder::write(std::u16string_view name, const platform::Bytes& content) const {
    // Makes the parent folders only: for "a/b.txt" that is "a".
    EXPECT_TRUE(QDir().mkpath(QFileInfo(toQt(path(name))).path()));
    platform::writeFile(path(name), content);
    return path(name);
}

std::u16string TempFolder::write(std::u16string_view name, std::string_view content) const {
    return write(name, platform::Bytes(content.begin(), content.end()));
}

std::u16string TempFolder::makeFolder(std::u16string_view name) const {
    EXPECT_TRUE(QDir().mkpath(toQt(path(name))));
    return path(name);
}

std::string TempFolder::read(std::u16string_view name) const {
    const platform::Bytes content = platform::readFile(path(name));
    return {content.begin(), content.end()};
}

void TempFolder::makeReadOnly(std::u16string_view name) const {
    // Replaces all permissions, so the owner can read the file and nobody else has any access.
    EXPECT_TRUE(QFile::setPermissions(toQt(path(name)), QFile::ReadOwner));
}

}  // namespace tessa::test
