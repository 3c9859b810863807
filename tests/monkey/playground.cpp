/*
 * Keeps a stock of puzzles, sets, drawings and pictures in memory, writes it into the test's
 * folder and checks what the program later writes there. The constructor fills stock_ and the
 * lists of names from which the monkey chooses; restock() then writes the files, watches their
 * folders through inotify and notes in lastRead_ the puzzles that decode. checkWrittenFiles()
 * drains the watch and loads the files again, comparing puzzles with lastRead_ or with their
 * drawing. Writes made by restock() itself are drained at its end, so they are not taken for the
 * program's.
 */
#include "tests/monkey/playground.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "core/drawing_file.h"
#include "core/palette.h"
#include "core/paths.h"
#include "core/puzzle_file.h"
#include "core/set_file.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"
#include "platform/unicode.h"
#include "solver/clue_builder.h"
#include "tests/monkey/trail.h"
#include "tests/support/program_test.h"

namespace tessa::test {

using platform::Bytes;
using platform::toUtf8;

namespace {

// The hint holds markup characters and one that takes two UTF-16 units, so both pass through the
// encoding of each puzzle made from a picture and each drawing.
const PuzzleInfo kInfo{.hint = u"<b>ヒント</b> & 𠮷", .answer = u"答え", .author = u" 作者", .level = 2};
const TextPicture kTiny{"##.", ".#.", ".##"};
const TextPicture kColoured{"2345", "6...", "789a", "b..c"};
// Both diagonals fit these clues: every row and every column has a single run of 1.
const TextPicture kAmbiguous{"#.", ".#"};
// The rows read 2 and 2, the columns 1, 1, 1 and 1. No line by itself settles a cell, and swapping
// the two rows gives a second solution.
const TextPicture kNeedsSearch{"##..", "..##"};

TextPicture noise(Chance& chance, int width, int height) {
    TextPicture picture(height, std::string(width, '.'));
    for (std::string& row : picture)
        for (char& cell : row) cell = chance.oneIn(3) ? '#' : '.';
    return picture;
}

TextPicture triangle(int width, int height) {
    TextPicture picture(height, std::string(width, '.'));
    // The run grows from 1 cell in the top row and never passes the width. At 110 by 6 the last
    // row gets 1 + 5 * 110 / 6 = 92 cells.
    for (int row = 0; row < height; ++row) std::fill_n(picture[row].begin(), 1 + row * width / height, '#');
    return picture;
}

Bytes puzzleBytes(const TextPicture& picture) {
    return encodePuzzle(puzzleOf(picture, kInfo));
}

Bytes drawingBytes(const TextPicture& picture) {
    const Grid<ColourIndex> colours = puzzleOf(picture).picture;
    DrawingFile file{.width = std::max(colours.width(), kShortestSide),
                     .height = std::max(colours.height(), kShortestSide),
                     .colours = colours.resized(kDrawingSide, kDrawingSide),
                     .info = kInfo};
    // The black and blank cells are derived from the resized colours, so the two grids of the file
    // agree: whatever is not white is black.
    std::ranges::transform(file.colours, file.drawing.begin(), [](ColourIndex colour) {
        return colour == kWhiteIndex ? Cell::Blank : Cell::Black;
    });
    return encodeDrawing(file);
}

QImage blotches(Chance& chance, QSize size) {
    QImage image(8, 8, QImage::Format_RGB32);
    for (int pixel = 0; pixel < 64; ++pixel) image.setPixel(pixel % 8, pixel / 8, chance.below(1 << 24));
    // Scaling stretches the 64 random pixels into blocks without keeping their proportions. At 40
    // by 30 a block is 5 pixels wide and 3 or 4 high.
    return image.scaled(size);
}

Bytes encoded(const QImage& image, const char* format) {
    QBuffer file;
    image.save(&file, format);
    return {file.data().begin(), file.data().end()};
}

// The number of slots is left out, which the play screen may raise.
std::vector<std::vector<Clue>> linesOf(const Clues& clues) {
    std::vector<std::vector<Clue>> lines;
    for (const ClueTable* table : {&clues.rows, &clues.columns})
        for (int line = 0; line < table->lineCount(); ++line) lines.push_back(table->cluesOf(line));
    return lines;
}

}  // namespace

// The watch must not block, since takeWrittenPaths() reads until nothing is left. The puzzles are
// added before the sets, because one set borrows a puzzle from stock_.
Playground::Playground(const TempFolder& folder, Chance& chance)
    : folder_(folder), chance_(chance), watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ < 0) failWithTrail("the files cannot be watched");
    addPuzzles();
    addSets();
    addDrawings();
    addPictures();
    // This file stays out of stock_, so restock() neither writes it again nor enters it in
    // lastRead_.
    folder_.write(u"read-only.tq4", puzzleBytes(kTiny));
    folder_.makeReadOnly(u"read-only.tq4");
    puzzles_.insert(puzzles_.end(), {u"read-only.tq4", u"missing.tq4"});
}

