/*
 * Chooses the wave for a scene, a game's start or an effect and hands it to
 * platform::playSoundFile or playSoundData. glngMusicRequest holds the wanted scene and
 * glngMusicScene the one last begun; music starts only when they differ, so setting glngMusicScene
 * to None makes the same request start again.
 */
#include "core/music.h"

#include <string>

#include "core/app_state.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace tessa {
namespace {

using platform::Playback;

struct SceneMusic {
    std::u16string_view stem;
    int pieces;
};

// In the order of the scenes, like gstrUserSound.
constexpr std::array<SceneMusic, 3> kSceneMusic{{{u"title", 5}, {u"play", 8}, {u"end", 6}}};

// `name` carries its own ending, or is a stem that drawPiece completes.
std::u16string soundPath(std::u16string_view name) {
    return (gstrAppFolder + u"sound/").append(name);
}

std::u16string drawPiece(const SceneMusic& music) {
    // The loop runs at least once and repeats until the number differs from the last one, whatever
    // scene that was drawn for. After title piece 3, the play scene can draw 5 but not 3. A scene
    // needs at least two pieces, or the loop might not end.
    const int previous = glngLastMusicPick;
    while (glngLastMusicPick == previous) glngLastMusicPick = 1 + platform::randomBelow(music.pieces);
    return soundPath(music.stem) + zeroPadded(glngLastMusicPick, 2) + u".wav";
}

}  // namespace

void PlaySceneMusic() {
    // With the sound off the request stays pending, so a later call with the sound on can begin
    // it.
    if (!gblnSound || glngMusicRequest == glngMusicScene) return;
    glngMusicScene = glngMusicRequest;
    if (glngMusicScene < Scene::Title || glngMusicScene > Scene::End) return;

    const int index = static_cast<int>(glngMusicScene) - static_cast<int>(Scene::Title);
    const std::u16string& own = gstrUserSound[index];
    platform::playSoundFile(own.empty() ? drawPiece(kSceneMusic[index]) : own, Playback::Looped);
}

void PlaySceneMusic(Scene scene) {
    glngMusicRequest = scene;
    PlaySceneMusic();
}

void StopMusic() {
    // The silent file takes the place of the looping music, whether or not gblnSound is set.
    platform::playSoundFile(soundPath(u"null.wav"), Playback::Once);
    glngMusicScene = Scene::None;
}

void playGameStart() {
    if (gblnSound) {
        platform::playSoundFile(soundPath(u"start.wav"), Playback::ToItsEnd);
        // Without this, a new game would find the play scene already marked as playing and start
        // no music.
        glngMusicScene = Scene::None;
    }
    PlaySceneMusic(Scene::Play);
}

void PlayEffectSound(Effect effect) {
    if (!gblnSound) return;
    // The enumerator's number is the index, so Effect and gstrEffectNames must keep the same
    // order: NextRow is 1 and gives "YOKO.wav".
    gbytEffectWave = platform::builtinData(std::string(gstrEffectNames[static_cast<int>(effect)]) + ".wav");
    platform::playSoundData(gbytEffectWave);
}

}  // namespace tessa
