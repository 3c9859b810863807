#include "platform/wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace platform {

namespace {

constexpr sf_count_t kFramesAtOnce = 4096;
constexpr std::size_t kMostSamples = std::size_t{1} << 28;
constexpr float kFullScale = 32767;

// Lets the decoder read bytes in memory as a file.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return of(self).position = base + std::clamp(offset, -base, length(self) - base);
    }

    static sf_count_t read(void* to, sf_count_t wanted, void* self) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, length(self) - tell(self));
        std::copy_n(of(self).bytes.begin() + tell(self), count, static_cast<std::uint8_t*>(to));
        of(self).position += count;
        return count;
    }
};

std::int16_t toSample(float level) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(level, -1.0F, 1.0F) * kFullScale));
}

// In hertz, struck one after the other.
std::vector<double> notesOf(SystemSound sound) {
    switch (sound) {
        case SystemSound::Critical: return {330, 220};
        case SystemSound::Question: return {587, 784};
        case SystemSound::Exclamation: return {659, 659};
        case SystemSound::Information: return {880};
    }
    return {};
}

}  // namespace

Wave decodeWave(std::span<const std::uint8_t> file) {
    MemoryFile memory{file};
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder(
        sf_open_virtual(&access, SFM_READ, &format, &memory), sf_close);
    if (!decoder || format.samplerate <= 0) return {};

    Wave wave{format.samplerate, std::min(format.channels, 2)};
    // A header can promise any length, but no more than this is believed of it.
    const sf_count_t likelyFrames = std::clamp<sf_count_t>(format.frames, 0, std::ssize(file));
    wave.samples.reserve(static_cast<std::size_t>(likelyFrames * wave.channels));
    std::vector<float> block(static_cast<std::size_t>(kFramesAtOnce * format.channels));
    while (wave.samples.size() < kMostSamples) {
        const sf_count_t frames = sf_readf_float(decoder.get(), block.data(), kFramesAtOnce);
        if (frames <= 0) break;
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            std::transform(block.data() + frame * format.channels,
                           block.data() + frame * format.channels + wave.channels,
                           std::back_inserter(wave.samples), toSample);
        }
    }
    return wave;
}

Wave systemWave(SystemSound sound) {
    constexpr double kNoteSeconds = 0.14;
    constexpr double kAttackSeconds = 0.004;
    constexpr double kLoudness = 0.25;

    Wave wave;
    for (const double pitch : notesOf(sound)) {
        for (double time = 0; time < kNoteSeconds; time += 1.0 / wave.rate) {
            const double envelope =
                std::min(time / kAttackSeconds, 1.0) * std::pow(1 - time / kNoteSeconds, 2);
            const double level = kLoudness * envelope * std::sin(2 * std::numbers::pi * pitch * time);
            wave.samples.push_back(toSample(static_cast<float>(level)));
        }
    }
    return wave;
}

}  // namespace platform
