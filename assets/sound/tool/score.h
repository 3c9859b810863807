// A piece of music as the notes of each voice, and the reading of one from its text.
#pragma once

#include <istream>
#include <vector>

#include "assets/sound/tool/instruments.h"

namespace tessa {

struct Note {
    double start = 0;  // seconds
    double length = 0;
    int pitch = 0;  // semitones; 60 is middle C
    double strength = 1;
};

struct Voice {
    const Instrument* instrument = nullptr;
    double level = 0;  // dB
    double pan = 0;
    std::vector<Note> notes;
};

struct Score {
    double length = 0;  // seconds
    bool loops = true;
    double reverb = 0.3;
    double loudness = -21;  // dB
    std::vector<Voice> voices;
};

// Throws std::runtime_error, which names what it could not read.
Score readScore(std::istream& text);

}  // namespace tessa
