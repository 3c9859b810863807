/*
 * Turns keystrokes into the text of a line's clues, and turns that text into numbers and back.
 * Typing works in front of the caret: it adds to or shortens the part before it, drops a
 * selection, and leaves the part after it alone. No key is checked against the line's length; only
 * parseClues finds out whether the numbers fit.
 */
#include "editors/clues/typing.h"

#include <algorithm>

#include "core/text.h"

namespace tessa {
namespace {

constexpr char16_t kComma = u',';
constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::u16string_view kJoiners = u" *+=";

bool isOneOf(std::u16string_view characters, char16_t character) {
    return characters.find(character) != std::u16string_view::npos;
}

void insert(EntryText& entry, std::u16string_view text) {
    entry.selected.clear();
    entry.before += text;
}

// "3,1," becomes "31,".
void joinLastDigit(std::u16string& text) {
    if (text.size() >= 3 && text[text.size() - 3] == kComma) text.erase(text.size() - 3, 1);
}

void takeBack(EntryText& entry) {
    if (!entry.selected.empty()) return entry.selected.clear();
    std::u16string& text = entry.before;
    if (text.empty()) return;

    // A comma at the end closes a number, so both go together: "3,12," becomes "3,". Any other
    // last character goes alone.
    const bool wholeNumber = text.back() == kComma;
    text.pop_back();
    while (wholeNumber && !text.empty() && isOneOf(kDigits, text.back())) text.pop_back();
}

}  // namespace

Typed typeCharacter(EntryText& entry, char16_t character) {
    if (character == u'\r') return Typed::CommitAndGoOn;
    if (character == u'-') return Typed::CommitAndGoBack;

    if (isOneOf(kDigits, character)) {
        insert(entry, std::u16string{character, kComma});
    } else if (isOneOf(kJoiners, character)) {
        joinLastDigit(entry.before);
    } else if (character == u'\b') {
        takeBack(entry);
    } else if (character == kComma) {
        if (entry.before.ends_with(kComma) || entry.after.starts_with(kComma)) return Typed::Mistake;
        insert(entry, u",");
    } else {
        return Typed::Refused;
    }
    return Typed::Taken;
}

std::u16string cluesAsText(std::span<const Clue> clues) {
    std::u16string text;
    for (const Clue clue : clues) text += decimal(clue) + u", ";
    return text;
}

std::optional<std::vector<Clue>> parseClues(std::u16string_view text, int slotCount, int lineLength) {
    const std::u16string list = trimmed(text);
    std::vector<Clue> clues;
    if (list == u"0,") return clues;

    int room = lineLength;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(kComma, start), list.size());
        const int clue = parseInteger(list.substr(start, end - start)).value_or(0);
        // A piece that can't be read counts as 0 and fails here.
        if (clue < 1 || clue > room || std::ssize(clues) == slotCount) return std::nullopt;

        clues.push_back(static_cast<Clue>(clue));
        // A clue also uses up the gap after it. On a line of 5, "3,1," fits, because 3 leaves room
        // for 1; "3,2," does not.
        room -= clue + 1;
        start = end + 1;
    }
    return clues;
}

}  // namespace tessa
