// A technique is a rule for the open stretch of one line, applied to every unfinished row and then column.
#pragma once

#include "engine/analysis/line_frame.h"

namespace engine {

enum class Technique {
    PackedClues,
    GroupCount,
    EdgeRuns,
    OuterPairs,
    LongestOwner,
    ShortestOwner,
    ShortGaps,
    SingleOwner,
    ClosedBlocks,  // the check at the end of a probe
};

// Where a technique goes on after its rule. A contradiction ends it whatever the rule answers.
enum class Next {
    Line,
    SameLine,  // the rule has decided an end of the open stretch and wants a new frame
    Stop,
};

// What a rule does may depend on nothing but the cells and the clues of its line: it is not asked again about
// a line in which it has found nothing.
using Rule = Next (*)(const LineFrame&);
using UnframedRule = Next (*)(const Line&);

void applyToAllLines(Technique technique, Rule rule);
void applyToAllLines(Technique technique, UnframedRule rule);

}  // namespace engine
