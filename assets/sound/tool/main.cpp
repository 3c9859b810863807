// synthesise SCORE WAVE: plays a score into a 16-bit stereo wave file.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "assets/sound/tool/mixer.h"

namespace tessa {
namespace {

// The lowest byte goes first. A negative value comes out in two's complement, as 16-bit samples
// need: -1 in two bytes is FF FF.
std::string littleEndian(long value, int size) {
    std::string bytes;
    for (int at = 0; at < size; ++at) bytes += static_cast<char>(value >> 8 * at);
    return bytes;
}

// The size counts the content without the eight bytes of name and size. Contents here have an even
// length, so the padding byte that the format asks for after odd ones does not arise.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(std::ssize(content), 4) + content;
}

std::string waveFile(const Stereo& sound) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 2;
    constexpr int kFrameBytes = 2 * kChannels;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * kFrameBytes, 4) +
                               littleEndian(kFrameBytes, 2) + littleEndian(16, 2);
    std::string data;
    for (std::size_t at = 0; at < sound[0].size(); ++at) {
        // Left and right alternate sample by sample, so both sides must be equally long. The
        // factor fits 16 bits as long as samples stay within -1 to 1.
        for (const Samples& side : sound) data += littleEndian(std::lround(side[at] * 32767), 2);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void synthesise(const std::filesystem::path& scorePath, const std::filesystem::path& wavePath) {
    std::ifstream text(scorePath);
    if (!text) throw std::runtime_error("cannot be read");
    // The sound is finished before the output is opened, so a faulty score leaves an existing wave
    // file untouched.
    const std::string wave = waveFile(perform(readScore(text)));

    // A bare file name has no parent folder to create; making the path absolute first gives it
    // one.
    std::filesystem::create_directories(std::filesystem::absolute(wavePath).parent_path());
    std::ofstream file(wavePath, std::ios::binary);
    // The flush brings a failed write to light before the stream is tested.
    if (!(file << wave << std::flush)) throw std::runtime_error("cannot write " + wavePath.string());
}

}  // namespace
}  // namespace tessa

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synthesise SCORE WAVE\n";
        return 2;
    }
    try {
        tessa::synthesise(argv[1], argv[2]);
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
