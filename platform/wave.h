// Sound as samples: decoded from a file's bytes, or made up. For this folder only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/clock.h"
#include "platform/sound.h"

namespace platform {

struct Wave {
    int rate = 22050;
    int channels = 1;  // one or two, interleaved
    std::vector<std::int16_t> samples;

    Ticks duration() const { return std::ssize(samples) / channels * 1000 / rate; }
};

// Without samples when the bytes cannot be played.
Wave decodeWave(std::span<const std::uint8_t> file);

Wave systemWave(SystemSound sound);

}  // namespace platform
