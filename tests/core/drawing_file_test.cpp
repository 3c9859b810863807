/*
 * Compares the drawing file's reader and writer with bytes laid out by hand, and checks what they
 * do with bad sizes, short files, foreign extensions and a full disk. sampleBytes and sampleValue
 * describe the same drawing and must be changed together. The fixture writes the bytes to disk
 * before each test.
 */
#include "core/drawing_file.h"

#include "core/puzzle_data.h"
#include "tests/core/file_bytes.h"
#include "tests/support/full_disk.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using test::FileBytes;
using testing::ElementsAre;
using testing::IsEmpty;

// Byte offsets. Two sizes of 4 bytes come first, then two grids of 104 by 104 values of 2 bytes: 8
// + 21632 = 21640, and 21632 more make 43272.
constexpr int kDrawing = 8;
constexpr int kColours = 21'640;
constexpr int kTexts = 43'272;

FileBytes sampleBytes() {
    FileBytes bytes = FileBytes().numbers(4, {15, 10});
    // Fills both grids with zeros up to where the texts begin, so that overwrite has bytes to
    // replace.
    bytes.resize(kTexts);
    // Cells are stored row by row, so cell (2, 1) is number 1 * 104 + 2.
    return bytes.overwrite(kDrawing + 2 * (104 + 2), 2, {-1, 1})
        .overwrite(kColours + 2 * (103 * 104 + 1), 2, {15})
        .countedTexts({"", "", "", "", "", "", "eTM", "sTM", "aTM", "rTM"})
        .numbers(2, {-1})
        .numbers(4, {3})
        .numbers(8, {test::kBitsOfOneAndAHalf});
}

DrawingFile sampleValue() {
    DrawingFile file{.width = 15, .height = 10, .info = {u"A", u"B", u"C", u"D", 3, 1.5}};
    file.drawing.at(2, 1) = Cell::Black;
    file.drawing.at(3, 1) = Cell::White;
    // Lies far outside the 15 by 10 picture, yet has to survive both reading and writing.
    file.colours.at(1, 103) = 15;
    return file;
}

class DrawingOnDisk : public test::ProgramTest {
protected:
    const DrawingFile sample = sampleValue();
    // The extension is in capitals, so reading this file also requires that case be ignored.
    const std::u16string path = writeFile(u"Cat.MO4", sampleBytes());
};

TEST_F(DrawingOnDisk, MatchesAFileLaidOutByHand) {
    EXPECT_EQ(ReadDrawingFile(path), sample);

    // The writer is passed only the grids, so the texts and the level have to be in hand before
    // the call.
    takeIntoHand(sample);
    const std::u16string copy = appFolder.path(u"copy.mo4");
    // The drawing is handed over at its played size, and the file must still hold the full grid.
    ASSERT_TRUE(WriteDrawingFile(sample.drawing.resized(15, 10), sample.colours, copy, AuthorKind::Creator));
    EXPECT_EQ(platform::readFile(copy), sampleBytes());
}

TEST_F(DrawingOnDisk, ASideOutsideTenToAHundredIsRefused) {
    // The width stands at offset 0 and the height at 4.
    for (const int offset : {0, 4}) {
        for (const int side : {10, 100}) {
            EXPECT_TRUE(ReadDrawingFile(writeFile(u"a.mo4", sampleBytes().overwrite(offset, 4, {side}))));
        }
        for (const int side : {9, 101}) {
            EXPECT_FALSE(ReadDrawingFile(writeFile(u"a.mo4", sampleBytes().overwrite(offset, 4, {side}))));
            EXPECT_THAT(takeMessages(), ElementsAre(u"不正なファイルです。"));
        }
    }
}

TEST_F(DrawingOnDisk, APuzzleTooSmallForTheEditorIsPaddedSoThatItOpens) {
    glngPuzzleWidth = 3;
    glngPuzzleHeight = 12;
    ASSERT_TRUE(WriteDrawingFile({3, 12}, {3, 12}, path, AuthorKind::Typist));
    const DrawingFile padded = loadDrawingFile(path);
    // Only the side that is too short grows, from 3 to 10. The height of 12 stays.
    EXPECT_EQ(std::pair(padded.width, padded.height), std::pair(10, 12));
}

TEST_F(DrawingOnDisk, AShortFileIsReportedAndChangesNothing) {
    FileBytes bytes = sampleBytes();
    bytes.pop_back();
    EXPECT_FALSE(ReadDrawingFile(writeFile(u"short.mo4", bytes)));
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].text.starts_with(u"エラーが発生しました。\r\rエラー番号  62\r\r"));
    // Neither the size nor the texts in hand may have been touched by the failed reading.
    EXPECT_EQ(glngPuzzleWidth, 0);
    EXPECT_EQ(infoInHand(), PuzzleInfo());
}

TEST_F(DrawingOnDisk, APathOfAnotherKindIsRefusedInSilence) {
    // The contents are valid, so the extension alone is the ground for refusal.
    const std::u16string other = writeFile(u"cat.txt", sampleBytes());
    EXPECT_FALSE(ReadDrawingFile(other));
    EXPECT_FALSE(WriteDrawingFile({}, {}, other, AuthorKind::Typist));
    EXPECT_EQ(platform::readFile(other), sampleBytes());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DrawingOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    const bool saved = [&] {
        // Lives only inside the lambda, so it is gone before the old file is read back.
        const test::FullDisk full;
        return WriteDrawingFile({}, {}, path, AuthorKind::Creator);
    }();
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages.size(), 1U);
    EXPECT_EQ(loadDrawingFile(path), sample);
}

}  // namespace
}  // namespace tessa
