/*
 * Drives the scene music and effect sounds and compares the recorded list of played sounds with an
 * exact sequence. The tests steer chance by queueing random fractions, and the scene calls share a
 * last piece number and a current scene, so their order decides what is heard. The fixture is
 * expected to give each test a fresh sound list.
 */
#include "core/music.h"

#include <set>

#include "core/app_state.h"
#include "core/paths.h"
#include "core/settings.h"
#include "platform/steering.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::Playback;
using platform::steering::playedSounds;
using platform::steering::queueRandomFractions;
using testing::ElementsAre;

using Music = test::ProgramTest;

// The empty third field means that the sound came from a file; a built-in effect carries its bytes
// there.
auto sound(const std::u16string& name, Playback playback) {
    return testing::FieldsAre(gstrAppFolder + u"sound/" + name, playback, testing::IsEmpty());
}

TEST_F(Music, ASceneGoesOnUntilAnotherAndNeverRepeatsTheLastNumber) {
    // Titles have five pieces, so 0.5 picks number 3. After the stop 0.5 picks 3 again and is
    // thrown away, and 0.99 gives 5. Of the six end pieces 0.7 gives 5, the last number still, so
    // 0.0 is drawn and gives 1.
    queueRandomFractions({0.5F, 0.5F, 0.99F, 0.7F, 0.0F});
    PlaySceneMusic(Scene::Title);
    PlaySceneMusic(Scene::Title);
    StopMusic();
    PlaySceneMusic();
    PlaySceneMusic(Scene::End);
    PlaySceneMusic(Scene::None);

    EXPECT_THAT(playedSounds(),
                ElementsAre(sound(u"title03.wav", Playback::Looped), sound(u"null.wav", Playback::Once),
                            sound(u"title05.wav", Playback::Looped), sound(u"end01.wav", Playback::Looped)));
}

TEST_F(Music, EveryPieceGetsItsTurn) {
    for (int round = 0; round < 200; ++round) {
        // The scene must change at each call, since a repeated scene goes on with its piece and
        // starts none.
        for (const Scene scene : {Scene::Title, Scene::Play, Scene::End}) PlaySceneMusic(scene);
    }
    std::set<std::u16string> pieces;
    for (const auto& played : playedSounds()) pieces.insert(FileNameOfPath(played.path));

    EXPECT_EQ(pieces.size(), 5U + 8U + 6U);
    EXPECT_THAT(pieces, testing::IsSupersetOf({u"title05.wav", u"play08.wav", u"end06.wav"}));
}

TEST_F(Music, EveryGameStartsWithTheStartSoundAndTheUsersOwnPiece) {
    writeSetting(setting::kSoundNew[1], gstrAppFolder + u"sound/Mine.wav");
    LoadSettings();
    playGameStart();
    playGameStart();

    const auto start = sound(u"start.wav", Playback::ToItsEnd);
    const auto own = sound(u"Mine.wav", Playback::Looped);
    EXPECT_THAT(playedSounds(), ElementsAre(start, own, start, own));
}

TEST_F(Music, WithTheSoundOffOnlyTheSilenceIsPlayed) {
    gblnSound = false;
    playGameStart();
    PlayEffectSound(Effect::InputError);
    StopMusic();

    EXPECT_THAT(playedSounds(), ElementsAre(sound(u"null.wav", Playback::Once)));
    // The request is still remembered, though nothing of it was heard.
    EXPECT_EQ(glngMusicRequest, Scene::Play);
}

TEST_F(Music, AnEffectKeepsTheScenesMusicAway) {
    PlaySceneMusic(Scene::Play);
    PlayEffectSound(Effect::KeyRefused);
    PlaySceneMusic(Scene::Play);

    ASSERT_EQ(playedSounds().size(), 2U);
    // Checked first, because two empty buffers would compare equal below.
    EXPECT_FALSE(playedSounds()[1].data.empty());
    EXPECT_TRUE(playedSounds()[1].data == platform::builtinData("KEIKOKU.wav"));
}

}  // namespace
}  // namespace tessa
