#include "engine/analysis/overlap.h"

#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

// Where a block ends that starts as early as the white cells let it, from `start` on.
std::optional<int> earliestEnd(const Line& line, int start, int length) {
    int end = start + length - 1;
    for (int p = start; p <= end; ++p) {
        if (p >= line.length()) return std::nullopt;
        if (line.isWhite(p)) end = p + length;
    }
    if (!line.isBlack(end + 1)) return end;

    // A block cannot end next to a black cell, so it slides on until it covers that run.
    end = line.runEnd(end);
    if (end == line.length() - 1) return std::nullopt;
    return end;
}

// Where each clue ends when the remaining clues are packed towards the near end. A clue's end follows from
// those before it, so the ends are found in one walk, which starts again only when a cell of the line
// changes.
class Packing {
public:
    Packing(const LineFrame& frame, std::vector<int>& ends) : frame_(frame), ends_(ends) { ends_.clear(); }

    // Nothing when the clues up to k do not fit.
    std::optional<int> endOf(int k) {
        if (const std::uint64_t version = lineMemory().versionOf(frame_.line).stamp; version != version_) {
            version_ = version;
            ends_.clear();
            fits_ = true;
        }
        const auto index = static_cast<std::size_t>(k - frame_.firstRemaining());
        while (fits_ && ends_.size() <= index) {
            const int previous = ends_.empty() ? frame_.firstOpen - 2 : ends_.back();
            const int clue = frame_.line.clue(frame_.firstRemaining() + static_cast<int>(ends_.size()));
            const std::optional<int> end = earliestEnd(frame_.line, previous + 2, clue);
            fits_ = end.has_value();
            if (fits_) ends_.push_back(*end);
        }
        if (index < ends_.size()) return ends_[index];
        return std::nullopt;
    }

private:
    const LineFrame& frame_;
    std::vector<int>& ends_;
    std::uint64_t version_ = 0;
    bool fits_ = true;
};

}  // namespace

void overlap(const LineFrame& frame) {
    // Kept from call to call only so that they need not be made anew.
    static std::vector<int> nearEnds;
    static std::vector<int> farEnds;
    const Line& line = frame.line;
    const LineFrame fromFarEnd = frame.mirrored();
    Packing towardsNearEnd(frame, nearEnds);
    Packing towardsFarEnd(fromFarEnd, farEnds);
    for (int k = frame.firstRemaining(); k <= frame.lastRemaining() && !contradicted(); ++k) {
        const std::optional<int> end = towardsNearEnd.endOf(k);
        const std::optional<int> start = towardsFarEnd.endOf(line.lastClue() - k);
        if (!end || !start) return flagContradiction();
        line.fill(line.opposite(*start), *end, Cell::Black);
    }
}

}  // namespace engine
