#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/settings.h"
#include "platform/unicode.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"

namespace tessa::test {
namespace {

using namespace platform;
using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(Files, WritingKeepsPermissionsAndLinks) {
    const TempFolder folder;
    const fs::path file = toUtf8(folder.write(u"パズル.tq4", "a longer old content"));
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(file, permissions);
    fs::create_symlink(file, toUtf8(folder.path(u"link")));

    writeFile(folder.path(u"link"), Bytes{'n', 0, 'w'});
    EXPECT_EQ(folder.read(u"パズル.tq4"), "n\0w"s);
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"link", u"パズル.tq4"));
}

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    const TempFolder folder;
    const std::u16string path = folder.write(u"old", "old");

    const ErrorNumber error = errorOf([&] {
        const tessa::test::FullDisk full;
        writeFile(path, Bytes(100));
    });

    EXPECT_EQ(error, ErrorNumber::DiskFull);
    EXPECT_EQ(folder.read(u"old"), "old");
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"old"));
}

TEST(Files, FailuresCarryTheirNumbers) {
    const TempFolder folder;
    folder.write(u"locked", "kept");
    folder.makeReadOnly(u"locked");
    folder.makeFolder(u"folder");
    mkfifo(toUtf8(folder.path(u"pipe")).c_str(), S_IRWXU);

    using enum ErrorNumber;
    const struct {
        std::u16string name;
        ErrorNumber reading;
        ErrorNumber writing;
    } cases[] = {
        {u"new", FileNotFound, None},
        {u"nowhere/new", PathNotFound, PathNotFound},
        {u"locked/new", PathNotFound, PathNotFound},
        {u"locked", None, AccessRefused},
        {u"folder", AccessRefused, AccessRefused},
        {u"pipe", AccessRefused, AccessRefused},
        {std::u16string(300, u'x'), BadName, BadName},
        {u"locked\0.tq4"s, BadName, BadName},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(toUtf8(test.name));
        EXPECT_EQ(errorOf([&] { readFile(folder.path(test.name)); }), test.reading);
        EXPECT_EQ(errorOf([&] { writeFile(folder.path(test.name), Bytes{1}); }), test.writing);
    }
    EXPECT_EQ(folder.read(u"locked"), "kept");
    EXPECT_TRUE(removeFile(folder.path(u"locked")));
    EXPECT_FALSE(removeFile(folder.path(u"locked")));
}

TEST(Files, ListsAndProbesFoldersWithoutATrace) {
    const TempFolder folder;
    for (const auto* name : {u"b", u"問題/x", u"a", u"Set/y"}) folder.write(name);
    EXPECT_TRUE(canCreateFileIn(folder.path()));
    EXPECT_FALSE(canCreateFileIn(folder.path(u"a")));
    EXPECT_FALSE(canCreateFileIn(u"/proc"));
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"a", u"b"));
    EXPECT_THAT(listFolders(folder.path()), ElementsAre(u"Set", u"問題"));
    EXPECT_THAT(listFiles(folder.path(u"nowhere")), ElementsAre());
}

TEST(Unicode, ReplacesWhatIsNotValid) {
    EXPECT_EQ(toUtf8(u"あ😀"), "あ😀");
    EXPECT_EQ(toUtf8(u"a\xD800z"), "a\uFFFDz");
    EXPECT_EQ(fromUtf8("あ\xFF!"), u"あ\uFFFD!");
}

std::u16string settingsFile() {
    return fromUtf8(std::getenv("XDG_CONFIG_HOME")) + u"/ZVN_Tessarandine.conf";
}

TEST(Settings, KeepAnyTextExactly) {
    for (const std::u16string value : {u"", u" 名前, \"a\";=\\\r\n ", u"@Size(1 2)", u"-1"}) {
        writeSetting("Player", "Name", value);
        EXPECT_EQ(readSetting("Player", "Name"), value);
    }
    EXPECT_EQ(readSetting("Other", "Name"), std::nullopt);
    deleteSetting("Player", "Name");
    EXPECT_EQ(readSetting("Player", "Name"), std::nullopt);
}

TEST(Settings, AreAFileThatCanBeEditedByHand) {
    writeSetting("Printer", "chkMasu", u"1");
    const Bytes stored = readFile(settingsFile());
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "[Printer]\nchkMasu=1\n");

    const std::string edited = "[Secret]\nNoSplash=True\nName=太郎,花子\n";
    writeFile(settingsFile(), Bytes(edited.begin(), edited.end()));
    EXPECT_EQ(readSetting("Secret", "NoSplash"), u"True");
    EXPECT_EQ(readSetting("Secret", "Name"), u"太郎,花子");
}

}  // namespace
}  // namespace tessa::test
