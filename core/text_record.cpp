/*
 * Converts the texts of a puzzle and its ranking to their packed form and back, and moves the
 * packed form to and from a file. On saving, packTexts builds a PuzzleText and writeTextRecord
 * stores it; on loading, readTextRecord comes first and unpackTexts follows. Texts stay packed
 * inside the record, and both file directions share forEachText, so their order cannot drift
 * apart.
 */
#include "core/text_record.h"

#include "core/text_packing.h"

namespace tessa {
namespace {

// Packs to 65534 characters; one more would not fit the count.
constexpr std::size_t kLongestText = 24'575;

bool isSecondOfPair(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string packToFit(std::u16string_view text) {
    if (text.size() <= kLongestText) return PackText(text);
    // Looks at the first unit that would be cut off. If it is the second half of a surrogate pair,
    // its first half is dropped too, leaving 24574 units and no broken character at the end.
    return PackText(text.substr(0, isSecondOfPair(text[kLongestText]) ? kLongestText - 1 : kLongestText));
}

// In the order of the file.
template <typename Record, typename Visit>
void forEachText(Record& record, Visit visit) {
    // Changing this order changes the file layout for reading and writing alike. Record may be
    // const, which is how the writer uses it.
    for (auto& text : record.RankName) visit(text);
    for (auto& text : record.RankComment) visit(text);
    for (auto& text : record.Comment) visit(text);
    visit(record.Author);
    visit(record.PrizeWord);
}

}  // namespace

PuzzleText packTexts(const PuzzleInfo& info) {
    // The ranking's texts are not named here and stay empty, so each is written as a count of 0
    // with no characters.
    return {.Comment = {packToFit(info.hint), packToFit(info.answer)},
            .Author = packToFit(info.author),
            .PrizeWord = packToFit(info.prizeWord)};
}

PuzzleText packTexts(const PuzzleInfo& info, const Ranking& ranking) {
    PuzzleText record = packTexts(info);
    for (int rank = 0; rank < kRankCount; ++rank) {
        record.RankName[rank] = packToFit(ranking[rank].name);
        record.RankComment[rank] = packToFit(ranking[rank].comment);
    }
    return record;
}

void unpackTexts(const PuzzleText& record, PuzzleInfo& info) {
    info.hint = UnpackText(record.Comment[0]);
    info.answer = UnpackText(record.Comment[1]);
    info.author = UnpackText(record.Author);
    info.prizeWord = UnpackText(record.PrizeWord);
}

void unpackTexts(const PuzzleText& record, Ranking& ranking) {
    for (int rank = 0; rank < kRankCount; ++rank) {
        ranking[rank].name = UnpackText(record.RankName[rank]);
        ranking[rank].comment = UnpackText(record.RankComment[rank]);
    }
}

PuzzleText readTextRecord(ByteReader& in) {
    PuzzleText record;
    forEachText(record, [&](std::string& text) {
        // The count is in packed characters, not in UTF-16 units; a count of 0 gives an empty
        // text.
        const ByteView letters = in.take(in.read<std::uint16_t>());
        text.assign(letters.begin(), letters.end());
    });
    return record;
}

void writeTextRecord(ByteWriter& out, const PuzzleText& record) {
    forEachText(record, [&](const std::string& text) {
        // The cast would silently shorten a count above 65535. Texts from packToFit or
        // readTextRecord stay within that, and a record filled in any other way must as well.
        out.write<std::uint16_t>(static_cast<std::uint16_t>(text.size()));
        out.writeText(text);
    });
}

}  // namespace tessa
