#include "engine/analysis/line_solutions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace engine {
namespace {

// A set of positions in a line, one bit each: position p is bit p. Lines of up to 62 cells take one word, of
// up to 126 two, which the compiler's own wide integer handles as one; longer lines take four.
__extension__ using DoubleWord = unsigned __int128;

// Four words as one number, for the longest lines.
struct FourWords {
    std::array<std::uint64_t, 4> words{};

    FourWords() = default;
    explicit FourWords(std::uint64_t low) : words{low, 0, 0, 0} {}

    friend FourWords operator&(FourWords a, const FourWords& b) {
        for (int i = 0; i < 4; ++i) a.words[i] &= b.words[i];
        return a;
    }
    friend FourWords operator|(FourWords a, const FourWords& b) {
        for (int i = 0; i < 4; ++i) a.words[i] |= b.words[i];
        return a;
    }
    friend FourWords operator^(FourWords a, const FourWords& b) {
        for (int i = 0; i < 4; ++i) a.words[i] ^= b.words[i];
        return a;
    }
    FourWords operator~() const {
        FourWords set;
        for (int i = 0; i < 4; ++i) set.words[i] = ~words[i];
        return set;
    }
    friend bool operator==(const FourWords&, const FourWords&) = default;
    // The carry runs from each word into the next.
    friend FourWords operator+(const FourWords& a, const FourWords& b) {
        FourWords sum;
        std::uint64_t carry = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t partial = a.words[i] + b.words[i];
            const std::uint64_t total = partial + carry;
            carry = static_cast<std::uint64_t>(partial < a.words[i]) |
                    static_cast<std::uint64_t>(total < partial);
            sum.words[i] = total;
        }
        return sum;
    }
    friend FourWords operator-(const FourWords& a, const FourWords& b) { return a + ~b + FourWords(1); }
    // For `by` below 256.
    FourWords operator<<(int by) const {
        FourWords set;
        const int whole = by / 64;
        const int part = by % 64;
        for (int i = 3; i >= whole; --i) {
            std::uint64_t word = words[i - whole] << part;
            if (part != 0 && i - whole > 0) word |= words[i - whole - 1] >> (64 - part);
            set.words[i] = word;
        }
        return set;
    }
    FourWords operator>>(int by) const {
        FourWords set;
        const int whole = by / 64;
        const int part = by % 64;
        for (int i = 0; i + whole < 4; ++i) {
            std::uint64_t word = words[i + whole] >> part;
            if (part != 0 && i + whole + 1 < 4) word |= words[i + whole + 1] << (64 - part);
            set.words[i] = word;
        }
        return set;
    }
};

std::uint64_t reversedBits(std::uint64_t word) {
    word = __builtin_bswap64(word);
    word = (word >> 4 & 0x0F0F0F0F0F0F0F0FU) | (word & 0x0F0F0F0F0F0F0F0FU) << 4;
    word = (word >> 2 & 0x3333333333333333U) | (word & 0x3333333333333333U) << 2;
    return (word >> 1 & 0x5555555555555555U) | (word & 0x5555555555555555U) << 1;
}
DoubleWord reversedBits(DoubleWord words) {
    return DoubleWord{reversedBits(static_cast<std::uint64_t>(words))} << 64 |
           reversedBits(static_cast<std::uint64_t>(words >> 64));
}
FourWords reversedBits(const FourWords& words) {
    FourWords set;
    for (int i = 0; i < 4; ++i) set.words[3 - i] = reversedBits(words.words[i]);
    return set;
}

template <typename Set>
constexpr int kBits = sizeof(Set) * 8;

template <typename Set>
Set only(int p) {
    return Set(1) << p;
}
// Positions 0 to count - 1.
template <typename Set>
Set below(int count) {
    return only<Set>(count) - Set(1);
}
template <typename Set>
bool has(const Set& set, int p) {
    return ((set >> p) & Set(1)) == Set(1);
}
template <typename Set>
bool isEmpty(const Set& set) {
    return set == Set(0);
}
// Position p becomes last - p, for a set of positions 0 to last.
template <typename Set>
Set mirrored(const Set& set, int last) {
    return reversedBits(set) >> (kBits<Set> - 1 - last);
}

// The positions from which `moving` reaches on through the cells of `through`: p is in it when some
// position q <= p is in `moving` and the cells q to p - 1 are all in `through`. A sum carries through each
// run of `through` from the first position of `moving` in it to one past its end.
template <typename Set>
Set reachedThrough(const Set& moving, const Set& through) {
    return moving | (((moving & through) + through) ^ through);
}

// For each whole power of two, the positions from which that many cells on are all of a set: what a block of
// any length fits in is found from two of them.
template <typename Set>
class Stretches {
public:
    Stretches(const Set& cells, int longest) {
        stretches_[0] = cells;
        for (int h = 1; (1 << h) <= longest; ++h)
            stretches_[h] = stretches_[h - 1] & (stretches_[h - 1] >> (1 << (h - 1)));
    }
    // The positions from which `length` cells on, length >= 1, are all of the set.
    Set startsOf(int length) const {
        const int h = std::bit_width(static_cast<unsigned>(length)) - 1;
        return stretches_[h] & (stretches_[h] >> (length - (1 << h)));
    }

private:
    // A power of two for each bit of the longest clue, which is no longer than the longest line judged.
    std::array<Set, std::bit_width(static_cast<unsigned>(kLongestJudgedLine))> stretches_;
};

