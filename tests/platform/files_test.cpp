/*
 * Runs file, name and settings functions against real files in temporary folders and looks at what
 * is left on the disk afterwards. Saving is checked from several sides: links and permissions
 * survive, a failed save leaves the old content, and no helper files stay behind. errorOf turns
 * what a call throws into its number, with None for success, so tables can list expected outcomes.
 * Names pass between bytes and UTF-16 in two ways, one that replaces invalid input and one that
 * preserves it for the disk. The settings cases share one file, so what one leaves in it matters
 * to the next.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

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
    // An unusual mix, so that a file made afresh with default permissions would be noticed.
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(file, permissions);
    fs::create_symlink(file, toUtf8(folder.path(u"link")));

    // Writes through the link and reads back by the target's name, so the link must be followed
    // and not replaced. The new content is shorter than the old and holds a zero byte: neither an
    // old tail nor a cut at the zero may appear.
    writeFile(folder.path(u"link"), Bytes{'n', 0, 'w'});
    EXPECT_EQ(folder.read(u"パズル.tq4"), "n\0w"s);
    EXPECT_EQ(fs::status(file).permissions(), permissions);
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"link", u"パズル.tq4"));
}

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    const TempFolder folder;
    const std::u16string path = folder.write(u"old", "old");

    const ErrorNumber error = errorOf([&] {
        // The full disk lasts only for this call, so reading and listing afterwards work under
        // normal conditions.
        const tessa::test::FullDisk full;
        writeFile(path, Bytes(100));
    });

    EXPECT_EQ(error, ErrorNumber::DiskFull);
    EXPECT_EQ(folder.read(u"old"), "old");
    // The unfinished new content may not remain under another name either.
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"old"));
}

TEST(Files, FailuresCarryTheirNumbers) {
    const TempFolder folder;
    folder.write(u"locked", "kept");
    folder.makeReadOnly(u"locked");
    folder.makeFolder(u"folder");
    // Opening a pipe to read normally blocks until somebody writes to it, so it has to be refused
    // before that.
    mkfifo(toUtf8(folder.path(u"pipe")).c_str(), S_IRWXU);

    using enum ErrorNumber;
    // A missing file in an existing folder differs from a missing folder, and a file used as a
    // folder counts as the latter. A name of 300 characters exceeds the usual limit of 255 bytes.
    // The name with a zero inside would end at "locked" in a C call and reach the wrong, existing
    // file.
    const struct {
        std::u16string name;
        ErrorNumber reading;
        ErrorNumber writing;
    } cases[] = {
        {u"new", FileNotFound, None},
        {u"nowhere/new", PathNotFound, PathNotFound},
        {u"locked/new", PathNotFound, PathNotFound},
        {u"locked", None, AccessRefused},
        {u"folder", ReadRefused, AccessRefused},
        {u"pipe", ReadRefused, AccessRefused},
        {std::u16string(300, u'x'), BadName, BadName},
        {u"locked\0.tq4"s, BadName, BadName},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(toUtf8(test.name));
        // Reading comes first because the write creates "new", which could then be read.
        EXPECT_EQ(errorOf([&] { readFile(folder.path(test.name)); }), test.reading);
        EXPECT_EQ(errorOf([&] { writeFile(folder.path(test.name), Bytes{1}); }), test.writing);
    }
    // This device has no end, so reading until the end would not finish.
    EXPECT_EQ(errorOf([] { readFile(u"/dev/zero"); }), ReadRefused);
    EXPECT_EQ(folder.read(u"locked"), "kept");
    // Removing a file depends on the folder's permissions, so the read-only file goes at the first
    // call. The second finds nothing and says so.
    EXPECT_TRUE(removeFile(folder.path(u"locked")));
    EXPECT_FALSE(removeFile(folder.path(u"locked")));
}

TEST(Files, ListsAndProbesFoldersWithoutATrace) {
    const TempFolder folder;
    for (const auto* name : {u"b", u"問題/x", u"a", u"Set/y"}) folder.write(name);
    // The probes come before the listings, so a file that one of them left behind would appear
    // there. They fail for a path that is a file and for a folder that takes no new files.
    EXPECT_TRUE(canCreateFileIn(folder.path()));
    EXPECT_FALSE(canCreateFileIn(folder.path(u"a")));
    EXPECT_FALSE(canCreateFileIn(u"/proc"));
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(u"a", u"b"));
    EXPECT_THAT(listFolders(folder.path()), ElementsAre(u"Set", u"問題"));
    // A missing folder gives an empty list and not an error.
    EXPECT_THAT(listFiles(folder.path(u"nowhere")), ElementsAre());
}

TEST(Files, ASaveRemovesWhatKilledSavesLeftBehindOnlyWhenNoSaveCanStillBeWritingIt) {
    const TempFolder folder;
    // Writes a file and sets its modification time back, since age decides whether a helper file
    // may still be in use.
    const auto minutesAgo = [&](std::u16string_view name, int minutes) {
        fs::last_write_time(toFileName(folder.write(name, "x")),
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    };
    // Of these, the ones with digits after ".tessa-" that are a minute or an hour old must go. The
    // one of this moment may belong to a running save. The others do not fit the name: letters
    // among the digits, no digits, no leading dot. A folder stays even when both name and age fit.
    minutesAgo(u".tessa-1234", 1);
    minutesAgo(u".tessa-98765", 60);
    minutesAgo(u".tessa-55", 0);
    minutesAgo(u".tessa-12ab", 60);
    minutesAgo(u".tessa-", 60);
    minutesAgo(u"tessa-77", 60);
    folder.makeFolder(u".tessa-66");
    fs::last_write_time(toFileName(folder.path(u".tessa-66")),
                        fs::file_time_type::clock::now() - std::chrono::minutes(60));

    // The save itself does the clearing, so one call is enough.
    writeFile(folder.path(u"puzzle.tq4"), Bytes{1});
    EXPECT_THAT(listFiles(folder.path()),
                ElementsAre(u".tessa-", u".tessa-12ab", u".tessa-55", u"puzzle.tq4", u"tessa-77"));
    EXPECT_THAT(listFolders(folder.path()), ElementsAre(u".tessa-66"));
}

// Runs `work` as a user whom the permission bits bind, as root is not bound by them. False when it failed.
bool asOrdinaryUser(const TempFolder& folder, const std::function<bool()>& work) {
    if (::geteuid() != 0) return work();
    constexpr uid_t kNobody = 65534;
    // Hands the contents to the other user, so that the owner's permission bits apply to it. The
    // iterator leaves out the folder itself, which is why it follows separately.
    for (const auto& entry : fs::recursive_directory_iterator(toFileName(folder.path())))
        std::ignore = ::chown(entry.path().c_str(), kNobody, kNobody);
    std::ignore = ::chown(toFileName(folder.path()).c_str(), kNobody, kNobody);
    const pid_t child = ::fork();
    // The group has to change before the user, because afterwards the process may no longer do so.
    // _exit skips the destructors and exit handlers that the child inherited, which would
    // otherwise act on the parent's folder. Only the exit status comes back, so the work must
    // report by its result and not by test expectations.
    if (child == 0) ::_exit(::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && work() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was ended by a signal counts as failed as well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Files, AFolderThatRefusesNewFilesHasItsWritableFilesWrittenInPlace) {
    const TempFolder folder;
    folder.write(u"shut/old.tq4", "a longer old content");
    folder.write(u"shut/locked.tq4", "kept");
    folder.makeReadOnly(u"shut/locked.tq4");
    // Without write permission on the folder no new file can be made beside the old one, which
    // leaves writing into the existing file.
    fs::permissions(toFileName(folder.path(u"shut")), fs::perms::owner_read | fs::perms::owner_exec);

    const bool written = asOrdinaryUser(folder, [&] {
        const auto error = [&](std::u16string_view name) {
            return errorOf([&] { writeFile(folder.path(name), Bytes{'n', 'e', 'w'}); });
        };
        return error(u"shut/old.tq4") == ErrorNumber::None &&
               error(u"shut/locked.tq4") == ErrorNumber::AccessRefused &&
               error(u"shut/new.tq4") == ErrorNumber::AccessRefused;
    });
    // Removing entries needs write permission on their folder, so it is given back before the test
    // ends.
    fs::permissions(toFileName(folder.path(u"shut")), fs::perms::owner_all);

    EXPECT_TRUE(written);
    // The new text is shorter than the old, so writing in place must also cut the file.
    EXPECT_EQ(folder.read(u"shut/old.tq4"), "new");
    EXPECT_EQ(folder.read(u"shut/locked.tq4"), "kept");
    EXPECT_THAT(listFiles(folder.path(u"shut")), ElementsAre(u"locked.tq4", u"old.tq4"));
}

TEST(Files, NamesThatAreNotValidUtf8AreFoundListedAndWrittenUnderTheirOwnBytes) {
    const TempFolder folder;
    // None of the three bytes above 0x7F is part of a valid UTF-8 sequence here.
    const std::string bytes = "caf\xE9\xFF\xC3.tq4";
    writeFile(folder.path(fromFileName(bytes)), Bytes{7});

    // Looks the file up by its raw bytes, independently of the functions under test.
    EXPECT_TRUE(fs::is_regular_file(toFileName(folder.path()) + bytes));
    EXPECT_THAT(listFiles(folder.path()), ElementsAre(fromFileName(bytes)));
    EXPECT_EQ(readFile(folder.path(listFiles(folder.path()).front())), Bytes{7});
}

TEST(Unicode, KeepsEveryCodePointAndReplacesWhatIsNotValid) {
    // These pairs hold in both directions and for both kinds of conversion. A leading U+FEFF is
    // kept as a character and not dropped as a byte order mark. The others sit at the limits where
    // the encoded length changes, such as U+007F with one byte and U+0080 with two, and on both
    // sides of the surrogates.
    const struct {
        std::u16string text;
        std::string utf8;
    } both[] = {
        {u"\uFEFF", "\xEF\xBB\xBF"},
        {u"\uFEFFset", "\xEF\xBB\xBFset"},
        {u"\uFEFF\uFEFFa\uFEFF",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\xEF\xBB\xBF"},
        {u"\uFFFE", "\xEF\xBF\xBE"},
        {u"", ""},
        {u"a\0b"s, "a\0b"s},
        {u"\u007F\u0080\u07FF\u0800", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
        {u"\uD7FF\uE000\uFFFF", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
        {u"あ😀\U0010FFFF", "あ😀\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [text, utf8] : both) {
        EXPECT_EQ(toUtf8(text), utf8);
        EXPECT_EQ(fromUtf8(utf8), text);
        EXPECT_EQ(toFileName(text), utf8);
        EXPECT_EQ(fromFileName(utf8), text);
    }

    // A sequence that starts validly and breaks off gives one replacement for its whole beginning.
    // Bytes that cannot belong together give one each: 0xA0 may not follow 0xED, so the encoded
    // surrogate becomes three.
    const struct {
        std::string utf8;
        std::u16string text;
    } invalid[] = {
        {"\xFF!", u"\uFFFD!"},
        {"\xE3\x81", u"\uFFFD"},  // cut short
        {"\xE3\x81z", u"\uFFFDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\x80", u"\uFFFD"},
    };
    for (const auto& [utf8, text] : invalid) EXPECT_EQ(fromUtf8(utf8), text) << testing::PrintToString(utf8);
    // A surrogate without its partner has no UTF-8 form and is replaced, even where toFileName
    // would turn it into a byte.
    EXPECT_EQ(toUtf8(u"a\xD800z\xDC80"), "a\uFFFDz\uFFFD");
}

TEST(Unicode, AFileNameComesBackToItsOwnBytes) {
    for (const std::string bytes : {"\xFF", "caf\xE9.tq4", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80",
                                    "\xF4\x90\x80\x80", "\xEF\xBB\xBF\x80\xE3\x81\x82", "\xF0\x9F\x98"}) {
        const std::u16string name = fromFileName(bytes);
        EXPECT_EQ(toFileName(name), bytes) << testing::PrintToString(bytes);
        // A replacement character would make different names look alike, so it may not occur.
        EXPECT_EQ(name.find(u'\uFFFD'), name.npos);
    }
    // An invalid byte is kept as 0xDC00 plus its value, so 0xE9 becomes 0xDCE9. Only bytes from
    // 0x80 can be invalid, which is why 0xDC10 below stands for none.
    EXPECT_EQ(fromFileName("caf\xE9"), u"caf\xDCE9");
    // Half a pair that stands for no byte cannot be a name on the disk.
    EXPECT_EQ(toFileName(u"a\xD800-\xDC10"), "a\uFFFD-\uFFFD");
}

std::u16string settingsFile() {
    // Needs XDG_CONFIG_HOME to be set, as the result of getenv is used directly.
    return fromUtf8(std::getenv("XDG_CONFIG_HOME")) + u"/ZVN_Tessarandine.conf";
}

TEST(Settings, KeepAnyTextExactly) {
    // In Qt's INI format "@Size(1 2)" denotes a size, and quotes, semicolons, backslashes and line
    // ends have meanings of their own. They must all come back as plain text.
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
    // Compares the whole file, so nothing may remain in it from an earlier case; the one above
    // deletes its key for that reason too.
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "[Printer]\nchkMasu=1\n");

    const std::string edited = "[Secret]\nNoSplash=True\nName=太郎,花子\n";
    // Changes the file behind the back of the settings functions, and the reads that follow must
    // see the new content.
    writeFile(settingsFile(), Bytes(edited.begin(), edited.end()));
    EXPECT_EQ(readSetting("Secret", "NoSplash"), u"True");
    // An unquoted comma separates the items of a list in Qt's INI format, but here the value must
    // stay one text.
    EXPECT_EQ(readSetting("Secret", "Name"), u"太郎,花子");
}

}  // namespace
}  // namespace tessa::test
