/*
 * Checks what is heard, and for how long the caller waits, by playing waves made in memory. What
 * depends on the audio driver runs in a child process: the test starts itself again with a folder
 * as argument, the child plays with its own environment variables, and the parent judges the
 * outcome. In the first test OpenAL Soft writes its output to a wave file, which is split into
 * stretches by sign. The last two read the test clock instead, so lengths can be compared exactly.
 */
#include "platform/sound.h"

#include <gmock/gmock.h>

#include <QDataStream>

#include "platform/qt_bridge.h"
#include "platform/steering.h"
#include "platform/unicode.h"
#include "platform/wave.h"
#include "tests/platform/child_process.h"
#include "tests/support/temp_folder.h"

namespace tessa::test {
namespace {

using namespace platform;

constexpr int kRate = 22050;

// A wave file that holds one level throughout, so that it is known by its sign in a recording.
Bytes steadyWave(int milliseconds, qint16 level) {
    const int samples = kRate * milliseconds / 1000;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw, because the stream operator for a C string would put a length before the text.
    out.writeRawData("RIFF", 4);
    // The size field counts what follows it: the 44 bytes of header less the first 8, and two
    // bytes for each sample.
    out << 36 + samples * 2;
    out.writeRawData("WAVEfmt ", 8);
    out << 16 << qint16{1} << qint16{1} << kRate << kRate * 2 << qint16{2} << qint16{16};
    out.writeRawData("data", 4);
    out << samples * 2;
    for (int i = 0; i < samples; ++i) out << level;
    return {file.begin(), file.end()};
}

struct Stretch {
    int sign = 0;
    Ticks length = 0;
};

// The recording as stretches of one sign, without the moments in which one fades into the next.
std::vector<Stretch> stretchesOf(const Wave& wave) {
    std::vector<Stretch> stretches;
    for (const std::int16_t sample : wave.samples) {
        const int sign = sample > 1000 ? 1 : sample < -1000 ? -1 : 0;
        // Silence makes a stretch too, so a gap inside a wave splits it in two. They are not
        // joined again below, and the list then has one stretch too many.
        if (stretches.empty() || stretches.back().sign != sign) stretches.push_back({sign});
        ++stretches.back().length;
    }
    // Samples of all channels were counted: 4800 of them in stereo at 48000 Hz are 4800 * 1000 / 2
    // / 48000 = 50 ms.
    for (Stretch& stretch : stretches) stretch.length = stretch.length * 1000 / wave.channels / wave.rate;
    std::erase_if(stretches, [](Stretch stretch) { return stretch.sign == 0 || stretch.length < 5; });
    return stretches;
}

// The first wave is longer than what the device is given ahead, so it is fed while the thread sleeps.
TEST(Sound, PlaysAndLoopsWithoutAGapWhileTheThreadIsBlockedUntilAnotherReplacesIt) {
    if (const std::u16string folder = fromQt(childArgument()); !folder.empty()) {
        // The driver is picked when OpenAL starts, so the variables have to be set before the
        // first sound.
        qputenv("ALSOFT_DRIVERS", "wave");
        qputenv("ALSOFT_CONF", toUtf8(folder + u"conf").c_str());
        playSoundFile(folder + u"low.wav", Playback::ToItsEnd);
        platform::sleep(300);
        playSoundFile(folder + u"high.wav", Playback::Looped);
        platform::sleep(600);
        playSoundData(steadyWave(50, -9000));
        platform::sleep(600);
        return;
    }
    const TempFolder folder;
    folder.write(u"conf", "[general]\nsample-type=int16\n[wave]\nfile=" + toUtf8(folder.path(u"heard.wav")));
    folder.write(u"low.wav", steadyWave(2500, -9000));
    folder.write(u"high.wav", steadyWave(20, 9000));
    // The child appends file names straight to this path, so it has to end in a separator.
    ASSERT_TRUE(runInChild(toQt(folder.path())).passed);

    using namespace testing;
    // The 20 ms wave must be heard for 100 ms or more in one piece, which takes five passes
    // without a gap. The last wave is 50 ms long and must not repeat.
    EXPECT_THAT(stretchesOf(decodeWave(readFile(folder.path(u"heard.wav")))),
                ElementsAre(FieldsAre(-1, Ge(2450)), FieldsAre(1, Ge(100)), FieldsAre(-1, Le(70))));
}

TEST(Sound, WithoutADeviceItNeitherWaitsNorComplains) {
    if (const std::u16string folder = fromQt(childArgument()); !folder.empty()) {
        qputenv("ALSOFT_DRIVERS", "alsa");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
        steering::useTestClock();
        const Ticks start = ticks();
        playSystemSound(SystemSound::Information);
        playSoundFile(folder + u"long.wav", Playback::ToItsEnd);
        // Waiting for the file would have moved the clock by 1000.
        EXPECT_EQ(ticks(), start);
        return;
    }
    const TempFolder folder;
    folder.write(u"long.wav", steadyWave(1000, 9000));
    const ChildResult child = runInChild(toQt(folder.path()));
    EXPECT_TRUE(child.passed);
    EXPECT_EQ(child.errorOutput, "");
}

TEST(Sound, IsWaitedForAsLongAsThereIsSomethingToPlay) {
    const TempFolder folder;
    Bytes cut = steadyWave(2000, 1);
    // The header still promises two seconds, but 44100 bytes of samples remain, which is one
    // second. The wait has to follow the data that is there.
    cut.resize(44 + kRate * 2);
    const std::pair<std::u16string, Ticks> cases[] = {{folder.write(u"whole", steadyWave(2000, 1)), 2000},
                                                      {folder.write(u"cut", cut), 1000},
                                                      {folder.write(u"text", "RIFF and no more"), 0},
                                                      {folder.write(u"empty"), 0},
                                                      {folder.path(u"missing"), 0}};
    steering::useTestClock();
    for (const auto& [path, length] : cases) {
        const Ticks start = ticks();
        playSoundFile(path, Playback::ToItsEnd);
        EXPECT_EQ(ticks() - start, length) << toUtf8(path);
    }
}

}  // namespace
}  // namespace tessa::test
