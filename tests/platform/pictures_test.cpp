/*
 * Builds a tiny file for each picture format in memory, writes it to a temporary folder and checks
 * what loading makes of it. The samples share one design, black on the left and white or
 * transparent on the right, so the same two pixels can be checked for all of them. Damaged,
 * oversized and foreign files must fail with one common error, while a missing file has its own.
 * The clipboard is checked last, with the same rule that transparent parts come out white.
 */
#include "platform/pictures.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>

#include "platform/qt_bridge.h"
#include "tests/support/picture_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"

namespace tessa::test {
namespace {

using namespace platform;
using testing::ElementsAre;

std::string hex(const char* digits) {
    // fromHex skips characters that are not hexadecimal digits, so spaces may group the bytes.
    return QByteArray::fromHex(digits).toStdString();
}

std::string words(std::initializer_list<std::uint32_t> numbers) {
    // Copies the numbers as they lie in memory, so the files come out right on a machine that
    // stores the low byte first.
    return {reinterpret_cast<const char*>(std::data(numbers)), numbers.size() * 4};
}

std::string encoded(const QImage& image, const char* format) {
    QBuffer buffer;
    image.save(&buffer, format, 100);
    return buffer.data().toStdString();
}

// 16 x 16, black on the left and transparent white on the right.
QImage halves() {
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, x < 8 ? 0xFF000000 : 0x00FFFFFF);
    return image;
}

std::string cursorFile() {
    std::string file = encoded(halves(), "ico");
    // Icon and cursor files share one layout and differ in the type number near their start.
    file[2] = 2;
    return file;
}

// One row: eight black pixels and eight white ones.
std::string runLengthFile(std::uint32_t width = 16, std::uint32_t height = 1) {
    // Width and height can be set without changing the data, which lets a file of a few bytes
    // claim an enormous size.
    return "BM" + words({68, 0, 62, 40, width, height, 0x00080001, 1, 6, 0, 0, 2, 0, 0x000000, 0xFFFFFF}) +
           hex("0800 0801 0001");
}

// 2 x 1: black, then a transparent red.
std::string gifFile() {
    return "GIF89a" + hex("02000100800000 000000ff0000 21f9040100000100 2c000000000200010000 0202440a00 3b");
}

// 16 x 16 with a black brush on its left half.
std::string metafile() {
    // Nothing paints the right half, so white there has to come from the background that the
    // loader provides.
    return words({1,       88,  0, 0, 16, 16, 0, 0,    423, 423, 0x464D4520,
                  0x10000, 156, 5, 1, 0,  0,  0, 1024, 768, 271, 203}) +
           words({37, 12, 0x80000004}) + words({37, 12, 0x80000008}) + words({43, 24, 0, 0, 8, 16}) +
           words({14, 20, 0, 16, 20});
}

TEST(Pictures, EveryKindIsToldByItsContent) {
    const TempFolder folder;
    const std::pair<const char*, std::string> files[] = {{"bitmap", encoded(halves(), "bmp")},
                                                         {"run lengths", runLengthFile()},
                                                         {"jpeg", encoded(halves(), "jpeg")},
                                                         {"gif", gifFile()},
                                                         {"icon", encoded(halves(), "ico")},
                                                         {"cursor", cursorFile()},
                                                         {"metafile", metafile()}};
    for (const auto& [kind, content] : files) {
        SCOPED_TRACE(kind);
        // The name ends in .txt for each kind, so the extension cannot help.
        const auto picture = tryLoadPicture(folder.write(u"絵.txt", content));
        ASSERT_TRUE(picture);
        // The positions follow the loaded size: a picture 16 wide is read at columns 4 and 12, the
        // one 2 wide at 0 and 1. In the latter the second pixel is a transparent red and must come
        // out white.
        EXPECT_EQ(picture->pixel({picture->width() / 4, picture->height() / 2}), kBlack);
        EXPECT_EQ(picture->pixel({picture->width() * 3 / 4, picture->height() / 2}), kWhite);

        // Drops a twentieth and two bytes more, so that short files lose enough too: of the 68
        // bytes with run lengths 68 * 19 / 20 - 2 = 62 remain.
        const std::u16string cut = folder.write(u"cut", content.substr(0, content.size() * 19 / 20 - 2));
        EXPECT_EQ(errorOf([&] { loadPicture(cut); }), ErrorNumber::InvalidPicture);
    }
}

TEST(Pictures, ACutFileIsNotSavedByAnEndMarkerEarlierInIt) {
    const TempFolder folder;
    // Both insertions carry bytes that look like the end of a picture, well before the real one.
    const std::string jpegWithThumbnail = encoded(halves(), "jpeg").insert(2, hex("ffe1 0006 ffda ffd9"));
    const std::string gifWithComment = gifFile().insert(19, hex("21fe 02003b 00"));
    for (const std::string& content : {jpegWithThumbnail, gifWithComment}) {
        // The whole file must load, which shows that the insertion did no harm. The cut one lacks
        // the real end, and the earlier lookalike may not pass for it.
        EXPECT_TRUE(tryLoadPicture(folder.write(u"whole", content)));
        EXPECT_FALSE(tryLoadPicture(folder.write(u"cut", content.substr(0, content.size() - 3))));
    }
}

TEST(Pictures, WhatIsNoPictureOrAbsurdlyLargeIsAnError) {
    const TempFolder folder;
    // 30,000 x 30,000 is 900 million pixels, or 3.6 GB at four bytes each, so the claimed size has
    // to be refused. The last content is a well-formed picture, but of a kind that is not
    // accepted.
    for (const std::string& content :
         {std::string(), std::string("BM"), runLengthFile(30'000, 30'000),
          std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)")})
        EXPECT_EQ(errorOf([&] { loadPicture(folder.write(u"a.bmp", content)); }),
                  ErrorNumber::InvalidPicture);
    EXPECT_EQ(errorOf([&] { loadPicture(folder.path(u"none.bmp")); }), ErrorNumber::FileNotFound);
    // An unknown built-in name gives an empty picture and not an error.
    EXPECT_TRUE(builtinPicture("none.png").empty());
}

TEST(Pictures, TheClipboardsComesOutOnWhite) {
    QApplication::clipboard()->setText("no picture");
    EXPECT_FALSE(clipboardHasPicture());
    EXPECT_EQ(errorOf(clipboardPicture), ErrorNumber::InvalidPicture);

    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFFFF0000);
    // Transparent black: ignoring the opacity would show "#" here instead of ".".
    image.setPixel(1, 0, 0x00000000);
    QApplication::clipboard()->setImage(image);
    EXPECT_TRUE(clipboardHasPicture());
    EXPECT_THAT(pictureText(clipboardPicture()), ElementsAre("r."));
}

}  // namespace
}  // namespace tessa::test
