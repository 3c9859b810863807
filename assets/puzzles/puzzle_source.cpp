/*
 * Turns one text file into a set's names or into a puzzle with its info and pictures. SourceText
 * reads the whole file first, splitting it into fields and rows, and the readers then ask it for
 * what they need. Problems go through its fail, which puts the path before the message and throws,
 * so no half-read result reaches the caller.
 */
#include "assets/puzzles/puzzle_source.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/palette.h"
#include "platform/unicode.h"

namespace tessa {
namespace {

constexpr std::u16string_view kAuthor = u"Tessarandine";

// In the order of the palette.
constexpr std::string_view kColourLetters = ".#rlbymcgnusaope";
// The solution may use just the first two letters, and since both strings start alike, a letter's
// index means the same colour in either.
constexpr std::string_view kPlainLetters = kColourLetters.substr(0, 2);
static_assert(kColourLetters.size() == kPaletteSize);

// Lines of "key: value", and after an empty line the rows of the pictures.
class SourceText {
public:
    explicit SourceText(const std::filesystem::path& path) : path_(path) {
        std::ifstream file(path);
        if (!file) fail("cannot be read");
        // The empty line that ends the fields is consumed here, so the next loop starts at the
        // first row. Rows end at the next empty line, and what follows it is not read.
        for (std::string line; std::getline(file, line) && !line.empty();) {
            // Splits at the first ": ", so a value may hold another: "hint: Time: noon" gives the
            // key "hint" and the value "Time: noon". A key that comes twice keeps its last value.
            const std::size_t colon = line.find(": ");
            if (colon == std::string::npos) fail("not a field: " + line);
            fields_[line.substr(0, colon)] = platform::fromUtf8(line.substr(colon + 2));
        }
        for (std::string line; std::getline(file, line) && !line.empty();) rows_.push_back(line);
    }

    std::u16string field(const std::string& key) const {
        if (!fields_.contains(key)) fail("has no " + key);
        return fields_.at(key);
    }

    const std::vector<std::string>& rows() const { return rows_; }

    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error(path_.string() + ": " + problem);
    }

private:
    std::filesystem::path path_;
    std::map<std::string, std::u16string> fields_;
    std::vector<std::string> rows_;
};

int levelOf(const SourceText& text) {
    const std::u16string digit = text.field("level");
    // Text that is not one character long becomes 0, which the range check then refuses, so "12"
    // fails just as "0" does.
    const int level = digit.size() == 1 ? digit.front() - u'0' : 0;
    if (level < 1 || level > kHighestLevel) text.fail("the level is not 1 to 5");
    return level;
}

ColourIndex colourOf(const SourceText& text, char letter, std::string_view letters) {
    // The position in the string is the palette index: '.' gives 0, '#' gives 1 and 'r' gives 2.
    const std::size_t index = letters.find(letter);
    if (index == std::string_view::npos) text.fail(std::string("a cell cannot be '") + letter + "'");
    return static_cast<ColourIndex>(index);
}

BlankPuzzle picturesOf(const SourceText& text) {
    if (text.rows().empty()) text.fail("has no picture");
    const std::string& first = text.rows().front();
    // The first row settles the layout for all of them. With "##. rr." the width is 3, the colour
    // picture starts at 4 and each row must be 7 long; with "##." both pictures are read from the
    // same 3 letters.
    const bool inColour = first.find(' ') != std::string::npos;
    const int width = static_cast<int>(inColour ? first.find(' ') : first.size());
    const int height = static_cast<int>(text.rows().size());
    // Without a colour picture, the solution is the picture too.
    const int pictureStart = inColour ? width + 1 : 0;

    BlankPuzzle pictures{Grid<Cell>(width, height), Grid<ColourIndex>(width, height)};
    for (int row = 0; row < height; ++row) {
        const std::string& line = text.rows()[row];
        if (std::ssize(line) != pictureStart + width) text.fail("a row of another length: " + line);
        for (int col = 0; col < width; ++col) {
            // Checked against the plain letters, so a colour letter in the solution is an error
            // and not a white cell.
            if (colourOf(text, line[col], kPlainLetters) == kBlackIndex)
                pictures.drawing.at(col, row) = Cell::Black;
            pictures.picture.at(col, row) = colourOf(text, line[pictureStart + col], kColourLetters);
        }
    }
    return pictures;
}

}  // namespace

SetSource readSetSource(const std::filesystem::path& path) {
    const SourceText text(path);
    SetSource set{text.field("folder"), text.field("name")};
    if (set.name.find(u',') != std::u16string::npos) text.fail("the name holds a comma");
    return set;
}

PuzzleSource readPuzzleSource(const std::filesystem::path& path) {
    const SourceText text(path);
    PuzzleSource puzzle;
    puzzle.info.hint = text.field("hint");
    puzzle.info.answer = text.field("answer");
    puzzle.info.author = kAuthor;
    puzzle.info.level = levelOf(text);
    puzzle.pictures = picturesOf(text);
    return puzzle;
}

}  // namespace tessa
