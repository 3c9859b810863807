#include "engine/analysis/technique.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/line_memory.h"
#include "engine/analysis/line_solutions.h"

namespace engine {
namespace {

Next applyToLine(Rule rule, const Line& line) {
    Next next = Next::SameLine;
    while (next == Next::SameLine) {
        const std::optional<LineFrame> frame = frameOf(line);
        if (!frame) return Next::Line;
        if (!contradicted()) next = rule(*frame);
        if (contradicted()) return Next::Stop;
    }
    return next;
}

// The facts of every line's clues and their copies, rows first, as the line memory last found the clues. They
// stay while a technique runs, and mostly for the whole solve.
class KeptClueFacts {
public:
    void catchUp(const LineMemory& memory) {
        if (puzzle_ == memory.puzzleNumber()) return;
        puzzle_ = memory.puzzleNumber();
        facts_.clear();
        // Room for all of them at once, where adding them one by one would move them a few times.
        facts_.reserve(static_cast<std::size_t>(std::max(lineCount(Axis::Rows), 0) +
                                                std::max(lineCount(Axis::Columns), 0)));
        clues_.resize(ClueFacts::roomOfAxis(Axis::Rows) + ClueFacts::roomOfAxis(Axis::Columns));
        Clue* room = clues_.data();
        for (const Axis axis : {Axis::Rows, Axis::Columns}) {
            for (int index = 0; index < lineCount(axis); ++index) {
                facts_.push_back(ClueFacts::of(axis, index, room));
                room += ClueFacts::roomOfLine(axis);
            }
        }
    }

    const ClueFacts& of(Axis axis, int index) const {
        return facts_[axis == Axis::Rows ? index : puzzle.height + index];
    }

private:
    std::uint64_t puzzle_ = 0;
    std::vector<ClueFacts> facts_;
    std::vector<Clue> clues_;  // where the facts keep their copies of the clues
};

KeptClueFacts keptClueFacts;

void visitUnfinishedLines(Technique technique, auto visit) {
    LineMemory& memory = lineMemory();
    memory.catchUp();
    keptClueFacts.catchUp(memory);
    memory.visitLinesWithWork(
        technique,
        [&](Axis axis, int index) {
            const Line line(axis, index, keptClueFacts.of(axis, index));
            // A short line is read cell by cell, where reading it many cells at a time costs more than it
            // spares.
            constexpr int kShortLine = 20;
            if (line.length() <= kShortLine) return visit(line) != Next::Stop;
            return visit(line.readingContents(memory.contentsOf(line))) != Next::Stop;
        },
        [](Axis axis, int index, const std::uint64_t* contents) {
            const ClueFacts& facts = keptClueFacts.of(axis, index);
            return leavesNothingToDecide(contents, axis == Axis::Rows ? puzzle.width : puzzle.height,
                                         {facts.clues, static_cast<std::size_t>(facts.count)});
        });
}

}  // namespace

void applyToAllLines(Technique technique, Rule rule) {
    visitUnfinishedLines(technique, [rule](const Line& line) { return applyToLine(rule, line); });
}

void applyToAllLines(Technique technique, UnframedRule rule) {
    visitUnfinishedLines(technique, rule);
}

}  // namespace engine
