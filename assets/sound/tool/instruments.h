// The instruments, each a sum of sine waves that fade at their own pace.
#pragma once

#include <string_view>
#include <vector>

namespace tessa {

constexpr int kSampleRate = 24000;

using Samples = std::vector<float>;

struct Instrument;

// Throws std::runtime_error when there is none.
const Instrument& instrumentNamed(std::string_view name);

// One note, held for `seconds` and then left to die away.
Samples playNote(const Instrument& instrument, int pitch, double seconds);

}  // namespace tessa
