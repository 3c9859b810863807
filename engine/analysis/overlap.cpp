#include "engine/analysis/overlap.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/line_memory.h"

namespace engine {
namespace {

// Where each clue ends when the remaining clues are packed towards the near end. A clue's end follows from
// those before it, so the ends are found in one walk, as far as they are asked for.
class Packing {
public:
    Packing(const LineFrame& frame, std::vector<int>& ends) : frame_(frame), ends_(ends) {
        if (std::ssize(ends_) < frame.remainingCount()) ends_.resize(frame.remainingCount());
    }

    // Nothing when the clues up to k do not fit.
    std::optional<int> endOf(int k) {
        const int index = k - frame_.firstRemaining();
        if (found_ <= index && fits_) walkTo(index);
        if (index < found_) return ends_[index];
        return std::nullopt;
    }

    // The ends found so far hold only for the cells that they were found in.
    void startAgain() {
        found_ = 0;
        fits_ = true;
    }

private:
    // Each clue starts as early as the white cells let it. A block cannot end next to a black cell, so it
    // slides on until it covers that run.
    void walkTo(int index) {
        const Line& line = frame_.line;
        const int last = line.length() - 1;
        int end = found_ == 0 ? frame_.firstOpen - 2 : ends_[found_ - 1];
        for (; found_ <= index; ++found_) {
            const int start = end + 2;
            const int length = line.clue(frame_.firstRemaining() + found_);
            end = start + length - 1;
            // A position before the line holds no white cell.
            for (int p = std::max(start, 0); p <= end; ++p) {
                if (p > last) return stopWalking();
                if (line.at(p) == Cell::White) end = p + length;
            }
            if (line.isBlack(end + 1)) {
                end = line.runEnd(end);
                if (end == last) return stopWalking();
            }
            ends_[found_] = end;
        }
    }

    void stopWalking() { fits_ = false; }

    const LineFrame& frame_;
    std::vector<int>& ends_;
    int found_ = 0;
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

        // Only the cells blackened here can change the line while the packings are used.
        const std::uint64_t version = lineMemory().versionOf(line).stamp;
        line.fill(line.opposite(*start), *end, Cell::Black);
        if (lineMemory().versionOf(line).stamp != version) {
            towardsNearEnd.startAgain();
            towardsFarEnd.startAgain();
        }
    }
}

}  // namespace engine
