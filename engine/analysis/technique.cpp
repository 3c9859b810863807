#include "engine/analysis/technique.h"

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

}  // namespace

void applyToAllLines(Rule rule) {
    for (const Axis axis : {Axis::Rows, Axis::Columns}) {
        for (int index = 0; index < lineCount(axis); ++index) {
            if (doneFlags(axis)[index] != 0) continue;
            if (applyToLine(rule, Line(axis, index)) == Next::Stop) return;
        }
    }
}

}  // namespace engine
