#include "engine/analysis/technique.h"

#include "engine/analysis/line_memory.h"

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

void visitUnfinishedLines(Technique technique, auto visit) {
    LineMemory& memory = lineMemory();
    memory.catchUp();
    memory.visitLinesWithWork(technique,
                              [&](Axis axis, int index) { return visit(Line(axis, index)) != Next::Stop; });
}

}  // namespace

void applyToAllLines(Technique technique, Rule rule) {
    visitUnfinishedLines(technique, [rule](const Line& line) { return applyToLine(rule, line); });
}

void applyToAllLines(Technique technique, UnframedRule rule) {
    visitUnfinishedLines(technique, rule);
}

}  // namespace engine