Playground::~Playground() {
    close(watch_);
}

void Playground::addPuzzles() {
    addWithDamagedCopies(puzzles_, u"tiny.tq4", puzzleBytes(kTiny));
    add(puzzles_, u"dot.tq4", puzzleBytes({"#"}));
    add(puzzles_, u"empty.tq4", puzzleBytes({"..", ".."}));
    add(puzzles_, u"coloured.TQ4", puzzleBytes(kColoured));
    add(puzzles_, u"ambiguous.tq4", puzzleBytes(kAmbiguous));
    add(puzzles_, u"search.tq4", puzzleBytes(kNeedsSearch));
    add(puzzles_, u"hard.tq4", puzzleBytes(noise(chance_, 25, 25)));
    add(puzzles_, u"wide.tq4", puzzleBytes(triangle(110, 6)));
    add(puzzles_, u"tall.tq4", puzzleBytes(triangle(10, 70)));

    const auto withClues = [](const std::vector<std::vector<Clue>>& rows,
                              const std::vector<std::vector<Clue>>& columns) {
        return encodePuzzle(
            PuzzleFile::unplayed({ClueTable::fromLines(rows), ClueTable::fromLines(columns)}));
    };
    // The totals agree, but the first row needs both cells while the second column allows none.
    add(puzzles_, u"contradictory.tq4", withClues({{2}, {}}, {{2}, {}}));
    // The totals agree at 11, yet 9 does not fit into a line of 2 cells, and neither does 1, 1,
    // which needs 3.
    add(puzzles_, u"overlong.tq4", withClues({{9}, {1, 1}}, {{2}, {4, 5}}));
    // The rows ask for 3 black cells, the columns for 2.
    add(puzzles_, u"unequal.tq4", withClues({{2}, {1}}, {{1}, {1}}));
}

void Playground::addSets() {
    const auto addSet = [this](const std::u16string& name, const std::vector<Bytes>& members, int count) {
        const std::u16string prefix = u"パズル/" + name + u"/puzzle";
        // The members go into stock_ but not into puzzles_, so the monkey is offered the set and
        // not its single puzzles.
        for (int number = 1; const Bytes& member : members) stock_[setPuzzlePath(prefix, number++)] = member;
        add(puzzles_, setFilePath(prefix), encodeSet({kSetSignature + name, u"puzzle", 1, count}));
    };
    std::vector<Bytes> shipped;
    const std::u16string shippedPrefix = platform::fromUtf8(TESSA_PROGRAM_DIR) + u"/パズル/1_入門/puzzle";
    for (int number = 1; number <= 12; ++number)
        shipped.push_back(platform::readFile(setPuzzlePath(shippedPrefix, number)));

    addSet(u"a tiny", {puzzleBytes(kTiny), puzzleBytes(kColoured), puzzleBytes(kAmbiguous)}, 3);
    addSet(u"b shipped", shipped, 12);
    // The set announces five puzzles but has four files: the second is three loose bytes, the
    // third has unequal clues and the fifth does not exist. The lookup needs addPuzzles() to have
    // run, or it would quietly add an empty entry.
    addSet(u"c gaps", {puzzleBytes(kTiny), {1, 2, 3}, stock_[u"unequal.tq4"], puzzleBytes(kTiny)}, 5);
    addSet(u"d empty", {}, 0);
    add(puzzles_, u"パズル/e damaged/puzzle.tg4", {'?'});
}

