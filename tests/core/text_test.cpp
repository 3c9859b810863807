/*
 * Covers the text helpers behind reports, settings and file names: writing numbers and times,
 * reading plain decimal numbers, and cutting paths. The functions keep no state, so each check
 * stands alone and lists edge cases next to their results.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include "core/paths.h"

namespace tessa {
namespace {

using namespace std::string_literals;

TEST(Text, NumbersTakeTheFormsOfTheReports) {
    // The double nearest to 1.005 lies slightly below it, yet 1.01 is due, and the half in -0.25
    // goes away from zero. A level below 1 drops its leading zero, but 0.96 rounds up to 1.0
    // first. Clock times are cut to whole seconds: 185,999 ms is 3 minutes and 5.999 seconds,
    // shown as 3'05.
    const std::vector<std::pair<std::u16string, std::u16string>> cases{
        {withLeadingBlank(0), u" 0"},
        {withLeadingBlank(-7), u"-7"},
        {zeroPadded(7, 3), u"007"},
        {zeroPadded(1000, 3), u"1000"},
        {fixedPoint(1.005, 2), u"1.01"},
        {fixedPoint(-0.25, 1), u"-0.3"},
        {percentText(0), u"0.00"},
        {percentText(2.0 / 3), u"66.67"},
        {percentText(1), u"100.00"},
        {levelText(0.5), u".5"},
        {levelText(0.96), u"1.0"},
        {levelText(10), u"10.0"},
        {clockText(999), u"0'00"},
        {clockText(185'999), u"3'05"},
        {clockText(599'999'999), u"9999'59"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Text, OnlyAPlainDecimalNumberIsANumber) {
    // The blank at the end is the full-width one, which is stripped as well.
    EXPECT_EQ(parseNumber(u" -12.5　"), -12.5);
    EXPECT_EQ(parseInteger(u"+007"), 7);
    EXPECT_EQ(parseInteger(u"2147483647"), 2'147'483'647);
    // The low byte of the last one is the digit 1.
    for (const std::u16string text :
         {u"", u" ", u".", u"-", u"--1", u"1 2", u"1.2.3", u"inf", u"3000000000", u"\u3031"}) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << testing::PrintToString(text);
    }
    // A double ends near 1.8e308, so 400 digits overflow and must not come back as infinity.
    EXPECT_EQ(parseNumber(std::u16string(400, u'9')), std::nullopt);
}

TEST(Paths, AreCutAtTheLastSlashAndKeepTheirCase) {
    EXPECT_EQ(FileNameOfPath(u"/Home/パズル/Cat.tq4"), u"Cat.tq4");
    EXPECT_EQ(FileNameOfPath(u"Cat.tq4"), u"Cat.tq4");
    EXPECT_EQ(FolderOfPath(u"/Home/パズル/Cat.tq4"), u"/Home/パズル/");
    // Without a slash the folder is empty and the whole text is the file name.
    EXPECT_EQ(FolderOfPath(u"Cat.tq4"), u"");
    // The folder ends at a zero character, even though the last slash comes after it.
    EXPECT_EQ(FolderOfPath(u"/Home/パズル\0/Cat.tq4"s), u"/Home/パズル");
    EXPECT_EQ(withExtension(u"/Home/Cat.MO4", kPuzzleExtension), u"/Home/Cat.tq4");
}

TEST(Paths, AnExtensionHasNoCase) {
    EXPECT_TRUE(hasExtension(u"Cat.Tq4", kPuzzleExtension));
    EXPECT_FALSE(hasExtension(u"Cat.tq4.bak", kPuzzleExtension));
    // Shorter than the extension itself, so the comparison must not reach back before the start of
    // the name.
    EXPECT_FALSE(hasExtension(u"q4", kPuzzleExtension));
}

}  // namespace
}  // namespace tessa
