#include "platform/sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include <QCoreApplication>

#include "platform/files.h"
#include "platform/steered.h"
#include "platform/wave.h"

namespace platform {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries complain on the terminal when there is no device, which is no fault here.
void hushSoundLibraries() {
    for (const char* level : {"ALSOFT_LOGLEVEL", "PIPEWIRE_DEBUG"})
        if (!qEnvironmentVariableIsSet(level)) qputenv(level, "0");

    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

// The sound device, which mixes its voices on a thread of its own. The main voice is fed a few blocks ahead
// of what it plays, so that a song costs only those blocks; the signals are short enough to hand over whole.
class Device {
public:
    Device()
        : device_(alcOpenDevice(nullptr)),
          context_(device_ ? alcCreateContext(device_, kContextAttributes.data()) : nullptr) {
        if (!context_) return;
        alcMakeContextCurrent(context_);
        alGenSources(1, &mainSource_);
        alGenSources(1, &signalSource_);
        alGenBuffers(kBlocks, blocks_.data());
        alGenBuffers(1, &signalBuffer_);
    }

    ~Device() {
        if (context_) {
            alDeleteSources(1, &mainSource_);
            alDeleteSources(1, &signalSource_);
            alDeleteBuffers(kBlocks, blocks_.data());
            alDeleteBuffers(1, &signalBuffer_);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Ends what the main voice was playing. Answers whether the new wave sounds.
    bool play(std::unique_ptr<WaveReader> wave, bool looped) {
        if (!context_) return false;
        alSourceStop(mainSource_);
        alSourcei(mainSource_, AL_BUFFER, 0);
        song_ = std::move(wave);
        looped_ = looped;
        if (!song_) return false;
        samples_.resize(static_cast<std::size_t>(song_->rate() / kBlocksASecond * song_->channels()));
        if (!std::ranges::all_of(blocks_, [this](ALuint block) { return fill(block); }) && !queued()) {
            song_.reset();
            return false;
        }
        alSourcePlay(mainSource_);
        return true;
    }

    void signal(const Wave& wave) {
        if (!context_) return;
        alSourceStop(signalSource_);
        alSourcei(signalSource_, AL_BUFFER, 0);
        alBufferData(signalBuffer_, formatOf(wave.channels), wave.samples.data(),
                     static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.rate);
        if (alGetError() != AL_NO_ERROR) return;
        alSourcei(signalSource_, AL_BUFFER, static_cast<ALint>(signalBuffer_));
        alSourcePlay(signalSource_);
    }

    // Refills the blocks that have been played. False once the song has ended and needs no more.
    bool feed() {
        if (!song_) return false;
        for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint block = 0;
            alSourceUnqueueBuffers(mainSource_, 1, &block);
            fill(block);
        }
        if (!queued()) {
            song_.reset();
            return false;
        }
        // A voice that has played all it had stops, also when the feeding fell behind on a busy machine.
        if (property(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(mainSource_);
        return true;
    }

    // Well within a block, so that a second of music is queued even on a busy machine.
    static constexpr Ticks kFeedInterval = 100;

private:
    static constexpr int kBlocks = 4;
    static constexpr int kBlocksASecond = 4;
    // The music's own rate, at which the device mixes half as much as at its usual 44.1 kHz. Each of the 256
    // voices that a context prepares has room for effect sends, which nothing here uses: a megabyte in all.
    static constexpr int kMixingRate = 24000;
    static constexpr std::array<ALCint, 7> kContextAttributes{
        ALC_FREQUENCY, kMixingRate, ALC_STEREO_SOURCES, 2, ALC_MAX_AUXILIARY_SENDS, 0, 0};

    static ALenum formatOf(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

    int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(mainSource_, name, &value);
        return value;
    }
    bool queued() const { return property(AL_BUFFERS_QUEUED) > 0; }

    // Queues the next stretch of the song, from its start again at its end when it loops.
    bool fill(ALuint block) {
        std::size_t filled = song_->read(samples_);
        while (looped_ && filled < samples_.size()) {
            song_->rewind();
            const std::size_t more = song_->read(std::span(samples_).subspan(filled));
            if (more == 0) break;  // a file that has become unreadable
            filled += more;
        }
        if (filled == 0) return false;
        alBufferData(block, formatOf(song_->channels()), samples_.data(),
                     static_cast<ALsizei>(filled * sizeof(std::int16_t)), song_->rate());
        if (alGetError() != AL_NO_ERROR) return false;
        alSourceQueueBuffers(mainSource_, 1, &block);
        return true;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint mainSource_ = 0;
    ALuint signalSource_ = 0;
    std::array<ALuint, kBlocks> blocks_{};
    ALuint signalBuffer_ = 0;

    std::unique_ptr<WaveReader> song_;
    bool looped_ = false;
    std::vector<std::int16_t> samples_;
};

// Opens the device, prepares each wave in turn and feeds the song, all on one worker thread, so the windows
// wait for none of it.
class Player {
public:
    Player() : worker_([this] { work(); }) { hushSoundLibraries(); }

    ~Player() {
        {
            const std::scoped_lock lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }

    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Answers how long the wave will sound, where that is `wanted`.
    std::future<Ticks> play(std::function<std::unique_ptr<WaveReader>()> prepare, bool looped, bool wanted) {
        return post([=, this] {
            auto wave = prepare();
            // Music is stopped by playing silence, for which no device is set to work.
            if (!device_ && wave && wave->audible()) device_.emplace();
            if (!device_) return Ticks{0};
            const Ticks duration = wanted && wave ? wave->duration() : 0;
            feeding_ = true;
            return device_->play(std::move(wave), looped) ? duration : 0;
        });
    }

    void signal(SystemSound sound) {
        post([=, this] {
            if (!device_) device_.emplace();
            device_->signal(systemWave(sound));
            return Ticks{0};
        });
    }

private:
    std::future<Ticks> post(std::function<Ticks()> job) {
        std::packaged_task<Ticks()> task(std::move(job));
        std::future<Ticks> result = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(task));
        }
        wake_.notify_one();
        return result;
    }

    // Ends when it is told to and has done every job it was given.
    void work() {
        std::unique_lock lock(mutex_);
        while (!quitting_ || !jobs_.empty()) {
            if (!jobs_.empty()) {
                std::packaged_task<Ticks()> job = std::move(jobs_.front());
                jobs_.pop_front();
                lock.unlock();
                job();
                lock.lock();
                continue;
            }
            const auto woken = [this] { return quitting_ || !jobs_.empty(); };
            if (!feeding_) {
                wake_.wait(lock, woken);
                continue;
            }
            lock.unlock();
            feeding_ = device_->feed();
            lock.lock();
            wake_.wait_for(lock, std::chrono::milliseconds(Device::kFeedInterval), woken);
        }
    }

    std::optional<Device> device_;
    bool feeding_ = false;  // only the worker touches the device and this

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Ticks()>> jobs_;
    bool quitting_ = false;
    std::thread worker_;  // last, so that it starts when everything it uses is there
};

Player& player() {
    static std::optional<Player> instance;
    if (!instance) {
        instance.emplace();
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace

void playSoundFile(std::u16string_view path, Playback playback) {
    const std::u16string file(path);
    if (steered().recording) return steered().sounds.push_back({file, playback});

    auto duration = player().play([file] { return WaveReader::open(file); }, playback == Playback::Looped,
                                  playback == Playback::ToItsEnd);
    if (playback != Playback::ToItsEnd) return;
    present();
    sleep(duration.get());
}

void playSoundData(std::span<const std::uint8_t> wave) {
    Bytes bytes(wave.begin(), wave.end());
    if (steered().recording) return steered().sounds.push_back({{}, Playback::Once, bytes});
    player().play([bytes = std::move(bytes)] { return WaveReader::open(bytes); }, false, false);
}

void playSystemSound(SystemSound sound) {
    if (steered().recording) return steered().systemSounds.push_back(sound);
    player().signal(sound);
}

}  // namespace platform
