/*
 * Reads the delivered sound files and judges them by their samples: length, loudness, silence at
 * the end and, for music that loops, the join. Wave parses a file once in its constructor, and the
 * helpers below work on its samples. These are interleaved, left and right in turn, which is why
 * lengths are halved and neighbours are taken two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <QFile>
#include <QHash>
#include <QtEndian>

namespace tessa {
namespace {

// A 16-bit stereo wave with a plain header.
struct Wave {
    // Throws when the file cannot be read, is too short or is no RIFF file, which ends the running
    // test as a failure.
    explicit Wave(const QString& path) {
        constexpr int kHeaderBytes = 44;
        QFile file(path);
        const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.size() <= kHeaderBytes || !bytes.startsWith("RIFF")) throw std::runtime_error("no wave");
        // The data length at offset 40 must cover all the rest of the file, so nothing may follow
        // the samples.
        EXPECT_EQ(qFromLittleEndian<qint32>(bytes.data() + 40), bytes.size() - kHeaderBytes);
        rate = qFromLittleEndian<qint32>(bytes.data() + 24);
        // Two bytes make one sample. The vector must have its size before the conversion writes
        // into it.
        samples.resize((bytes.size() - kHeaderBytes) / 2);
        qFromLittleEndian<qint16>(bytes.data() + kHeaderBytes, std::ssize(samples), samples.data());
    }

    double seconds() const { return static_cast<double>(samples.size()) / 2 / rate; }
    int peak() const {
        int largest = 0;
        // Widened to int first, so that -32768 has a positive counterpart.
        for (const int sample : samples) largest = std::max(largest, std::abs(sample));
        return largest;
    }
    // How sharply a channel bends at a sample. Before the first sample comes the last.
    int bendAt(int index) const {
        // The second difference within one channel: 10, 20, 30 gives 0, and 10, 20, 10 gives 20.
        // Adding the size once wraps negative positions, so index - 2 must not go below minus the
        // number of samples.
        const auto at = [&](int i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
        return std::abs(at(index - 2) - 2 * at(index) + at(index + 2));
    }

    int rate = 0;
    std::vector<qint16> samples;
};

const QString kSoundFolder = TESSA_PROGRAM_DIR "/sound/";

void expectAudibleAndUnclipped(const Wave& wave) {
    // Full scale is 32767, so the upper limit keeps some headroom.
    const int peak = wave.peak();
    EXPECT_GT(peak, 5000);
    EXPECT_LT(peak, 30000);
}

// The join of the loop is no sharper than the sound that leads up to it.
void expectSeamless(const Wave& wave) {
    int before = 0;
    // Takes the 998 samples up to the last one whose neighbours still lie before the join.
    for (int index = -1000; index < -2; ++index) before = std::max(before, wave.bendAt(index));
    // These four, two in each channel, have a neighbour across the join. A bend of 100 before it
    // allows 154, and the 4 leaves room where the end is almost silent.
    for (int index = -2; index < 2; ++index) EXPECT_LE(wave.bendAt(index), before * 3 / 2 + 4);
}

TEST(Sound, EveryPieceIsDifferentAndLoopsWithoutAClick) {
    const struct {
        const char* scene;
        int pieces;
        double shortest;
    } scenes[] = {{"title", 5, 20}, {"play", 8, 20}, {"end", 6, 10}};
    std::set<std::size_t> fingerprints;
    for (const auto& [scene, pieces, shortest] : scenes) {
        for (int number = 1; number <= pieces; ++number) {
            // Padded to two digits, as in title01.wav.
            const QString name = QString("%1%2.wav").arg(scene).arg(number, 2, 10, QChar('0'));
            SCOPED_TRACE(name.toStdString());
            const Wave wave(kSoundFolder + name);
            EXPECT_GE(wave.seconds(), shortest);
            // Only the samples are hashed, two bytes each. A hash met before means that a piece is
            // there twice.
            EXPECT_TRUE(fingerprints.insert(qHashBits(wave.samples.data(), 2 * wave.samples.size())).second);
            expectAudibleAndUnclipped(wave);
            expectSeamless(wave);
        }
    }
}

TEST(Sound, TheStartSoundAndTheEffectsAreShortAndEndInSilence) {
    // Each with a length in seconds that it must stay below.
    const std::pair<QString, double> sounds[] = {{kSoundFolder + "start.wav", 1},
                                                 {":/KANSEI.wav", 2},
                                                 {":/KEIKOKU.wav", 1},
                                                 {":/RESTORE.wav", 1},
                                                 {":/START.wav", 1},
                                                 {":/STORE.wav", 1},
                                                 {":/TATE.wav", 1},
                                                 {":/YOKO.wav", 1}};
    for (const auto& [path, longest] : sounds) {
        SCOPED_TRACE(path.toStdString());
        const Wave wave(path);
        EXPECT_LT(wave.seconds(), longest);
        EXPECT_EQ(wave.samples.back(), 0);
        expectAudibleAndUnclipped(wave);
    }
    // This one is silent throughout, so it cannot stand in the list above, which demands a peak.
    EXPECT_EQ(Wave(kSoundFolder + "null.wav").peak(), 0);
}

}  // namespace
}  // namespace tessa
