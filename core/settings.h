// Every setting with its type and default, the forms in which they are stored, and those kept as shared data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/puzzle_info.h"
#include "platform/geometry.h"

namespace tessa {

constexpr int kPlayerIconCount = 50;
constexpr int kLongestPlayerName = 16;

namespace setting {

// "True" and "False", or "1" and "0".
enum class Stored { AsWord, AsDigit };

struct FlagKey {
    std::string_view section;
    std::string_view name;
    bool fallback;
    Stored form = Stored::AsWord;
};

// A stored number outside least..most is as bad as one that is no number.
struct NumberKey {
    std::string_view section;
    std::string_view name;
    int fallback;
    int least;
    int most;
};

struct TextKey {
    std::string_view section;
    std::string_view name;
};

// The top left corner of a window.
struct PlaceKey {
    std::string_view section;
    std::string_view left = "Left";
    std::string_view top = "Top";
};

constexpr NumberKey kMenuCross2{"Menu", "Cross2", 0xC0C0C0, 0, 0xFFFFFF};  // the colour of the dotted lines
constexpr NumberKey kMenuFrame{"Menu", "Frame", 0, 0, 5};                  // theme + 1; 0 picks one at random
constexpr NumberKey kMenuMasu{"Menu", "Masu", 0, 0, 7};                    // the kind of the cell tiles
constexpr FlagKey kMenuMini{"Menu", "Mini", true};
constexpr FlagKey kMenuTool{"Menu", "Tool", true};          // the drawing toolbox
constexpr FlagKey kMenuToolBoxi{"Menu", "ToolBoxi", true};  // the play toolbar
constexpr FlagKey kMenuAuto{"Menu", "Auto", true, Stored::AsDigit};
constexpr FlagKey kMenuMove{"Menu", "Move", true, Stored::AsDigit};
constexpr FlagKey kMenuWallPaper{"Menu", "WallPaper", true, Stored::AsDigit};
constexpr TextKey kMenuPath{"Menu", "Path"};

constexpr FlagKey kSound{"Sound", "Sound", true};
constexpr std::array<TextKey, 5> kSoundNew{
    {{"SoundNew", "0"}, {"SoundNew", "1"}, {"SoundNew", "2"}, {"SoundNew", "3"}, {"SoundNew", "4"}}};

constexpr std::array<TextKey, kPlayerCount> kPlayerName{
    {{"Player", "Name0"}, {"Player", "Name1"}, {"Player", "Name2"}, {"Player", "Name3"}}};
constexpr std::array<NumberKey, kPlayerCount> kPlayerIcon{{{"Player", "Icon0", 0, 0, kPlayerIconCount - 1},
                                                           {"Player", "Icon1", 1, 0, kPlayerIconCount - 1},
                                                           {"Player", "Icon2", 2, 0, kPlayerIconCount - 1},
                                                           {"Player", "Icon3", 3, 0, kPlayerIconCount - 1}}};

constexpr TextKey kStarPrevName{"Star", "PrevName"};  // the name last entered after a solve
constexpr TextKey kStarMaker{"Star", "Maker"};        // the author last entered
constexpr TextKey kPuzzleSetName{"PuzzleSet", "Name"};

constexpr TextKey kFileMain{"File", "Main"};
constexpr TextKey kFileMouse{"File", "Mouse"};
constexpr TextKey kFileMouseSave{"File", "MouseSave"};
constexpr TextKey kFileMouseBmp{"File", "MouseBMP"};
constexpr TextKey kFileBmp{"File", "BMP"};
constexpr TextKey kFilePreNum{"File", "PreNum"};
constexpr TextKey kFilePreNumSave{"File", "PreNumSave"};

constexpr PlaceKey kMiniHandPlace{"MiniHand"};
constexpr PlaceKey kMiniMousePlace{"MiniMouse"};
constexpr PlaceKey kMenuToolPlace{"MenuTool"};
constexpr PlaceKey kTateYousoPlace{"YousoPos", "TateLeft", "TateTop"};
constexpr PlaceKey kYokoYousoPlace{"YousoPos", "YokoLeft", "YokoTop"};
constexpr PlaceKey kMousePlace{"Mouse"};
constexpr PlaceKey kToolPlace{"Tool"};
constexpr PlaceKey kPalPlace{"Pal"};
constexpr PlaceKey kPreNumPlace{"PreNum"};

constexpr NumberKey kMiniSize{"Mini", "Size", 3, 0, 20};
constexpr FlagKey kMouseHairi{"Mouse", "Hairi", true};  // a verification may search by contradiction
constexpr std::array<NumberKey, 3> kPalCol{
    {{"Pal", "Col0", 0, 0, 15}, {"Pal", "Col1", 0, 0, 15}, {"Pal", "Col2", 0, 0, 15}}};

constexpr NumberKey kPrinterOffsetX{"Printer", "OffsetX", 0, -100'000, 100'000};
constexpr NumberKey kPrinterOffsetY{"Printer", "OffsetY", 0, -100'000, 100'000};
constexpr FlagKey kPrinterChkMasu{"Printer", "chkMasu", false, Stored::AsDigit};
constexpr FlagKey kPrinterChkComment{"Printer", "chkComment", true, Stored::AsDigit};

constexpr NumberKey kColorSize{"Color", "Size", 0, 0, 20};
constexpr FlagKey kSecretNoSplash{"Secret", "NoSplash", false};

}  // namespace setting

// A missing key gives its default. A stored value that does not convert gives nothing.
std::optional<bool> tryReadSetting(const setting::FlagKey& key);
std::optional<int> tryReadSetting(const setting::NumberKey& key);

// Here a value that does not convert gives false, or the number's default.
bool readSetting(const setting::FlagKey& key);
int readSetting(const setting::NumberKey& key);
std::u16string readSetting(const setting::TextKey& key, std::u16string_view fallback = {});

void writeSetting(const setting::FlagKey& key, bool value);
void writeSetting(const setting::NumberKey& key, int value);
void writeSetting(const setting::TextKey& key, std::u16string_view value);

// Places are screen pixels here and twips in the store.
platform::Point readPlace(const setting::PlaceKey& key, platform::Point fallback);
void writePlace(const setting::PlaceKey& key, platform::Point place);
void erasePlace(const setting::PlaceKey& key);

inline bool gblnMini = false;
inline bool gblnAutoCheck = false;
inline bool gblnMoveGuide = false;  // the cross beam
inline bool gblnDrawTools = false;
inline bool gblnPlayToolbar = false;
inline bool gblnWallPaper = false;
inline bool gblnSound = false;

// The user's own music for the title, play and end scenes. The last two are never played.
inline std::array<std::u16string, setting::kSoundNew.size()> gstrUserSound;

// Player p is at index p - 1.
struct Players {
    std::array<std::u16string, kPlayerCount> Name;
    std::array<int, kPlayerCount> Icon{};
};

inline Players gudtPlayers;

// Fills the shared data above, and hands the engine its share.
void LoadSettings();

enum class Sync { Load, Save };

void SyncPlayerSettings(Sync direction);

}  // namespace tessa
