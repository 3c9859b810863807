/*
 * Turns the text in the platform's settings store into checked flags, numbers, texts and window
 * places, and back again. Each key carries its section, name and limits, so callers never handle
 * raw strings. The tryReadSetting pair does the checking. The plain readers and load() build on it
 * and differ only in what replaces a bad value. LoadSettings uses them to fill the shared
 * variables and to pass two of the values on to the engine.
 */
#include "core/settings.h"

#include <cmath>

#include "core/app_state.h"
#include "core/text.h"
#include "engine/tessa32.h"
#include "platform/settings.h"

namespace tessa {
namespace {

// In pixels. No screen reaches this far, and sums of places and sizes stay far from overflowing.
constexpr double kFarthestPlace = 1'000'000;

int readCoordinate(std::string_view section, std::string_view name, int fallback) {
    // A missing setting becomes an empty text, which parseNumber rejects, so it takes the same way
    // to the fallback as a malformed one.
    const std::optional<double> twips = parseNumber(platform::readSetting(section, name).value_or(u""));
    if (!twips) return fallback;
    const double pixels = *twips / platform::kTwipsPerPixel;
    // The range is checked before the conversion, so the rounded value is sure to fit an int.
    return std::abs(pixels) <= kFarthestPlace ? static_cast<int>(std::lround(pixels)) : fallback;
}

void writeCoordinate(std::string_view section, std::string_view name, int pixels) {
    // Widened first, so that the product is not computed in int, where a large place could
    // overflow.
    platform::writeSetting(section, name, decimal(std::int64_t{pixels} * platform::kTwipsPerPixel));
}

// A stored value that does not convert leaves the variable as it was.
template <typename Key, typename Value>
void load(const Key& key, Value& variable) {
    // A missing key does change the variable, since tryReadSetting then returns the key's default.
    variable = tryReadSetting(key).value_or(variable);
}

}  // namespace

std::optional<bool> tryReadSetting(const setting::FlagKey& key) {
    const std::optional<std::u16string> stored = platform::readSetting(key.section, key.name);
    if (!stored) return key.fallback;
    // Both stored forms are accepted whatever key.form says; the form matters only when writing.
    // Any number but 0 counts as true, so "-1" does too.
    if (equalIgnoringCase(*stored, u"True")) return true;
    if (equalIgnoringCase(*stored, u"False")) return false;
    if (const std::optional<double> number = parseNumber(*stored)) return *number != 0;
    return std::nullopt;
}

std::optional<int> tryReadSetting(const setting::NumberKey& key) {
    const std::optional<std::u16string> stored = platform::readSetting(key.section, key.name);
    if (!stored) return key.fallback;
    const std::optional<int> number = parseInteger(*stored);
    // The limits apply to the rounded number: with a most of 20, "20.4" is read as 20, but "20.5"
    // becomes 21 and is refused.
    if (!number || *number < key.least || *number > key.most) return std::nullopt;
    return number;
}

bool readSetting(const setting::FlagKey& key) {
    // A flag whose default is true is therefore true when missing but false when its text is
    // malformed.
    return tryReadSetting(key).value_or(false);
}

int readSetting(const setting::NumberKey& key) {
    return tryReadSetting(key).value_or(key.fallback);
}

std::u16string readSetting(const setting::TextKey& key, std::u16string_view fallback) {
    return platform::readSetting(key.section, key.name).value_or(std::u16string(fallback));
}

void writeSetting(const setting::FlagKey& key, bool value) {
    const std::u16string_view word = value ? u"True" : u"False";
    const std::u16string_view digit = value ? u"1" : u"0";
    platform::writeSetting(key.section, key.name, key.form == setting::Stored::AsWord ? word : digit);
}

void writeSetting(const setting::NumberKey& key, int value) {
    platform::writeSetting(key.section, key.name, decimal(value));
}

void writeSetting(const setting::TextKey& key, std::u16string_view value) {
    platform::writeSetting(key.section, key.name, value);
}

platform::Point readPlace(const setting::PlaceKey& key, platform::Point fallback) {
    // Each coordinate falls back on its own, so one bad value does not discard the other.
    return {readCoordinate(key.section, key.left, fallback.x),
            readCoordinate(key.section, key.top, fallback.y)};
}

void writePlace(const setting::PlaceKey& key, platform::Point place) {
    writeCoordinate(key.section, key.left, place.x);
    writeCoordinate(key.section, key.top, place.y);
}

void erasePlace(const setting::PlaceKey& key) {
    platform::deleteSetting(key.section, key.left);
    platform::deleteSetting(key.section, key.top);
}

void LoadSettings() {
    glngCellSize = kDefaultCellSize;
    SetDotPen(readSetting(setting::kMenuCross2));
    load(setting::kMenuMini, gblnMini);
    load(setting::kMenuAuto, gblnAutoCheck);
    load(setting::kMenuTool, gblnDrawTools);
    load(setting::kSound, gblnSound);
    load(setting::kMenuMove, gblnMoveGuide);
    // Must follow the load of gblnMoveGuide, or the engine would be given the earlier value.
    Set_gMove(flag(gblnMoveGuide));
    for (std::size_t scene = 0; scene < gstrUserSound.size(); ++scene) {
        gstrUserSound[scene] = readSetting(setting::kSoundNew[scene]);
    }
    load(setting::kMenuToolBoxi, gblnPlayToolbar);
    load(setting::kMenuWallPaper, gblnWallPaper);
    SyncPlayerSettings(Sync::Load);
}

void SyncPlayerSettings(Sync direction) {
    for (int index = 0; index < kPlayerCount; ++index) {
        if (direction == Sync::Load) {
            // A bad icon number keeps the player's present icon, while a missing name replaces the
            // present one with an empty text.
            load(setting::kPlayerIcon[index], gudtPlayers.Icon[index]);
            gudtPlayers.Name[index] = readSetting(setting::kPlayerName[index]);
        } else {
            writeSetting(setting::kPlayerIcon[index], gudtPlayers.Icon[index]);
            writeSetting(setting::kPlayerName[index], gudtPlayers.Name[index]);
        }
    }
}

}  // namespace tessa
