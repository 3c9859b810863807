// How keys become the text of a line's clues, and how that text becomes numbers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codes.h"

namespace tessa {

// The text of the entry box, cut at its selection or its caret.
struct EntryText {
    std::u16string before;
    std::u16string selected;
    std::u16string after;
};

enum class Typed { Taken, Refused, Mistake, CommitAndGoOn, CommitAndGoBack };

// Most clues have one digit, so each digit brings its own comma, and a space joins the last two numbers.
// Backspace, '\b', takes a whole number back, and Enter is '\r'. The text changes only when the key is Taken.
Typed typeCharacter(EntryText& entry, char16_t character);

// "3, 1, "
std::u16string cluesAsText(std::span<const Clue> clues);

// Nothing when the text is no list of clues, or when they do not fit. "0," is a line without clues.
std::optional<std::vector<Clue>> parseClues(std::u16string_view text, int slotCount, int lineLength);

}  // namespace tessa
