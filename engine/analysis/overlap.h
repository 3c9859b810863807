// The cells that a clue covers however far to the left or the right the remaining clues are pushed.
#pragma once

#include "engine/analysis/line_frame.h"

namespace engine {

// Blackens those cells. Clues that do not fit are a contradiction.
void overlap(const LineFrame& frame);

}  // namespace engine
