// The names of notes and chords. Each function throws std::runtime_error for a name it does not know.
#pragma once

#include <string_view>

namespace tessa {

// Of a name such as "F#4".
int pitchOf(std::string_view note);

// The note of a chord such as "Am7/G" that an accompaniment's step stands for, at or above `lowest`.
int chordTone(std::string_view chord, char step, int lowest);

}  // namespace tessa
