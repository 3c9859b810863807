// What a puzzle carries beside its clues and its picture: texts, level, prize and ranking.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessa {

constexpr int kHighestLevel = 5;

struct PuzzleInfo {
    std::u16string hint;
    std::u16string answer;
    std::u16string author;
    std::u16string prizeWord;
    int level = 0;         // 0 is none
    double prizeDate = 0;  // days since 30 December 1899; 0 is none

    friend bool operator==(const PuzzleInfo&, const PuzzleInfo&) = default;
};

// Whether the author typed the clues in or created the puzzle. Every stored value but 0 means the creator.
enum class AuthorKind : std::int16_t { Typist = 0, Creator = -1 };

constexpr int kRankCount = 3;
constexpr std::u16string_view kEmptyRankName = u"未登録";
constexpr int kEmptyRankTime = 599'999'999;

// Empty unless it is given other values.
struct RankEntry {
    std::u16string name{kEmptyRankName};
    int time = kEmptyRankTime;  // milliseconds
    std::u16string comment;

    bool empty() const { return name == kEmptyRankName && time == kEmptyRankTime; }

    friend bool operator==(const RankEntry&, const RankEntry&) = default;
};

// The fastest first.
using Ranking = std::array<RankEntry, kRankCount>;

constexpr int kPlayerCount = 4;

// One bit for each player who has solved a puzzle.
using SolvedMask = std::uint16_t;

// Players are numbered from 1.
constexpr SolvedMask solvedBit(int player) {
    return static_cast<SolvedMask>(1 << (player - 1));
}

}  // namespace tessa
