// cYousoSu: when there are as many groups of black cells as clues, each group is one clue's block.
//     ..#....#..  2 2   gives   x.#.xx.#.x
#include <algorithm>

#include "engine/analysis/candidates.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

// A group is a black cell and whatever the next clue reaches from there.
int countGroups(const LineFrame& frame) {
    const Line& line = frame.line;
    int groups = 0;
    for (int p = line.seek(Cell::Black, frame.firstOpen + 1, frame.lastOpen - 1); p < frame.lastOpen;
         p = seekNext(line, Cell::Black, p + 1, frame.lastOpen - 1)) {
        const int k = frame.firstRemaining() + groups++;
        if (k > line.lastClue()) {
            flagContradiction();
            break;
        }
        const int reach = p + line.clue(k) - 1;
        p = std::min(line.find(Cell::White, p, reach), reach);
    }
    return groups;
}

struct Group {
    int owner = 0;
    Run cells;          // from its first black cell to its last
    int rightWall = 0;  // the cell before a run of another clue; 0 when the owner reaches none
};

// The group that begins at `first`, provided that one clue alone can own it.
std::optional<Group> groupFrom(const LineFrame& frame, int first) {
    const Line& line = frame.line;
    const std::optional<Candidates> owners = runRange(frame, first);
    if (!owners || !owners->single()) return std::nullopt;

    Group group{.owner = owners->first};
    const int reach = line.find(Cell::White, first, first + line.clue(group.owner) - 1) - 1;
    int last = line.findBack(Cell::Black, reach, first);
    for (; last >= first && line.contains(last + 1); last = line.findBack(Cell::Black, last - 2, first)) {
        if (line.isBlack(last + 1)) continue;  // this run goes on beyond the owner's reach

        const std::optional<Candidates> lastOwners = runRange(frame, last);
        if (!lastOwners || !lastOwners->single()) return std::nullopt;
        if (lastOwners->first == group.owner) {
            group.cells = {first, last};
            return group;
        }
        group.rightWall = last - 1;
    }
    flagContradiction();
    return std::nullopt;
}

// The cell before which the group's block must end. There is none when the block could end the line although
// another clue follows.
std::optional<int> rightWallOf(const LineFrame& frame, const Group& group, int leftWall) {
    const Line& line = frame.line;
    if (group.rightWall != 0) return group.rightWall;

    const int reach = group.cells.first + line.clue(group.owner) - 1;
    if (reach >= line.length() || group.owner == frame.lastRemaining()) return frame.lastOpen + 1;

    const int wall = line.find(Cell::White, group.cells.first, reach);
    if (wall == line.length()) return std::nullopt;
    return line.isBlack(wall) ? line.runStart(wall, leftWall) - 1 : wall;
}

Next matchGroupsToClues(const LineFrame& frame) {
    const Line& line = frame.line;
    if (countGroups(frame) != frame.remainingCount()) return Next::Line;

    int leftWall = frame.firstOpen;  // the earliest start of the next block
    int unreachedFrom = frame.firstOpen;
    for (int expected = frame.firstRemaining(); expected <= frame.lastRemaining();) {
        const int first = seekNext(line, Cell::Black, leftWall + 1, frame.lastOpen - 1);
        if (first >= frame.lastOpen) {
            flagContradiction();
            break;
        }
        const std::optional<Group> group = groupFrom(frame, first);
        if (!group) break;
        const int last = group->cells.last;
        const int clue = line.clue(group->owner);
        line.fill(first + 1, last - 1, Cell::Black);

        leftWall = line.findBack(Cell::White, first - 1, leftWall) + 1;
        const std::optional<int> rightWall = rightWallOf(frame, *group, leftWall);
        if (!rightWall) return Next::Stop;

        line.fill(last + 1, leftWall + clue - 1, Cell::Black);
        line.fill(*rightWall - clue, first - 1, Cell::Black);
        if (group->owner == expected) line.fill(unreachedFrom, last - clue, Cell::White);
        line.fill(first + clue, *rightWall - 1, Cell::White);

        leftWall = line.runEnd(last, frame.lastOpen - 1) + 1;
        unreachedFrom = first + clue;
        expected = group->owner + 1;
    }
    return Next::Line;
}

}  // namespace
}  // namespace engine

void cYousoSu() {
    engine::applyToAllLines(engine::Technique::GroupCount, engine::matchGroupsToClues);
}
