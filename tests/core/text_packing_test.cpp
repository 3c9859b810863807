/*
 * Checks the packing of UTF-16 text into printable ASCII, where three bytes become four letters.
 * Known pairs are tested both ways, then all code units at once, then damaged input, which is read
 * as far as it goes without an error.
 */
#include "core/text_packing.h"

#include <gmock/gmock.h>

namespace tessa {
namespace {

TEST(TextPacking, MatchesTextsPackedByHand) {
    // One unit is two bytes and takes three letters, two units take six, and three fill eight
    // exactly.
    const std::vector<std::pair<std::u16string, std::string>> cases{
        {u"", ""}, {u"A", "eTM"}, {u"\uFFC0", "T-c"}, {u"AB", "eTsLTT"}, {u"未登録", "38fnlqJK"},
    };
    for (const auto& [text, packed] : cases) {
        EXPECT_EQ(PackText(text), packed);
        EXPECT_EQ(UnpackText(packed), text);
    }
}

TEST(TextPacking, EveryCodeUnitSurvivesAsPrintableAscii) {
    std::u16string text;
    // Takes in zero and lone surrogates, so the packing must not treat the text as valid Unicode.
    for (int unit = 0; unit <= 0xFFFF; ++unit) text += static_cast<char16_t>(unit);
    const std::string packed = PackText(text);

    EXPECT_TRUE(UnpackText(packed) == text);
    EXPECT_TRUE(std::ranges::all_of(packed, [](char letter) { return letter > ' ' && letter <= '~'; }));
}

TEST(TextPacking, DamageIsReadAsZerosOrLeftOut) {
    // A letter outside the alphabet counts as zero bits, as T does in the packed form of A.
    EXPECT_EQ(UnpackText("e\xFFM"), u"A");
    EXPECT_EQ(UnpackText("38fnlqJKe"), u"未登録");
    // Four letters hold three bytes: one whole unit and half of the next, which is dropped.
    EXPECT_EQ(UnpackText("38fn"), u"未");
}

}  // namespace
}  // namespace tessa