void Playground::addDrawings() {
    addWithDamagedCopies(drawings_, u"small.mo4", drawingBytes(kColoured));
    add(drawings_, u"ambiguous.mo4", drawingBytes(kAmbiguous));
    add(drawings_, u"search.mo4", drawingBytes(kNeedsSearch));
    add(drawings_, u"noise.mo4", drawingBytes(noise(chance_, 25, 25)));
    add(drawings_, u"largest.mo4", drawingBytes(triangle(kLongestSide, kLongestSide)));
    // What the monkey may have saved by then.
    drawings_.push_back(u"new.mo4");
    // These names have no content in the stock, so they are missing files until a save under a
    // name from nameToSave() creates them.
    puzzles_.insert(puzzles_.end(), {u"new.tq4", u"small.tq4"});
}

void Playground::addPictures() {
    addWithDamagedCopies(pictures_, u"picture.bmp", encoded(blotches(chance_, {40, 30}), "bmp"));
    add(pictures_, u"dot.bmp", encoded(blotches(chance_, {1, 1}), "bmp"));
    add(pictures_, u"strip.bmp", encoded(blotches(chance_, {900, 2}), "bmp"));
    add(pictures_, u"photo.jpeg", encoded(blotches(chance_, {200, 300}), "jpeg"));
}

void Playground::add(std::vector<std::u16string>& kind, const std::u16string& name, Bytes content) {
    kind.push_back(name);
    stock_[name] = std::move(content);
}

void Playground::addWithDamagedCopies(std::vector<std::u16string>& kind, const std::u16string& name,
                                      const Bytes& content) {
    const int size = static_cast<int>(content.size());
    Bytes garbled = content;
    // The content must have at least one byte. A draw may hit the same place twice or leave a byte
    // as it was, so the garbled copy may still decode, and restock() copes with either outcome.
    for (int count = 0; count < 8; ++count) {
        const int place = chance_.below(size);
        garbled[place] = static_cast<std::uint8_t>(chance_.below(256));
    }
    add(kind, name, content);
    add(kind, u"garbled " + name, garbled);
    add(kind, u"cut " + name, {content.begin(), content.begin() + size / 2});
}

