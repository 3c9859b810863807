/*
 * Finds a time's place in the ranking, inserts entries, and matches a name to a player profile,
 * with places and players counted from 1.
 */
#include "play/rules/ranking_entry.h"

#include <algorithm>
#include <utility>

#include "core/settings.h"

namespace tessa {

std::optional<int> placeInRanking(const Ranking& ranking, platform::Ticks time) {
    for (int place = 1; place <= kRankCount; ++place) {
        if (time < ranking[place - 1].time) return place;
    }
    return std::nullopt;
}

Ranking withEntry(Ranking ranking, int place, RankEntry entry) {
    // `place` must lie between 1 and kRankCount. Inserting at 2 into A, B, C gives A, new, B; at
    // the last place nothing shifts and the entry is overwritten.
    std::shift_right(ranking.begin() + place - 1, ranking.end(), 1);
    ranking[place - 1] = std::move(entry);
    return ranking;
}

std::optional<int> findOrAddPlayer(const std::u16string& name) {
    auto& names = gudtPlayers.Name;
    // The name is looked up before a free profile is taken, so a known player never gets a second
    // one. An empty name matches a free profile, which is then returned without saving.
    auto profile = std::ranges::find(names, name);
    if (profile == names.end()) {
        profile = std::ranges::find(names, std::u16string());
        if (profile == names.end()) return std::nullopt;
        *profile = name;
        SyncPlayerSettings(Sync::Save);
    }
    return static_cast<int>(profile - names.begin()) + 1;
}

}  // namespace tessa
