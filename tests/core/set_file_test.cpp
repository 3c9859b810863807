/*
 * Covers the small text file that names a set of numbered puzzles: its header, file stem, current
 * number and count. The format tests work on bytes in memory and show how lenient the reader is
 * about separators and labels and how strict about the stem and the numbers. The disk tests then
 * follow a set from its file into the shared globals and on to the path of the current puzzle.
 */
#include "core/set_file.h"

#include "core/puzzle_data.h"
#include "tests/core/file_bytes.h"
#include "tests/support/full_disk.h"
#include "tests/support/program_test.h"
#include "tests/support/thrown_error.h"

namespace tessa {
namespace {

using namespace std::string_literals;
using platform::ErrorNumber;
using test::FileBytes;

const std::string kHeader = "Tessarandine File Header どうぶつ";

// Seven lines matter, and the values stand on the first, third, fifth and seventh; the lines
// between them are labels.
FileBytes setText(const std::string& stem, const std::string& current, const std::string& count) {
    return FileBytes().text(kHeader + "\r\n[File Name]\r\n" + stem + "\r\n[Current Number]\r\n" + current +
                            "\r\n[Max Number]\r\n" + count + "\r\n");
}

const SetFile kAnimals{u"Tessarandine File Header どうぶつ", u"Zoo", 7, 10};

TEST(SetFormat, MatchesAFileLaidOutByHand) {
    // The encoder puts a blank before each number and adds a closing note, which the reader passes
    // over.
    const FileBytes bytes =
        setText("Zoo", " 7", " 10").text("\r\nこのファイルは Tessarandine が自動的に書き換えます。\r\n");
    EXPECT_EQ(encodeSet(kAnimals), bytes);
    EXPECT_EQ(decodeSet(bytes), kAnimals);
}

TEST(SetFormat, ReadsWhatATextEditorMakesOfIt) {
    // Line feeds, commas and lone carriage returns all part the fields, and a label may be empty
    // or hold other words. Blanks around a number are dropped, as is a byte order mark at the
    // start of the file.
    for (const std::string& text : {kHeader + "\n\nZoo\nanything\n7  \n\n10", kHeader + ",a,Zoo,b, 7,c,10,",
                                    "\xEF\xBB\xBF" + kHeader + "\ra\rZoo\rb\r7\rc\r10\r"}) {
        EXPECT_EQ(decodeSet(FileBytes().text(text)), kAnimals) << text;
    }
}

TEST(SetFormat, AStemThatBeginsWithAByteOrderMarkKeepsIt) {
    // A mark is dropped at the start of the file alone; within the stem one mark stays one and two
    // stay two.
    const std::pair<std::string, std::u16string> stems[] = {
        {"\xEF\xBB\xBFZoo", u"\uFEFFZoo"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFZoo", u"\uFEFF\uFEFFZoo"},
    };
    for (const auto& [bytes, stem] : stems) {
        const SetFile set{kAnimals.header, stem, 7, 10};
        EXPECT_EQ(decodeSet(setText(bytes, " 7", " 10")), set);
        EXPECT_EQ(decodeSet(encodeSet(set)), set);
    }
}

TEST(SetFormat, TheCurrentNumberIsBroughtIntoTheSet) {
    EXPECT_EQ(decodeSet(setText("Zoo", "0", "10")).current, 1);
    EXPECT_EQ(decodeSet(setText("Zoo", "11", "10")).current, 10);
    // A negative count becomes 0, and the lower bound of 1 then wins for the current number,
    // although the set holds no puzzle.
    EXPECT_THAT(decodeSet(setText("Zoo", "5", "-3")), testing::FieldsAre(kAnimals.header, u"Zoo", 1, 0));
}

TEST(SetFormat, RefusesWhatIsNoSetOrLeadsOutOfItsFolder) {
    for (const FileBytes& bytes : {
             FileBytes(),
             FileBytes().text("Tessarandine File Header\na\nZoo\nb\n1\nc\n1\n"),
             FileBytes().text(kHeader + "\na\nZoo\nb\n1\nc\n"),
             setText("../Zoo", "1", "1"),
             setText("..\\Zoo", "1", "1"),
             setText("Zoo.txt\0"s, "1", "1"),
             setText("Zoo,Farm", "1", "1"),
             setText("Zoo", "1", "2147483648"),
         }) {
        EXPECT_EQ(test::errorOf([&] { decodeSet(bytes); }), ErrorNumber::InvalidFile)
            << std::string(bytes.begin(), bytes.end());
    }
}

using SetOnDisk = test::ProgramTest;

TEST_F(SetOnDisk, ReopensAtTheNumberLastWritten) {
    // The three # signs stand in the set file's own name where a puzzle's file has its number.
    const std::u16string path = writeFile(u"パズル/Sets/Zoo###.tg4", setText("Zoo", " 7", " 1000"));
    const std::u16string prefix = puzzleSetsFolder() + u"Sets/Zoo";
    takeIntoHand(loadSetFile(path), path);
    EXPECT_EQ(gstrSetPrefix, prefix);
    // Prefix and path lead back to each other, so either can be rebuilt from what is in hand.
    EXPECT_EQ(setFilePath(gstrSetPrefix), gstrSetPath);
    EXPECT_EQ(glngSetCurrent, 7);

    ASSERT_TRUE(WritePuzzleSetFile(path, 8));
    // Numbers are padded to three digits, so 8 gives 008, while 1000 keeps its four and is not
    // cut.
    EXPECT_EQ(currentPuzzlePath(loadSetFile(path), path), prefix + u"008.tq4");
    ASSERT_TRUE(WritePuzzleSetFile(path, 1000));
    EXPECT_EQ(currentPuzzlePath(loadSetFile(path), path), prefix + u"1000.tq4");
}

TEST_F(SetOnDisk, ItsNameNeedsOnlyTheFirstLine) {
    // There is no line end and no field after the header, so decodeSet() would refuse these bytes.
    EXPECT_EQ(loadSetName(appFolder.write(u"a.tg4", kHeader)), u"どうぶつ");
    EXPECT_EQ(loadSetName(appFolder.write(u"b.tg4", "Some other program's header, which is long")), u"");
    EXPECT_EQ(loadSetName(appFolder.write(u"empty.tg4")), u"");
    EXPECT_EQ(loadSetName(appFolder.path(u"missing.tg4")), u"");
}

TEST_F(SetOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    const std::u16string path = writeFile(u"Zoo###.tg4", encodeSet(kAnimals));
    takeIntoHand(kAnimals, path);
    const bool saved = [&] {
        // Ends with the lambda, before the old file is read back.
        const test::FullDisk full;
        return WritePuzzleSetFile(path, 8);
    }();
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_EQ(loadSetFile(path), kAnimals);
}

}  // namespace
}  // namespace tessa
