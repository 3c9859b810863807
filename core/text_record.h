// The ten packed texts that puzzle files and drawing files have in common.
#pragma once

#include <array>
#include <string>

#include "core/bytes.h"
#include "core/puzzle_info.h"

namespace tessa {

struct PuzzleText {
    std::array<std::string, kRankCount> RankName;
    std::array<std::string, kRankCount> RankComment;
    std::array<std::string, 2> Comment;  // the hint, then the answer
    std::string Author;
    std::string PrizeWord;
};

// A text that is too long for the record's 16-bit count is cut. Without a ranking its six texts are empty.
PuzzleText packTexts(const PuzzleInfo& info);
PuzzleText packTexts(const PuzzleInfo& info, const Ranking& ranking);

// These fill in the texts and leave the numbers alone.
void unpackTexts(const PuzzleText& record, PuzzleInfo& info);
void unpackTexts(const PuzzleText& record, Ranking& ranking);

PuzzleText readTextRecord(ByteReader& in);
void writeTextRecord(ByteWriter& out, const PuzzleText& record);

}  // namespace tessa
