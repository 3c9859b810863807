/*
 * Turns the names of notes and chords into pitch numbers in semitones, where C4 is 60. takeLetter
 * strips a note's letter and accidental from the front of a name, and both note and chord names
 * are read through it. Chords are held as tones without a fixed octave, and firstFrom or countUp
 * places them at or above a given pitch.
 */
#include "assets/sound/tool/harmony.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessa {
namespace {

constexpr int kOctave = 12;

// Semitones above the root: the root itself, the third, the fifth, and perhaps one more.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},    {"sus4", {0, 5, 7}},
    {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 2}}, {"m7b5", {0, 3, 6, 10}},
};

[[noreturn]] void reject(std::string_view what, std::string_view name) {
    throw std::runtime_error("not a " + std::string(what) + ": " + std::string(name));
}

// Takes a letter and its accidental off the front of a name, as semitones above C.
int takeLetter(std::string_view& name) {
    const bool isLetter = !name.empty() && std::isupper(name.front());
    // A letter's position in the string is its semitone: C is 0, E 4, F 5 and B 11. The test for a
    // capital keeps a space from matching one of the gaps.
    const std::size_t natural = isLetter ? std::string_view("C D EF G A B").find(name.front()) : name.npos;
    if (natural == name.npos) reject("note", name);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    // Can leave the range 0 to 11, since "Cb" gives -1 and "B#" gives 12.
    return static_cast<int>(natural) + accidental;
}

// The first pitch from `lowest` on that is `tone` in some octave.
int firstFrom(int lowest, int tone) {
    // The remainder of a negative number is negative or zero in C++, hence the second step. From
    // 60, tone 10 gives -50 % 12 = -2, then 10, so pitch 70.
    return lowest + ((tone - lowest) % kOctave + kOctave) % kOctave;
}

struct Chord {
    // The third and fifth stay at indexes 1 and 2, where chordTone looks for them. That is why
    // "add9" lists its 2 last.
    std::vector<int> tones;
    int bass = 0;
};

Chord chordNamed(std::string_view name) {
    std::string_view rest = name;
    const int root = takeLetter(rest);
    const auto kind = kChordKinds.find(rest.substr(0, rest.find('/')));
    if (kind == kChordKinds.end()) reject("chord", name);

    // For "Am7/G" the tones become 9, 12, 16 and 19, and the bass starts as the root, 9, until the
    // part after the slash makes it 7.
    Chord chord = {kind->second, root};
    for (int& tone : chord.tones) tone += root;
    if (rest.size() > kind->first.size()) {
        rest.remove_prefix(kind->first.size() + 1);
        chord.bass = takeLetter(rest);
    }
    return chord;
}

// Counts chord tones upwards from `lowest`, itself included: for "C" from 60, a count of 3 passes
// 60 and 64 and returns 67. The count must be at least 1.
int countUp(const Chord& chord, int count, int lowest) {
    for (int pitch = lowest;; ++pitch) {
        const auto isPitch = [&](int tone) { return firstFrom(pitch, tone) == pitch; };
        if (std::ranges::any_of(chord.tones, isPitch) && --count == 0) return pitch;
    }
}

}  // namespace

int pitchOf(std::string_view note) {
    std::string_view octave = note;
    const int tone = takeLetter(octave);
    if (octave.size() != 1 || !std::isdigit(octave.front())) reject("note", note);
    return (octave.front() - '0' + 1) * kOctave + tone;
}

int chordTone(std::string_view chordName, char step, int lowest) {
    const Chord chord = chordNamed(chordName);
    // Digits count through the chord's own tones and ignore a bass named after the slash; the
    // letters below build on that bass.
    if (step >= '1' && step <= '9') return countUp(chord, step - '0', lowest);

    const int bass = firstFrom(lowest, chord.bass);
    switch (step) {
        case 'r': return bass;
        case 'f': return firstFrom(bass, chord.tones[2]);
        case 'o': return bass + kOctave;
        case 't': return firstFrom(bass + kOctave, chord.tones[1]);
        default: reject("step", {&step, 1});
    }
}

}  // namespace tessa