void Playground::restock() {
    for (const auto& [name, content] : stock_) {
        const std::u16string path = folder_.write(name, content);
        const std::u16string folder = FolderOfPath(path);
        // The file is written first, so that its folder exists by now. Adding a folder again
        // answers the same descriptor, which leaves one entry per folder. The mask covers files
        // written in place as well as files renamed into place.
        const int watch = inotify_add_watch(watch_, toUtf8(folder).c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
        watchedFolders_[watch] = folder;
        try {
            lastRead_.insert_or_assign(path, decodePuzzle(content));
        } catch (const platform::FileError&) {
            // Without this, a puzzle saved under this name in an earlier run of the program would
            // stay as the reference for content that has since been replaced.
            lastRead_.erase(path);
        }
    }
    // Drops the events that the loop above has caused itself.
    takeWrittenPaths();
    QGuiApplication::clipboard()->setImage(blotches(chance_, {64, 48}));
}

std::u16string Playground::puzzleOrSet() {
    return folder_.path(chance_.among(puzzles_));
}

std::u16string Playground::drawing() {
    return folder_.path(chance_.among(drawings_));
}

std::u16string Playground::picture() {
    return folder_.path(chance_.among(pictures_));
}

std::u16string Playground::anyFile() {
    // The list is chosen before the file, so a long list does not crowd out a short one.
    return folder_.path(chance_.among(*chance_.among({&puzzles_, &drawings_, &pictures_})));
}

std::u16string Playground::nameToSave() {
    return folder_.path(chance_.among({u"new", u"new", u"new", u"small", u"tiny", u"read-only", u"新しい 絵",
                                       u"new.txt", u"tiny.tq4", u"no folder/new"}));
}

std::u16string Playground::hardPuzzle() const {
    return folder_.path(u"hard.tq4");
}

std::u16string Playground::hardDrawing() const {
    return folder_.path(u"noise.mo4");
}

// A path appears once for each write, and each time its present content is loaded. Files of other
// kinds are skipped and not reported.
std::vector<std::string> Playground::checkWrittenFiles(bool editorWasUp) {
    std::vector<std::string> extensions;
    for (const std::u16string& path : takeWrittenPaths()) {
        try {
            if (hasExtension(path, kPuzzleExtension)) {
                checkPuzzle(path, editorWasUp);
            } else if (hasExtension(path, kSetExtension)) {
                const SetFile before = decodeSet(stock_.at(path.substr(folder_.path().size())));
                SetFile after = loadSetFile(path);
                // A set may change in its current puzzle alone. Taking over the old value leaves
                // the comparison to all the other fields.
                after.current = before.current;
                if (after != before) failWithTrail(toUtf8(path) + " has become another set");
            } else if (hasExtension(path, kDrawingExtension)) {
                loadDrawingFile(path);
            } else if (hasExtension(path, u"bmp")) {
                platform::loadPicture(path);
            } else {
                continue;
            }
        } catch (const platform::FileError&) {
            failWithTrail(toUtf8(path) + " no longer reads");
        }
        // The case is dropped, so coloured.TQ4 is reported as tq4.
        extensions.push_back(platform::toQt(path).right(3).toLower().toStdString());
    }
    return extensions;
}

void Playground::checkPuzzle(const std::u16string& path, bool editorWasUp) {
    const PuzzleFile puzzle = loadPuzzleFile(path);
    if (editorWasUp) {
        // A puzzle written while the editor was up must have a drawing of the same base name
        // beside it, already saved, and that drawing must yield the same clues.
        const DrawingFile source = loadDrawingFile(withExtension(path, kDrawingExtension));
        if (linesOf(puzzle.clues) !=
            linesOf(BuildCluesFromDrawing(source.drawing, source.width, source.height)))
            failWithTrail(toUtf8(path) + " is not the puzzle of its drawing");
    } else {
        const auto before = lastRead_.find(path);
        // The play screen may save only over a puzzle already known, and must leave its clues,
        // picture and hint alone. Other fields are not compared, so progress may differ.
        if (before == lastRead_.end() || linesOf(puzzle.clues) != linesOf(before->second.clues) ||
            puzzle.picture != before->second.picture || puzzle.info.hint != before->second.info.hint)
            failWithTrail("the play screen has saved another puzzle into " + toUtf8(path));
    }
    // What was just read becomes the reference for the next save, which also makes a puzzle new
    // from the editor known to the play screen's check.
    lastRead_.insert_or_assign(path, puzzle);
}

std::vector<std::u16string> Playground::takeWrittenPaths() {
    std::vector<std::u16string> paths;
    alignas(inotify_event) char events[4096];
    // One read can bring several events of different lengths. Once the queue is empty, the
    // non-blocking read answers -1 and the loop ends.
    for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;) {
        for (const char* next = events; next < events + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(next);
            // An event without a name concerns no file in a folder and is skipped. Folder and name
            // are joined as they are, so the stored folder has to end with its slash.
            if (event->len > 0) paths.push_back(watchedFolders_[event->wd] + platform::fromUtf8(event->name));
            next += sizeof *event + event->len;
        }
    }
    return paths;
}

}  // namespace tessa::test
