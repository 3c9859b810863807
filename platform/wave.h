// Sound as samples: decoded from a file's bytes, or made up. For this folder only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace platform {

struct Wave {
    int rate = 22050;
    int channels = 1;  // one or two, interleaved
    std::vector<std::int16_t> samples;

    Ticks duration() const { return std::ssize(samples) / channels * 1000 / rate; }
};

// A wave that is decoded a block at a time, so that a song is never held whole.
class WaveReader {
public:
    // Nothing when the wave cannot be played.
    static std::unique_ptr<WaveReader> open(std::u16string_view path);
    static std::unique_ptr<WaveReader> open(Bytes file);
    ~WaveReader();
    WaveReader(const WaveReader&) = delete;
    WaveReader& operator=(const WaveReader&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }  // one or two, interleaved
    // These two read the wave through, for what its header cannot be trusted to tell, and then rewind it.
    std::int64_t frames();
    Ticks duration() { return frames() * 1000 / rate_; }
    // Whether any sample is other than silence. It reads only as far as the first such sample.
    bool audible();

    // Fills `samples` from where the last read ended, with whole frames, and answers how many samples it
    // wrote. Fewer than fit means that the wave has ended.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct Decoder;

    static std::unique_ptr<WaveReader> start(std::unique_ptr<Decoder> decoder);
    explicit WaveReader(std::unique_ptr<Decoder> decoder);
    // Reads on until `stop` is true of a block or the wave ends. Answers how many frames it read.
    std::int64_t readThrough(const std::function<bool(std::span<const std::int16_t>)>& stop);

    std::unique_ptr<Decoder> decoder_;
    int rate_;
    int channels_;
    std::int64_t position_ = 0;  // in frames
    std::optional<std::int64_t> frames_;
};

// Without samples when the bytes cannot be played.
Wave decodeWave(std::span<const std::uint8_t> file);

Wave systemWave(SystemSound sound);

}  // namespace platform
