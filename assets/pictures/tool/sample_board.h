// The little puzzle, a heart of 5 x 5 cells, that the title shows and the demo solves.
#pragma once

#include <string_view>

#include <QPainter>

namespace tessa::art {

inline constexpr std::string_view kBlankHeart = "..... ..... ..... ..... .....";
inline constexpr std::string_view kSolvedHeart = "x#x#x ##### ##### x###x xx#xx";

struct SampleBoard {
    // The rows with blanks between them: '#' black, 'x' white, '.' undetermined.
    std::string_view cells;
    // The lines to highlight, by their digits: "04" is the first and the last.
    std::string_view litRows = "";
    std::string_view litColumns = "";
};

// The side of the white card that holds the board and its clues.
inline constexpr int kSampleCardSize = 236;

// Draws the card at the painter's origin.
void drawSampleBoard(QPainter& painter, const SampleBoard& board);

}  // namespace tessa::art
