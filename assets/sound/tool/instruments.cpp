/*
 * Synthesises single notes from a table of instruments. playNote lays out the time at each sample,
 * adds the partials and the opening noise into one buffer, and then shapes the whole with the
 * attack and release. The vibrato works by bending those times, so one list serves all the
 * partials and keeps them in step. Nothing is kept between calls, and the noise starts from the
 * same seed, so equal arguments give equal samples.
 */
#include "assets/sound/tool/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessa {

struct Partial {
    double ratio = 1;  // to the note's frequency
    double amplitude = 1;
    double fading = 0;  // per second at middle C; higher notes fade sooner
};

struct Instrument {
    std::string_view name;
    // The attack and the release must both be above 0, because playNote divides by them.
    double attack = 0;  // seconds
    double release = 0;
    std::vector<Partial> partials;
    double vibrato = 0;  // as a share of the frequency
    double chiff = 0;    // the noise with which a note begins
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 9600 Hz, which stays below half the sample rate, 12000 Hz, above which a partial would fold back
// as a false lower tone.
constexpr double kHighestPartial = 0.4 * kSampleRate;
constexpr double kVibratoRate = 5.2;
// Seconds until the vibrato has its full depth, so short notes hardly waver.
constexpr double kVibratoOnset = 0.5;
constexpr double kChiffFading = 45;

// Partials that are nearly equal beat against each other, which makes a shimmer or the sound of an ensemble.
// clang-format off
const std::vector<Instrument> kInstruments = {
    // Struck.
    {"musicbox", 0.002, 0.9, {{1, 1, 1.1}, {1.002, .25, 1.4}, {2, .16, 2.5}, {3, .05, 4}, {6.27, .1, 12}}},
    {"bells",    0.002, 1.1, {{1, 1, 0.9}, {2, .1, 2}, {2.76, .16, 5}, {5.4, .06, 11}}},
    {"marimba",  0.003, 0.3, {{1, 1, 3.6}, {4, .3, 14}, {9.2, .07, 40}}},
    {"vibes",    0.004, 0.5, {{1, 1, 0.9}, {1.007, .14, 0.9}, {4, .2, 4.5}, {10, .03, 16}}},
    {"epiano",   0.004, 0.3, {{1, 1, 0.8}, {1.003, .2, 0.8}, {2, .36, 1.6}, {3, .13, 2.8}, {4, .05, 4},
                              {7, .05, 11}}},
    {"piano",    0.004, 0.4, {{1, 1, 0.9}, {1.0015, .3, 0.6}, {2.001, .5, 1.3}, {3.004, .24, 1.9},
                              {4.01, .14, 2.6}, {5.02, .07, 3.5}, {6.035, .04, 4.5}}},
    {"block",    0.001, 0.08, {{1, 1, 26}, {2.6, .3, 45}}},
    {"shaker",   0.012, 0.08, {}, 0, 1},

    // Plucked.
    {"harp",     0.004, 0.6, {{1, 1, 1.7}, {2, .36, 3}, {3, .15, 4.8}, {4, .06, 7}, {5, .03, 10}}},
    {"guitar",   0.003, 0.25, {{1, 1, 1.8}, {2, .6, 2.6}, {3, .34, 3.8}, {4, .14, 5}, {6, .07, 8}, {7, .05, 11}}},
    {"koto",     0.002, 0.6, {{1, 1, 1.7}, {2, .6, 2.4}, {3, .5, 3.4}, {4, .32, 5}, {5, .2, 7}, {6, .13, 10},
                              {8, .08, 15}}},
    {"pizzicato", 0.005, 0.15, {{1, 1, 7}, {2, .5, 10}, {3, .26, 14}, {4, .12, 19}, {5, .05, 25}}},
    {"bass",     0.008, 0.12, {{1, 1, 1.9}, {2, .6, 2.8}, {3, .26, 4.5}, {4, .1, 7}, {5, .04, 10}}},

    // Blown and bowed.
    {"flute",    0.05, 0.12, {{1, 1, .12}, {2, .3, .2}, {3, .11, .3}, {4, .03, .4}}, 0.005, 0.08},
    {"ocarina",  0.025, 0.08, {{1, 1, .2}, {2, .05, .3}, {3, .06, .4}}, 0.004, 0.04},
    {"clarinet", 0.04, 0.1, {{1, 1, .15}, {2, .05, .2}, {3, .42, .3}, {4, .05, .3}, {5, .17, .4}, {7, .05, .5}},
     0.0015},
    {"horn",     0.035, 0.1, {{1, 1, .3}, {2, .65, .5}, {3, .4, .7}, {4, .22, 1}, {5, .11, 1.3}, {6, .05, 1.6}},
     0.002},
    {"strings",  0.22, 0.4, {{1, 1}, {1.004, .4}, {1.994, .3}, {2.003, .4}, {3, .25}, {3.012, .12}, {3.99, .13},
                             {5.01, .07}, {6, .04}}, 0.003},
    {"pad",      0.5, 0.7, {{1, 1}, {1.003, .35}, {1.996, .2}, {2.004, .14}, {3, .07}}},
};
// clang-format on

// Of an angle in turns, by a polynomial that is exact to 16 bits and several times as fast as std::sin.
float sine(double turns) {
    // Takes off the nearest whole turn, leaving -0.5 to 0.5. The cast cuts towards zero, so this
    // rounds properly only for turns that are not negative.
    const double centred = turns - static_cast<double>(static_cast<long>(turns + 0.5));
    // Mirrors the outer quarters inwards, since the polynomial is meant for a quarter turn either
    // way: 0.4 becomes 0.1, which has the same sine.
    const double folded = std::abs(centred) > 0.25 ? std::copysign(0.5, centred) - centred : centred;
    const auto x = static_cast<float>(folded * kTurn);
    const float square = x * x;
    return x * (0.9999966f + square * (-0.1666483f + square * (0.0083063f - square * 0.0001836f)));
}

// Rises from 0 to 1 without a corner.
double ease(double progress) {
    // Clamping lets callers pass times before the start or after the end of a ramp, which give
    // exactly 0 and 1.
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// The time at each sample, running a little ahead and behind as the vibrato sets in.
std::vector<double> waveringTime(std::size_t count, double vibrato) {
    std::vector<double> times(count);
    for (std::size_t at = 0; at < count; ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        times[at] =
            time + vibrato * ease(time / kVibratoOnset) * sine(kVibratoRate * time) / (kTurn * kVibratoRate);
    }
    return times;
}

// Adds to what the buffer holds, so partials pile up. The amplitude shrinks by a constant factor
// per sample, which saves an exponential each time, and the loop ends once it is too faint to
// matter. An amplitude of 0 adds nothing, as for an instrument without chiff.
void addFading(Samples& samples, double amplitude, double fading, auto wave) {
    const double factor = std::exp(-fading / kSampleRate);
    for (std::size_t at = 0; at < samples.size() && amplitude > 1e-5; ++at, amplitude *= factor) {
        samples[at] += static_cast<float>(amplitude) * wave(at);
    }
}

void addChiff(Samples& samples, double amplitude) {
    std::minstd_rand random;
    float last = 0;
    addFading(samples, amplitude, kChiffFading, [&](std::size_t) {
        const float next = static_cast<float>(random()) / static_cast<float>(random.max()) - 0.5f;
        // Taking the difference of neighbouring random values thins out the low frequencies and
        // leaves a hiss. It relies on the wave being asked for one sample after the other.
        return next - std::exchange(last, next);
    });
}

}  // namespace

// The reference points into a constant table, so a voice may keep its address for the whole run.
const Instrument& instrumentNamed(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == kInstruments.end()) throw std::runtime_error("not an instrument: " + std::string(name));
    return *found;
}

