// A technique is a rule for the open stretch of one line, applied to every unfinished row and then column.
#pragma once

#include "engine/analysis/line_frame.h"

namespace engine {

// Where a technique goes on after its rule. A contradiction ends it whatever the rule answers.
enum class Next {
    Line,
    SameLine,  // the rule has decided an end of the open stretch and wants a new frame
    Stop,
};

using Rule = Next (*)(const LineFrame&);

void applyToAllLines(Rule rule);

}  // namespace engine
