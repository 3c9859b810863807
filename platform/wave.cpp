/*
 * Decodes sound through libsndfile, which reads its input by way of callbacks on Input, from
 * memory or from an open file. Both ways of opening fill a Decoder and meet in start(), which
 * checks the format before a WaveReader exists. Reading then goes block by block as floats, keeps
 * at most two channels and turns them into 16-bit samples. The reader has a single position,
 * shared by read(), rewind() and the methods that read the wave through. The short system signals
 * are computed instead, from a list of pitches.
 */
#include "platform/wave.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/descriptor.h"
#include "platform/unicode.h"

namespace platform {

namespace {

constexpr sf_count_t kFramesAtOnce = 4096;
// A wave is taken to end here even if its file goes on. This bounds what decodeWave() allocates to
// 512 MiB of samples.
constexpr std::int64_t kMostSamples = std::int64_t{1} << 28;
constexpr float kFullScale = 32767;

// What the decoder reads as a file: bytes in memory, or an open file a block at a time.
struct Input {
    Bytes bytes;
    std::unique_ptr<Descriptor> file;
    sf_count_t size = 0;
    sf_count_t position = 0;

    // The library hands back the pointer given to sf_open_virtual() as untyped memory, so it must
    // be the address of an Input.
    static Input& of(void* self) { return *static_cast<Input*>(self); }
    static sf_count_t length(void* self) { return of(self).size; }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        // The result stays between 0 and the size, which read() relies on: at position 90 of 100,
        // an offset of 20 from there is cut to 10.
        return of(self).position = base + std::clamp(offset, -base, length(self) - base);
    }

