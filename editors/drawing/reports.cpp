/*
 * Composes the texts that describe a drawing: its size, its share of black cells, the most runs
 * found in a row and in a column, and after a verification the level too. The figures come from a
 * copy of the cells brought to the puzzle's present size, so cells beyond that size do not count.
 */
#include "editors/drawing/reports.h"

#include <algorithm>

#include "core/puzzle_data.h"
#include "core/text.h"
#include "solver/level.h"

namespace tessa {
namespace {

Grid<Cell> pictureOf(const Drawing& drawing) {
    return drawing.cells().resized(glngPuzzleWidth, glngPuzzleHeight);
}

double blackRatio(const Drawing& drawing) {
    const auto black = std::ranges::count(pictureOf(drawing), Cell::Black);
    // In a puzzle of 10 by 10, 45 black cells give 0.45. The cast comes before the divisions,
    // which would otherwise drop the fraction.
    return static_cast<double>(black) / glngPuzzleWidth / glngPuzzleHeight;
}

// Here a cross counts as drawn.
int CountMostRuns(const Drawing& drawing, LineKind kind) {
    Grid<Cell> picture = pictureOf(drawing);
    // Black, cross, black thus forms one run, not two. Only the local copy is changed.
    std::ranges::replace(picture, Cell::White, Cell::Black);

    std::size_t most = 0;
    const int lines = kind == LineKind::Row ? picture.height() : picture.width();
    for (int line = 0; line < lines; ++line) most = std::max(most, runsOf(picture, kind, line).size());
    return static_cast<int>(most);
}

std::u16string mostRunsLine(const Drawing& drawing) {
    return u"要素数  横：" + decimal(CountMostRuns(drawing, LineKind::Row)) + u"   縦：" +
           decimal(CountMostRuns(drawing, LineKind::Column));
}

}  // namespace

std::u16string informationText(const Drawing& drawing) {
    std::u16string text = u"横:" + withLeadingBlank(glngPuzzleWidth) + u" マス\r";
    text += u"縦:" + withLeadingBlank(glngPuzzleHeight) + u" マス\r\r";
    text += u"黒マス率: " + percentText(blackRatio(drawing)) + u"%\r";
    return text + mostRunsLine(drawing);
}

std::u16string verifiedText(const Drawing& drawing, int ContradictionCount) {
    const double ratio = blackRatio(drawing);
    // The ratio goes in as a fraction, the same value that is shown below as a percentage.
    const double level = EstimateLevel(glngPuzzleWidth, glngPuzzleHeight, ContradictionCount, ratio);

    std::u16string text = u"パズルとして成立しました。\r\r";
    text += u"サイズ  横：" + decimal(glngPuzzleWidth) + u"   縦：" + decimal(glngPuzzleHeight) + u"\r";
    text += mostRunsLine(drawing) + u"\r\n\r\n";
    text += u"背理法による決定数:" + withLeadingBlank(ContradictionCount) + u"\r";
    text += u"黒マス率 " + percentText(ratio) + u" %\r\r";
    return text + u"Level " + levelText(level);
}

}  // namespace tessa
