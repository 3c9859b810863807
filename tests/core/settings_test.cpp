/*
 * Checks how settings pass between the program's globals and the stored texts. Some tests write
 * raw texts with the platform's functions and load them, others save through the typed keys and
 * read the raw text back, so both directions are held against the stored form. Unreadable or
 * out-of-range values must give a default or leave the variable as it was. LoadSettings() has to
 * run after a store is changed for the globals to follow.
 */
#include "core/settings.h"

#include "core/app_state.h"
#include "platform/settings.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::Point;
using testing::Each;
using testing::ElementsAre;

using Settings = test::ProgramTest;

TEST_F(Settings, AnEmptyStoreTurnsEverythingOn) {
    EXPECT_THAT((std::array{gblnMini, gblnAutoCheck, gblnMoveGuide, gblnDrawTools, gblnPlayToolbar,
                            gblnWallPaper, gblnSound}),
                Each(true));
    EXPECT_THAT(gudtPlayers.Name, Each(u""));
    EXPECT_THAT(gudtPlayers.Icon, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(glngCellSize, 20);
    // The fallback differs by setting: this flag is off in an empty store, unlike the seven above.
    EXPECT_FALSE(readSetting(setting::kSecretNoSplash));
    EXPECT_EQ(readSetting(setting::kFileBmp, u"/there/"), u"/there/");
}

TEST_F(Settings, EachFlagIsLoadedFromItsOwnKey) {
    const std::vector<std::tuple<const char*, const char*, bool*>> flags{
        {"Menu", "Mini", &gblnMini},
        {"Menu", "Auto", &gblnAutoCheck},
        {"Menu", "Move", &gblnMoveGuide},
        {"Menu", "Tool", &gblnDrawTools},
        {"Menu", "ToolBoxi", &gblnPlayToolbar},
        {"Menu", "WallPaper", &gblnWallPaper},
        {"Sound", "Sound", &gblnSound},
    };
    for (const auto& [section, key, variable] : flags) {
        // Earlier keys are still False in the store at this point, so a flag that listened to
        // another one's key would already be off.
        EXPECT_TRUE(*variable) << key;
        platform::writeSetting(section, key, u"False");
        LoadSettings();
        EXPECT_FALSE(*variable) << key;
    }
}

TEST_F(Settings, AFlagIsAWordOrANumberAndAnythingElseChangesNothing) {
    // Numbers count as true unless they are zero, so 0.5 is true. The cases without a meaning must
    // leave the variable alone.
    const std::vector<std::pair<std::u16string, std::optional<bool>>> cases{
        {u"True", true},   {u"1", true},  {u"-1", true}, {u"0.5", true},
        {u"False", false}, {u"0", false}, {u"yes", {}},  {u"", {}},
    };
    for (const auto& [stored, meaning] : cases) {
        platform::writeSetting("Menu", "Mini", stored);
        // Both starting values are needed: with one alone, a flag left unchanged could not be told
        // from one set to that value.
        for (const bool before : {false, true}) {
            gblnMini = before;
            LoadSettings();
            EXPECT_EQ(gblnMini, meaning.value_or(before)) << testing::PrintToString(stored);
        }
    }
}

TEST_F(Settings, ValuesAreStoredInTheirOwnForms) {
    // The form belongs to the key: Mini and Sound are kept as words, Auto and WallPaper as 0 or 1.
    // A colour is written in decimal, so 0x808080 becomes 8421504.
    writeSetting(setting::kMenuMini, false);
    writeSetting(setting::kSound, true);
    writeSetting(setting::kMenuAuto, false);
    writeSetting(setting::kMenuWallPaper, true);
    writeSetting(setting::kMenuCross2, 0x808080);

    EXPECT_EQ(platform::readSetting("Menu", "Mini"), u"False");
    EXPECT_EQ(platform::readSetting("Sound", "Sound"), u"True");
    EXPECT_EQ(platform::readSetting("Menu", "Auto"), u"0");
    EXPECT_EQ(platform::readSetting("Menu", "WallPaper"), u"1");
    EXPECT_EQ(platform::readSetting("Menu", "Cross2"), u"8421504");
}

TEST_F(Settings, AnAbsurdNumberGivesTheDefault) {
    // The values are negative, too large, beyond the integer range, followed by other text, and
    // not a number. Each gives the default of 3 and not the nearest bound.
    for (const std::u16string stored : {u"-1", u"30000", u"99999999999999999999", u"5 px", u"nan"}) {
        platform::writeSetting("Mini", "Size", stored);
        EXPECT_EQ(readSetting(setting::kMiniSize), 3) << testing::PrintToString(stored);
    }
    // A leading blank is accepted.
    platform::writeSetting("Mini", "Size", u" 7");
    EXPECT_EQ(readSetting(setting::kMiniSize), 7);
}

TEST_F(Settings, PlacesAreStoredInTwips) {
    constexpr Point kFallback{1, 2};
    // A pixel is 15 twips, so 100 is stored as 1500 and -20 as -300.
    writePlace(setting::kTateYousoPlace, {100, -20});
    EXPECT_EQ(platform::readSetting("YousoPos", "TateLeft"), u"1500");
    EXPECT_EQ(platform::readSetting("YousoPos", "TateTop"), u"-300");
    EXPECT_EQ(readPlace(setting::kTateYousoPlace, kFallback), (Point{100, -20}));

    erasePlace(setting::kTateYousoPlace);
    EXPECT_EQ(readPlace(setting::kTateYousoPlace, kFallback), kFallback);

    // 1512.5 / 15 is 100.83 and rounds to 101.
    platform::writeSetting("Pal", "Left", u"1512.5");
    // This is 15 times the largest int, so it fits an int as pixels and is refused all the same.
    // Each coordinate falls back alone, which is why the left one is kept.
    platform::writeSetting("Pal", "Top", u"32212254705");
    EXPECT_EQ(readPlace(setting::kPalPlace, kFallback), (Point{101, 2}));
}

TEST_F(Settings, ThePlayersOutliveTheRun) {
    // Commas and quotes in a name must not upset the store, and 49 is an icon number that is still
    // accepted.
    gudtPlayers = {{u"はなこ", u"", u"a, \"b\"", u""}, {49, 1, 7, 0}};
    SyncPlayerSettings(Sync::Save);
    EXPECT_EQ(platform::readSetting("Player", "Name0"), u"はなこ");
    EXPECT_EQ(platform::readSetting("Player", "Icon2"), u"7");

    platform::writeSetting("Player", "Icon1", u"50");
    // Cleared so that the names and icons below can only have come from the store.
    gudtPlayers = {};
    SyncPlayerSettings(Sync::Load);
    EXPECT_THAT(gudtPlayers.Name, ElementsAre(u"はなこ", u"", u"a, \"b\"", u""));
    // The 50 is out of range and comes out as 0, not as the 1 that player has in an empty store.
    EXPECT_THAT(gudtPlayers.Icon, ElementsAre(49, 0, 7, 0));
}

}  // namespace
}  // namespace tessa
