// The music of the three scenes, the start sound, and the effect sounds.
#pragma once

#include <array>
#include <string_view>

#include "platform/files.h"

namespace tessa {

enum class Scene { None = 0, Title = 1, Play = 2, End = 3 };

inline Scene glngMusicScene = Scene::None;  // whose music plays
inline Scene glngMusicRequest = Scene::None;
inline int glngLastMusicPick = 0;  // the piece last drawn, in any scene

// Plays the music of glngMusicRequest, unless that plays already or the sound is off.
void PlaySceneMusic();
// Makes the request first.
void PlaySceneMusic(Scene scene);
void StopMusic();

// A game begins: the start sound, which is waited for, and then the play music afresh.
void playGameStart();

enum class Effect {
    Completed,
    NextRow,
    NextColumn,
    ToColumns,
    ToRows,
    InputError,
    Stored,
    Restored,
    KeyRefused,
    Started,
    Saved,
};

// The wave inside the program for each effect.
constexpr std::array<std::string_view, 11> gstrEffectNames{
    "KANSEI", "YOKO", "TATE", "STORE", "STORE", "KEIKOKU", "STORE", "RESTORE", "KEIKOKU", "START", "STORE"};

inline platform::Bytes gbytEffectWave;

// The effect replaces the music, which stays away until another scene is requested.
void PlayEffectSound(Effect effect);

}  // namespace tessa