Samples playNote(const Instrument& instrument, int pitch, double seconds) {
    // The buffer holds the release as well, so the sound is longer than `seconds`.
    Samples samples(static_cast<std::size_t>((seconds + instrument.release) * kSampleRate));
    const std::vector<double> times = waveringTime(samples.size(), instrument.vibrato);
    // Pitch 69 is 440 Hz and 12 steps double it.
    const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
    // 1 at pitch 60 and doubled every 30 semitones, so at pitch 90 the partials fade twice as
    // fast.
    const double haste = std::exp2((pitch - 60) / 30.0);

    for (const Partial& partial : instrument.partials) {
        const double hertz = frequency * partial.ratio;
        // Depends on the pitch as well as the partial: the musicbox's ratio of 6.27 is kept at
        // pitch 90, about 9280 Hz, and dropped at 91, about 9830 Hz.
        if (hertz > kHighestPartial) continue;
        addFading(samples, partial.amplitude, partial.fading * haste,
                  [&](std::size_t at) { return sine(hertz * times[at]); });
    }
    addChiff(samples, instrument.chiff);

    for (std::size_t at = 0; at < samples.size(); ++at) {
        // Before `seconds` the progress is negative and the clamp leaves this at 1. Halfway
        // through the release it is 0.5, and squaring it below gives 0.25, so the sound drops
        // quickly and then trails off.
        const double remaining = 1 - ease((times[at] - seconds) / instrument.release);
        samples[at] *= static_cast<float>(ease(times[at] / instrument.attack) * remaining * remaining);
    }
    return samples;
}

}  // namespace tessa
