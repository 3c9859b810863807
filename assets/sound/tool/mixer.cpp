/*
 * Mixes a score's voices into two equally long sides. Each voice is rendered to a track of its
 * own, measured, and added to both sides with a gain that sets its level and place. The room is
 * then added to each side, the tail is wrapped or cut, and the loudness is set. That order
 * matters: the room needs the tail to ring in, and the wrapping can raise peaks that the last step
 * must still see.
 */
#include "assets/sound/tool/mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace tessa {
namespace {

constexpr double kTail = 4;  // seconds in which the last notes and the room die away
constexpr double kHighestPeak = 0.85;

// The room: echoes whose delays in samples share no factor, each duller and fainter than the last.
constexpr std::array kEchoDelays = {811, 887, 953, 1031, 1109, 1187, 1259, 1327};
constexpr std::array kScatterDelays = {307, 241, 181, 127};
// Samples added to the room's delays on the right, so that the two sides echo differently and the
// room sounds wide.
constexpr int kRightDelay = 14;
constexpr double kRoomSeconds = 1.9;  // to fall by 60 dB
constexpr float kDulling = 0.35f;
constexpr float kRumble = 0.06f;  // the share of each sample that follows the bass, which is kept out

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// 0 dB is a gain of 1, -20 dB a gain of 0.1.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

void addTo(Samples& mix, std::size_t start, const Samples& sound, double gain) {
    // Whatever would run past the end of the mix is dropped.
    for (std::size_t at = 0; at < sound.size() && start + at < mix.size(); ++at) {
        mix[start + at] += sound[at] * static_cast<float>(gain);
    }
}

// The root mean square of the stretches that are heard, so that rests do not count.
double loudnessOf(const Samples& sound) {
    const std::size_t stretch = samplesIn(0.3);
    std::vector<double> powers(sound.size() / stretch + 1);
    for (std::size_t at = 0; at < sound.size(); ++at) powers[at / stretch] += sound[at] * sound[at];
    // Stretches of 0.3 seconds with less than a hundredth of the loudest one's power, 20 dB down,
    // are left out. The loudest itself always stays, so the mean has something to divide by; pure
    // silence gives 0.
    const double faint = std::ranges::max(powers) / 100;
    std::erase_if(powers, [&](double power) { return power < faint; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) /
                     static_cast<double>(powers.size() * stretch));
}

Samples playVoice(const Voice& voice, std::size_t length) {
    Samples track(length);
    std::map<std::pair<int, std::size_t>, Samples> played;
    for (const Note& note : voice.notes) {
        // Repeated notes are synthesised once. The key holds the length in samples, so lengths
        // that differ by rounding alone share a sound, and the strength is left to the mixing so
        // that it need not be in the key.
        Samples& sound = played[{note.pitch, samplesIn(note.length)}];
        if (sound.empty()) sound = playNote(*voice.instrument, note.pitch, note.length);
        addTo(track, samplesIn(note.start), sound, note.strength);
    }
    return track;
}

Samples withoutBass(Samples sound) {
    float bass = 0;
    for (float& sample : sound) {
        // `bass` trails the signal slowly and is then taken off, which thins out what lies below
        // roughly 230 Hz and keeps the room from booming.
        bass += kRumble * (sample - bass);
        sample -= bass;
    }
    return sound;
}

Samples echoesOf(const Samples& sound, std::size_t delay) {
    // Each pass round the delay loses its share of the 60 dB: at 811 samples that is about 1.07
    // dB, a factor of 0.88. Longer delays lose more per pass, so all of them die away together.
    const auto feedback =
        static_cast<float>(gainOf(-60.0 * static_cast<double>(delay) / kSampleRate / kRoomSeconds));
    Samples echoes(sound.size());
    float dull = 0;
    for (std::size_t at = delay; at < sound.size(); ++at) {
        // Smoothing inside the loop takes some treble off on every pass, so later echoes are
        // duller.
        dull += (1 - kDulling) * (echoes[at - delay] - dull);
        echoes[at] = sound[at - delay] + feedback * dull;
    }
    return echoes;
}

// Smears each echo in time without colouring it.
void scatter(Samples& sound, std::size_t delay) {
    Samples memory(delay);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // The slot still holds what was fed in `delay` samples ago. A single click of 1 comes out
        // as -0.5, then 0.75, 0.375 and so on, whose squares add up to 1, so no energy is gained
        // or lost.
        float& earlier = memory[at % delay];
        const float fed = sound[at] + earlier / 2;
        sound[at] = std::exchange(earlier, fed) - fed / 2;
    }
}

void addRoom(Samples& sound, double amount, int extraDelay) {
    // A copy, as `sound` is changed at the end. The echoes run side by side and are summed, while
    // the scatters follow one another on that sum.
    const Samples source = withoutBass(sound);
    Samples room(sound.size());
    for (const int delay : kEchoDelays) addTo(room, 0, echoesOf(source, delay + extraDelay), 0.2);
    for (const int delay : kScatterDelays) scatter(room, delay + extraDelay);
    addTo(sound, 0, room, amount);
}

// What rings on past the end is what the start hears when the loop comes round.
void wrapTail(Samples& sound, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times. It reads past
    // `length` and writes below it, so nothing is added twice.
    for (std::size_t at = length; at < sound.size(); ++at) sound[at % length] += sound[at];
    sound.resize(length);
}

void fadeOut(Samples& sound, std::size_t length) {
    sound.resize(length);
    const std::size_t fade = length / 3;
    for (std::size_t left = 0; left < fade; ++left) {
        // Falls in a straight line over the last third and reaches exactly 0 at the last sample.
        sound[length - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
    }
}

void setLoudness(Stereo& mix, double decibels) {
    float peak = 0;
    for (const Samples& side : mix) {
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) return;
    const double loudness = (loudnessOf(mix[0]) + loudnessOf(mix[1])) / 2;
    // The peak has the last word. Asked for -20 dB with a measured loudness of 0.05, the gain
    // would be 2, but a peak of 0.6 limits it to about 1.42, and the piece stays quieter than
    // asked. One gain for both sides keeps the balance.
    const auto gain = static_cast<float>(std::min(gainOf(decibels) / loudness, kHighestPeak / peak));
    for (Samples& side : mix) {
        for (float& sample : side) sample *= gain;
    }
}

}  // namespace

Stereo perform(const Score& score) {
    const std::size_t withTail = samplesIn(score.length + kTail);
    Stereo mix = {Samples(withTail), Samples(withTail)};
    for (const Voice& voice : score.voices) {
        if (voice.notes.empty()) continue;
        const Samples track = playVoice(voice, withTail);
        // Dividing by the measured loudness makes levels comparable whatever the instrument or the
        // number of partials.
        const double gain = gainOf(voice.level) / loudnessOf(track);
        // A pan of -1 gives angle 0, all left, and 1 gives a quarter turn, all right. In the
        // middle both sides get 0.71, so the total power does not depend on the place.
        const double angle = (voice.pan + 1) * std::numbers::pi / 4;
        addTo(mix[0], 0, track, gain * std::cos(angle));
        addTo(mix[1], 0, track, gain * std::sin(angle));
    }
    addRoom(mix[0], score.reverb, 0);
    addRoom(mix[1], score.reverb, kRightDelay);
    for (Samples& side : mix) (score.loops ? wrapTail : fadeOut)(side, samplesIn(score.length));
    setLoudness(mix, score.loudness);
    return mix;
}

}  // namespace tessa