    static sf_count_t read(void* to, sf_count_t wanted, void* self) {
        Input& input = of(self);
        sf_count_t count = std::clamp<sf_count_t>(wanted, 0, input.size - input.position);
        if (input.file) {
            count = TEMP_FAILURE_RETRY(::pread(input.file->get(), to, static_cast<std::size_t>(count),
                                               static_cast<off_t>(input.position)));
            // To the decoder, a failed read looks like the end of the data.
            if (count < 0) return 0;
        } else {
            std::copy_n(input.bytes.begin() + input.position, count, static_cast<std::uint8_t*>(to));
        }
        input.position += count;
        return count;
    }
};

std::int16_t toSample(float level) {
    // Decoded levels may exceed full scale and would overflow without the clamp. The range is
    // symmetric, so -1 becomes -32767.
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

// The library keeps the address of `input`, so a Decoder stays in one place on the heap while its
// ownership passes on. `file` is declared after `input` and is therefore closed before the input
// it reads from is destroyed.
struct WaveReader::Decoder {
    Input input;
    SF_INFO format{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
    std::vector<float> block;
};

std::unique_ptr<WaveReader> WaveReader::open(std::u16string_view path) {
    // c_str() would end at the null character and a different file would be opened.
    if (path.find(u'\0') != std::u16string_view::npos) return nullptr;
    auto decoder = std::make_unique<Decoder>();
    // Opening a pipe would otherwise wait for a writer.
    decoder->input.file =
        std::make_unique<Descriptor>(::open(toFileName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // Only a regular file has a size to rely on and can be read at any position.
    if (!decoder->input.file->valid() || ::fstat(decoder->input.file->get(), &status) != 0 ||
        !S_ISREG(status.st_mode))
        return nullptr;
    decoder->input.size = status.st_size;
    return start(std::move(decoder));
}

std::unique_ptr<WaveReader> WaveReader::open(Bytes file) {
    auto decoder = std::make_unique<Decoder>();
    // The size is taken before the move empties `file`.
    decoder->input.size = std::ssize(file);
    decoder->input.bytes = std::move(file);
    return start(std::move(decoder));
}

std::unique_ptr<WaveReader> WaveReader::start(std::unique_ptr<Decoder> decoder) {
    SF_VIRTUAL_IO access{Input::length, Input::seek, Input::read, nullptr, Input::tell};
    decoder->file.reset(sf_open_virtual(&access, SFM_READ, &decoder->format, &decoder->input));
    if (!decoder->file || decoder->format.samplerate <= 0 || decoder->format.channels <= 0) return nullptr;
    // Room for all channels of the file, not just those kept, since the library writes whole
    // frames: six channels need 4096 * 6 floats.
    decoder->block.resize(static_cast<std::size_t>(kFramesAtOnce * decoder->format.channels));
    return std::unique_ptr<WaveReader>(new WaveReader(std::move(decoder)));
}

// The parameter is empty once decoder_ has taken it, so the other members read from decoder_,
// which is declared first.
WaveReader::WaveReader(std::unique_ptr<Decoder> decoder)
    : decoder_(std::move(decoder)),
      rate_(decoder_->format.samplerate),
      channels_(std::min(decoder_->format.channels, 2)) {}

WaveReader::~WaveReader() = default;

std::int64_t WaveReader::frames() {
    // A header can promise any length, and a cut file breaks the promise: the wave is as long as what it
    // holds.
    if (!frames_) frames_ = readThrough([](auto) { return false; });
    return *frames_;
}

bool WaveReader::audible() {
    bool found = false;
    readThrough([&found](std::span<const std::int16_t> block) {
        return found = std::ranges::any_of(block, [](std::int16_t sample) { return sample != 0; });
    });
    return found;
}

// The place reached by earlier reads is lost. The count includes the block at which `stop`
// answered true.
std::int64_t WaveReader::readThrough(const std::function<bool(std::span<const std::int16_t>)>& stop) {
    rewind();
    std::vector<std::int16_t> block(static_cast<std::size_t>(kFramesAtOnce * channels_));
    std::int64_t frames = 0;
    while (const std::size_t count = read(block)) {
        frames += static_cast<std::int64_t>(count) / channels_;
        if (stop(std::span(block).first(count))) break;
    }
    rewind();
    return frames;
}

std::size_t WaveReader::read(std::span<std::int16_t> samples) {
    const int stride = decoder_->format.channels;
    std::size_t written = 0;
    while (true) {
        // The smallest of the room left in whole frames, the frames left up to the limit, and one
        // block. For 10001 stereo samples it takes 4096 and then 904 frames, and 10000 samples are
        // written.
        const std::int64_t wanted =
            std::min<std::int64_t>({std::ssize(samples.subspan(written)) / channels_,
                                    kMostSamples / channels_ - position_, kFramesAtOnce});
        if (wanted <= 0) return written;
        const sf_count_t frames = sf_readf_float(decoder_->file.get(), decoder_->block.data(), wanted);
        if (frames <= 0) return written;
        for (sf_count_t frame = 0; frame < frames; ++frame) {
            const float* first = decoder_->block.data() + frame * stride;
            // Channels beyond the second are dropped, not mixed in.
            std::transform(first, first + channels_, samples.begin() + written, toSample);
            written += static_cast<std::size_t>(channels_);
        }
        position_ += frames;
    }
}

void WaveReader::rewind() {
    sf_seek(decoder_->file.get(), 0, SEEK_SET);
    position_ = 0;
}

Wave decodeWave(std::span<const std::uint8_t> file) {
    const auto reader = WaveReader::open(Bytes(file.begin(), file.end()));
    if (!reader) return {};
    Wave wave{reader->rate(), reader->channels()};
    // frames() has counted what can really be decoded and has rewound, so the read below starts at
    // the beginning and fills the buffer exactly.
    wave.samples.resize(static_cast<std::size_t>(reader->frames() * reader->channels()));
    reader->read(wave.samples);
    return wave;
}

Wave systemWave(SystemSound sound) {
    constexpr double kNoteSeconds = 0.14;
    constexpr double kAttackSeconds = 0.004;
    constexpr double kLoudness = 0.25;

    Wave wave;
    for (const double pitch : notesOf(sound)) {
        for (double time = 0; time < kNoteSeconds; time += 1.0 / wave.rate) {
            // The level rises from zero within 4 ms and falls back towards zero by the end of the
            // note, so notes start and join without a click. Halfway through, the envelope is 1 *
            // 0.5 * 0.5 = 0.25.
            const double envelope =
                std::min(time / kAttackSeconds, 1.0) * std::pow(1 - time / kNoteSeconds, 2);
            const double level = kLoudness * envelope * std::sin(2 * std::numbers::pi * pitch * time);
            wave.samples.push_back(toSample(static_cast<float>(level)));
        }
    }
    return wave;
}

}  // namespace platform