// The line memory's contents hold two bits a cell, so a word holds 32 cells.
constexpr int kCellsPerContentWord = 32;
constexpr std::uint64_t kLowBitOfEachPair = 0x5555555555555555U;

// The low bit of each pair of a word of contents, gathered into the word's 32 low bits.
std::uint64_t lowBitsOfPairs(std::uint64_t word) {
    word &= kLowBitOfEachPair;
    word = (word | word >> 1) & 0x3333333333333333U;
    word = (word | word >> 2) & 0x0F0F0F0F0F0F0F0FU;
    word = (word | word >> 4) & 0x00FF00FF00FF00FFU;
    word = (word | word >> 8) & 0x0000FFFF0000FFFFU;
    return (word | word >> 16) & 0x00000000FFFFFFFFU;
}

// Fillings are counted from the start of the line, with one white cell more past its end, at position n. A
// block's start is where it may begin: past the blocks before it, the white cell after the last of them, and
// any further cells that need not be black. The same is found again from the far end, on the line mirrored.
//
// From the near end, starts[j] holds where block j may start and begun[j] where it may start and also fits:
// its cells need not be white and the cell after it need not be black. starts[k] holds where the end of the
// line may begin, past every block, so a filling exists when it holds n + 1.
template <typename Set>
bool judge(const std::uint64_t* contents, int n, std::span<const Clue> clues) {
    const int k = static_cast<int>(clues.size());

    Set black(0);
    Set white(0);
    for (int i = 0; i < (n + kCellsPerContentWord - 1) / kCellsPerContentWord; ++i) {
        const std::uint64_t word = contents[i];
        // A cell of another value.
        if ((word & word >> 1 & kLowBitOfEachPair) != 0) return false;
        black = black | Set(lowBitsOfPairs(word)) << (kCellsPerContentWord * i);
        white = white | Set(lowBitsOfPairs(word >> 1)) << (kCellsPerContentWord * i);
    }
    const Set cells = below<Set>(n);
    black = black & cells;
    white = white & cells;
    const Set blank = cells & ~black & ~white;
    if (isEmpty(blank)) return false;

    int longest = 0;
    for (const Clue clue : clues) longest = std::max<int>(longest, clue);

    // From the near end.
    const Set pastTheEnd = only<Set>(n);
    const Set notBlack = (cells & ~black) | pastTheEnd;
    const Stretches<Set> notWhite(cells & ~white, longest);
    static std::vector<Set> starts;
    static std::vector<Set> begun;
    if (std::ssize(starts) < k + 1) {
        starts.resize(k + 1);
        begun.resize(k);
    }
    starts[0] = reachedThrough(only<Set>(0), notBlack);
    for (int j = 0; j < k; ++j) {
        const int length = clues[j];
        begun[j] = starts[j] & notWhite.startsOf(length) & (notBlack >> length);
        if (isEmpty(begun[j])) return false;
        starts[j + 1] = reachedThrough(begun[j] << (length + 1), notBlack);
    }
    if (!has(starts[k], n + 1)) return false;

    // From the far end, block by block from the last, each set mirrored at once. Where block j may start
    // from both ends is where it lies in some filling; a cell is white in some filling when the blocks
    // before it can end before it from the near end and the rest from the far end.
    const Set notBlackFromFar = (mirrored(black, n - 1) ^ cells) | pastTheEnd;
    const Stretches<Set> notWhiteFromFar(mirrored(white, n - 1) ^ cells, longest);
    Set blackSomewhere(0);
    Set whiteSomewhereOneOn(0);  // position p + 1 for each cell p
    Set fromFar = reachedThrough(only<Set>(0), notBlackFromFar);
    for (int i = 0;; ++i) {
        // Position p + 1 here stands for the far end's filling of the cells past p.
        const Set farOneOn = mirrored(fromFar, n + 1);
        whiteSomewhereOneOn = whiteSomewhereOneOn | (starts[k - i] & farOneOn);
        if (i == k) break;
        const int j = k - 1 - i;
        const int length = clues[j];
        Set lying = begun[j] & (farOneOn >> (length + 1));
        // Each cell of the block from its starts, in steps that double.
        int covered = 1;
        for (; 2 * covered <= length; covered *= 2) lying = lying | (lying << covered);
        blackSomewhere = blackSomewhere | lying | (lying << (length - covered));

        const Set begunFromFar = fromFar & notWhiteFromFar.startsOf(length) & (notBlackFromFar >> length);
        fromFar = reachedThrough(begunFromFar << (length + 1), notBlackFromFar);
    }
    return isEmpty(blank & ~blackSomewhere) && isEmpty((blank << 1) & ~whiteSomewhereOneOn);
}

}  // namespace

bool leavesNothingToDecide(const std::uint64_t* contents, int length, std::span<const Clue> clues) {
    if (clues.empty() || length < 1 || length > kLongestJudgedLine) return false;
    // Clues that need more cells than the line has are left to the rules, which find the contradiction.
    int needed = -1;
    for (const Clue clue : clues) {
        if (clue < 1 || clue > length) return false;
        needed += clue + 1;
        if (needed > length) return false;
    }
    // One position more for the white cell past the end, and one for where the line's end begins past it.
    if (length + 2 <= 64) return judge<std::uint64_t>(contents, length, clues);
    if (length + 2 <= 128) return judge<DoubleWord>(contents, length, clues);
    return judge<FourWords>(contents, length, clues);
}

}  // namespace engine
