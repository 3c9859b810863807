// Where a puzzle lies on the printer's sheet, its preview, and the printing. All lengths are twips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/clues.h"
#include "platform/printer.h"

namespace tessa {

// The text of every cell of the drawing, which is the grid with the clue areas in front of it.
Grid<std::u16string> printedClues(const Clues& clues);

// The preview always shows the sheet upright, so a landscape page lies in it turned to the right. Offsets are
// given as the preview shows them.
class PageLayout {
public:
    // Throws FileError when there is no printer.
    PageLayout(const platform::Printer& printer, Clues clues);

    bool isOutside(platform::Point offset) const;

    // The whole picture stands for the sheet.
    void drawPreview(platform::DeviceContext& picture, platform::Point offset) const;
    // The point of the upright sheet that a pixel of its preview shows.
    platform::Point sheetPointAt(platform::Point pixel, platform::Size picture) const;

    // Prints one page, with the black cells of `board`, which may be empty. Throws FileError.
    void PrintPuzzle(platform::Printer& printer, platform::Point offset, const Grid<Cell>& board,
                     std::u16string_view comment) const;

private:
    struct Line {
        platform::Point from;
        platform::Point to;
    };

    platform::Point originOf(platform::Point offset) const;
    platform::Point corner(platform::Point origin, int col, int row) const;
    std::vector<Line> gridLines(platform::Point origin, int every) const;
    std::vector<Line> clueLines(platform::Point origin) const;
    platform::Size uprightSheet() const;
    platform::Point pixelOf(platform::Point printed, platform::Size picture) const;

    Clues clues_;
    platform::Point firstCell_;  // the grid's top left cell, in cells of the drawing
    platform::Point endCell_;    // just beyond its bottom right cell

    bool landscape_;
    platform::Size page_;
    platform::Size printable_;
    platform::Point margin_;
    int inset_;  // of a clue in its cell
    int cell_;
};

}  // namespace tessa
