// Sound, one wave at a time: a new one replaces the one that plays, and it goes on while the interface thread
// is blocked. A missing or unplayable wave, or a machine without a sound device, gives silence.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class Playback {
    Once,
    Looped,
    ToItsEnd,  // a blocking wait
};

void playSoundFile(std::u16string_view path, Playback playback);
// Plays a wave file's bytes once.
void playSoundData(std::span<const std::uint8_t> wave);

enum class SystemSound { Critical, Question, Exclamation, Information };

// A short signal that sounds beside the wave that plays.
void playSystemSound(SystemSound sound);

}  // namespace platform
