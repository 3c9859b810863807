#include "platform/sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <future>

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/files.h"
#include "platform/steered.h"
#include "platform/wave.h"

namespace platform {

namespace {

enum class Voice { Main, Signal };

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

// The sound device, which mixes its voices on a thread of its own.
class Device {
public:
    Device()
        : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
        if (!context_) return;
        alcMakeContextCurrent(context_);
        alGenSources(kVoices, sources_.data());
        alGenBuffers(kVoices, buffers_.data());
    }

    ~Device() {
        if (context_) {
            alDeleteSources(kVoices, sources_.data());
            alDeleteBuffers(kVoices, buffers_.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Ends what the voice was playing. Answers how long the wave will sound.
    Ticks play(Voice voice, const Wave& wave, bool looped) {
        if (!context_) return 0;
        const ALuint source = sources_[static_cast<std::size_t>(voice)];
        const ALuint buffer = buffers_[static_cast<std::size_t>(voice)];
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        if (wave.samples.empty()) return 0;

        alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                     static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.rate);
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, looped);
        alSourcePlay(source);
        return wave.duration();
    }

private:
    static constexpr int kVoices = 2;

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<ALuint, kVoices> sources_{};
    std::array<ALuint, kVoices> buffers_{};
};

// Opens the device and prepares each wave in turn on one worker thread, so the windows wait for neither.
class Player {
public:
    Player() {
        hushSoundLibraries();
        worker_.setMaxThreadCount(1);
    }

    std::future<Ticks> play(Voice voice, std::function<Wave()> prepare, bool looped) {
        const auto task = std::make_shared<std::packaged_task<Ticks()>>([=, this] {
            const Wave wave = prepare();
            // Music is stopped by playing silence, for which no device is set to work.
            const bool audible = std::ranges::any_of(wave.samples, [](auto sample) { return sample != 0; });
            if (!device_ && audible) device_.emplace();
            return device_ ? device_->play(voice, wave, looped) : 0;
        });
        std::future<Ticks> duration = task->get_future();
        worker_.start([task] { (*task)(); });
        return duration;
    }

private:
    std::optional<Device> device_;
    QThreadPool worker_;  // last, so that it has finished before the device closes
};

Player& player() {
    static std::optional<Player> instance;
    if (!instance) {
        instance.emplace();
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

Wave loadWave(const std::u16string& path) {
    try {
        return decodeWave(readFile(path));
    } catch (const FileError&) {
        return {};
    }
}

}  // namespace

void playSoundFile(std::u16string_view path, Playback playback) {
    const std::u16string file(path);
    if (steered().recording) return steered().sounds.push_back({file, playback});

    auto duration = player().play(
        Voice::Main, [file] { return loadWave(file); }, playback == Playback::Looped);
    if (playback != Playback::ToItsEnd) return;
    present();
    sleep(duration.get());
}

void playSoundData(std::span<const std::uint8_t> wave) {
    const Bytes bytes(wave.begin(), wave.end());
    if (steered().recording) return steered().sounds.push_back({{}, Playback::Once, bytes});
    player().play(
        Voice::Main, [bytes] { return decodeWave(bytes); }, false);
}

void playSystemSound(SystemSound sound) {
    if (steered().recording) return steered().systemSounds.push_back(sound);
    player().play(
        Voice::Signal, [sound] { return systemWave(sound); }, false);
}

}  // namespace platform
