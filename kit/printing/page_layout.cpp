/*
 * Lays out a puzzle with its clues on a page and draws it either as a small preview or on the
 * printer. Both take their lines from the same geometry in printer dots, where columns and rows
 * are counted from the corner of the clue areas and the grid proper runs from firstCell_ to
 * endCell_. Offsets are given along the sides of the upright sheet; originOf turns them into the
 * page's own directions, and pixelOf turns page points back for the preview.
 */
#include "kit/printing/page_layout.h"

#include <cmath>
#include <utility>

#include "core/text.h"

namespace tessa {

using platform::Point;
using platform::Size;

namespace {

constexpr std::u16string_view kWidestDigit = u"８";
constexpr platform::Colour kCellGrey = platform::rgb(64, 64, 64);
constexpr int kBlock = 5;      // cells from one thick line to the next
constexpr int kThickLine = 5;  // dots

// One full-width digit and two of half width fill a cell alike.
std::u16string clueText(Clue clue) {
    return clue >= 0 && clue < 10 ? std::u16string{static_cast<char16_t>(u'０' + clue)} : decimal(clue);
}

// One text for each slot, with the last clue next to the grid.
std::vector<std::u16string> slotTexts(const ClueTable& table, int line) {
    std::vector<Clue> clues = table.cluesOf(line);
    // A line without clues shows a single 0.
    if (clues.empty()) clues.push_back(0);

    // Empty texts push the clues towards the grid: 4 slots with the clues 3 and 1 give "", "",
    // "3", "1". The lower bound of 0 matters when there are more clues than slots, as a negative
    // count would become a huge size.
    std::vector<std::u16string> texts(std::max<int>(table.slotCount() - static_cast<int>(clues.size()), 0));
    for (const Clue clue : clues) texts.push_back(clueText(clue));
    return texts;
}

Point rescaled(Point point, Size from, Size to) {
    return {static_cast<int>(std::lround(1.0 * point.x * to.width / from.width)),
            static_cast<int>(std::lround(1.0 * point.y * to.height / from.height))};
}

}  // namespace

// The clues of the rows stand at the left and those of the columns at the top. The corner between
// them and the grid itself stay empty strings, which PrintPuzzle skips.
Grid<std::u16string> printedClues(const Clues& clues) {
    const int left = clues.rows.slotCount();
    const int top = clues.columns.slotCount();
    Grid<std::u16string> cells(left + clues.width(), top + clues.height());
    for (int row = 0; row < clues.height(); ++row) {
        const auto texts = slotTexts(clues.rows, row);
        for (int slot = 0; slot < left; ++slot) cells.at(slot, top + row) = texts[slot];
    }
    for (int col = 0; col < clues.width(); ++col) {
        const auto texts = slotTexts(clues.columns, col);
        for (int slot = 0; slot < top; ++slot) cells.at(left + col, slot) = texts[slot];
    }
    return cells;
}

// Members are initialised in the order of their declaration, so clues_, page_, printable_ and
// inset_ must be declared before those computed from them. The margins take the printable area to
// lie in the middle of the page. A digit 100 dots wide gives an inset of 10 and a cell of 120.
PageLayout::PageLayout(const platform::Printer& printer, Clues clues)
    : clues_(std::move(clues)),
      firstCell_{clues_.rows.slotCount(), clues_.columns.slotCount()},
      endCell_(firstCell_ + Point{clues_.width(), clues_.height()}),
      landscape_(printer.orientation() == platform::Orientation::Landscape),
      page_(printer.pageSize()),
      printable_(printer.printableSize()),
      margin_{(page_.width - printable_.width) / 2, (page_.height - printable_.height) / 2},
      inset_(static_cast<int>(std::lrint(printer.textWidth(kWidestDigit) / 10.0))),
      cell_(printer.textWidth(kWidestDigit) + 2 * inset_) {}

// At the right and the bottom, a further margin has to stay free.
bool PageLayout::isOutside(Point offset) const {
    const Point origin = originOf(offset);
    // With a printable width of 2000 and a margin of 50, the drawing may reach 1950 at most.
    const Point end = margin_ + corner(origin, endCell_.x, endCell_.y);
    return origin.x < 0 || origin.y < 0 || end.x > printable_.width || end.y > printable_.height;
}

void PageLayout::drawPreview(platform::DeviceContext& picture, Point offset) const {
    const auto pixel = [&](Point printed) { return pixelOf(printed, picture.bounds().size()); };

    // The preview shows the outline of the printable area and every fifth line, but no clues or
    // filled cells.
    picture.clear(platform::kWhite);
    picture.rectangle(platform::Rect::spanning(pixel({}), pixel({printable_.width, printable_.height})));
    for (const Line& line : gridLines(originOf(offset), kBlock)) {
        picture.fill(platform::Rect::spanning(pixel(line.from), pixel(line.to)), platform::kBlack);
    }
}

// The result is measured from the corner of the upright sheet, not from that of the printable
// area.
Point PageLayout::sheetPointAt(Point pixel, Size picture) const {
    return rescaled(pixel, picture, uprightSheet());
}

void PageLayout::PrintPuzzle(platform::Printer& printer, Point offset, const Grid<Cell>& board,
                             std::u16string_view comment) const {
    const Point origin = originOf(offset);
    const Grid<std::u16string> texts = printedClues(clues_);
    for (int row = 0; row < texts.height(); ++row) {
        for (int col = 0; col < texts.width(); ++col) {
            const Point at = corner(origin, col, row);
            // Counted from the first cell of the grid, so it is negative in the clue areas;
            // contains has to be asked before the board is read.
            const Point cell = Point{col, row} - firstCell_;
            if (board.contains(cell.x, cell.y) && board.at(cell.x, cell.y) == Cell::Black) {
                printer.fill({at.x, at.y, cell_, cell_}, kCellGrey);
            }
            if (!texts.at(col, row).empty()) printer.text(at + Point{inset_, inset_}, texts.at(col, row));
        }
    }

    // The lines come after the fills, so that the grey does not cover them. Every fifth line is
    // drawn twice, the thick one over the thin one.
    for (const auto& [from, to] : clueLines(origin))
        printer.line(from, to, {.style = platform::PenStyle::Dot});
    for (const auto& [from, to] : gridLines(origin, 1)) printer.line(from, to);
    for (const auto& [from, to] : gridLines(origin, kBlock)) printer.line(from, to, {}, kThickLine);
    if (!comment.empty()) printer.text(corner(origin, 0, endCell_.y) + Point{0, cell_ / 2}, comment);
    // This ends the document, so anything else meant for it has to be drawn before this call.
    printer.endDocument();
}

// The drawing's top left corner in the printable area of the page as it is read.
Point PageLayout::originOf(Point offset) const {
    // On a landscape page, moving right on the upright sheet means moving up the page. An offset
    // of (-100, 30) gives the origin (30, 100), so a drawing that fits has an x of 0 or less.
    return landscape_ ? Point{offset.y, -offset.x} : offset;
}

Point PageLayout::corner(Point origin, int col, int row) const {
    return origin + Point{col * cell_, row * cell_};
}

// The grid's lines run on through the clue areas.
std::vector<PageLayout::Line> PageLayout::gridLines(Point origin, int every) const {
    std::vector<Line> lines;
    // Includes the closing line: 20 rows in steps of 5 give lines at 0, 5, 10, 15 and 20, counted
    // from firstCell_.
    for (int row = firstCell_.y; row <= endCell_.y; row += every) {
        lines.push_back({corner(origin, 0, row), corner(origin, endCell_.x, row)});
    }
    for (int col = firstCell_.x; col <= endCell_.x; col += every) {
        lines.push_back({corner(origin, col, 0), corner(origin, col, endCell_.y)});
    }
    return lines;
}

// Between the clues of a row or a column.
std::vector<PageLayout::Line> PageLayout::clueLines(Point origin) const {
    std::vector<Line> lines;
    // Stops before firstCell_.y, because that line is the grid's first and comes from gridLines.
    for (int row = 0; row < firstCell_.y; ++row) {
        lines.push_back({corner(origin, firstCell_.x, row), corner(origin, endCell_.x, row)});
    }
    for (int col = 0; col < firstCell_.x; ++col) {
        lines.push_back({corner(origin, col, firstCell_.y), corner(origin, col, endCell_.y)});
    }
    return lines;
}

Size PageLayout::uprightSheet() const {
    return landscape_ ? Size{page_.height, page_.width} : page_;
}

Point PageLayout::pixelOf(Point printed, Size picture) const {
    const Point onPage = margin_ + printed;
    // A quarter turn: on a landscape page of 3000 x 2000, the point (500, 300) comes to (1700,
    // 500) on the upright sheet of 2000 x 3000. It has to match the turn in originOf, or the
    // preview would move differently from the offset.
    const Point upright = landscape_ ? Point{page_.height - onPage.y, onPage.x} : onPage;
    return rescaled(upright, uprightSheet(), picture);
}

}  // namespace tessa
