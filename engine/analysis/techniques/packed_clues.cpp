// MoreHalf: pack the clues to the left and to the right, and blacken what both packings share.
//     ..........  3 5   gives   .##..####.
#include "engine/analysis/overlap.h"
#include "engine/analysis/technique.h"
#include "engine/tessa32.h"

namespace engine {
namespace {

Next blackenOverlap(const LineFrame& frame) {
    overlap(frame);
    return Next::Line;
}

}  // namespace
}  // namespace engine

void MoreHalf() {
    engine::applyToAllLines(engine::Technique::PackedClues, engine::blackenOverlap);
}
