/*
 * Checks the text side of clue entry without a window. typeCharacter changes an EntryText, which
 * is the text before the caret, the selected part and the text after it, one key at a time.
 * parseClues then turns a whole line into clues or refuses it.
 */
#include <gmock/gmock.h>

#include "editors/clues/typing.h"

namespace tessa::test {
namespace {

// Each digit gets its own comma, and a space, '*' or '+' joins the last two clues: "10*0+" goes
// 1,0, then 10, then 10,0, then 100. With nothing to join it does nothing. Backspace removes a
// whole clue with its comma.
TEST(ClueTyping, DigitsStandAloneUntilTheyAreJoined) {
    struct Case {
        EntryText entry;
        std::u16string keys;
        std::u16string result;  // '|' is the caret
    };
    const Case cases[] = {
        {{}, u"31", u"3,1,|"},
        {{}, u"12 3", u"12,3,|"},
        {{}, u"10*0+", u"100,|"},
        {{}, u"1=", u"1,|"},
        {{}, u"12  ", u"12,|"},
        {{}, u"312 \b4", u"3,4,|"},
        {{}, u"3\b\b", u"|"},
        {{}, u"3x.", u"3,|"},
        {{u"", u"3, 1, ", u""}, u"5", u"5,|"},
        {{u"", u"3, 1, ", u""}, u"\b", u"|"},
        {{u"3, 1, ", u"", u""}, u"\b\b", u"3, |"},
        {{u"3,", u"", u"4,"}, u"12 ", u"3,12,|4,"},
        {{u"1", u"", u"2,"}, u",", u"1,|2,"},
    };
    // The entry is a copy, as typeCharacter changes it.
    for (auto [entry, keys, result] : cases) {
        for (const char16_t key : keys) typeCharacter(entry, key);
        EXPECT_EQ(entry.before + entry.selected + u'|' + entry.after, result);
    }
}

TEST(ClueTyping, ACommaBesideACommaIsAMistake) {
    for (EntryText entry : {EntryText{.before = u"3,"}, EntryText{.before = u"3", .after = u","}}) {
        EXPECT_EQ(typeCharacter(entry, u','), Typed::Mistake);
    }
}

TEST(ClueTyping, ALineTakesOnlyCluesThatFitItsSlotsAndItsLength) {
    using List = std::vector<Clue>;
    // Three slots and ten cells: 4, 2 and 2 with two gaps fill exactly 10, while 4, 2 and 3 need
    // 11. List{} is an accepted empty line, {} a refusal. 65537 must not pass as 1, its value in
    // 16 bits.
    const std::pair<std::u16string, std::optional<List>> cases[] = {
        {u"3,1,", List{3, 1}}, {u" 3, 1, ", List{3, 1}}, {u"10", List{10}}, {u"4,2,2,", List{4, 2, 2}},
        {u"0,", List{}},       {u"4,2,3,", {}},          {u"11,", {}},      {u"1,1,1,1,", {}},
        {u"3,0,2,", {}},       {u"3,,2,", {}},           {u",", {}},        {u"65537,", {}},
        {u"-1,", {}},          {u"99999999999,", {}},
    };
    for (const auto& [text, clues] : cases) {
        EXPECT_EQ(parseClues(text, 3, 10), clues) << std::string(text.begin(), text.end());
    }
}

}  // namespace
}  // namespace tessa::test
