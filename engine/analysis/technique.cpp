#include "engine/analysis/technique.h"

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

LineMemory memory;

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

void visitUnfinishedLines(Technique technique, auto visit) {
    const auto bit = static_cast<std::size_t>(technique);
    memory.catchUp();
    for (const Axis axis : {Axis::Rows, Axis::Columns}) {
        const DoneFlag* const done = doneFlags(axis);
        for (int index = 0, count = lineCount(axis); index < count; ++index) {
            if (done[index] != 0) continue;
            TechniqueSet& fruitless = memory.fruitless(axis, index);
            if (fruitless[bit] && !contradicted()) continue;

            if (visit(Line(axis, index)) == Next::Stop) return;
            const bool changed = memory.catchUp(axis, index);
            if (!changed && done[index] == 0 && !contradicted()) fruitless[bit] = true;
        }
    }
}

}  // namespace

void applyToAllLines(Technique technique, Rule rule) {
    visitUnfinishedLines(technique, [rule](const Line& line) { return applyToLine(rule, line); });
}

void applyToAllLines(Technique technique, UnframedRule rule) {
    visitUnfinishedLines(technique, rule);
}

}  // namespace engine
