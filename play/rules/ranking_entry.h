// Where a finished game goes in the ranking, and whose solved mark it earns.
#pragma once

#include <optional>
#include <string>

#include "core/puzzle_info.h"
#include "platform/clock.h"

namespace tessa {

// Counted from 1. A time does not beat its equal.
std::optional<int> placeInRanking(const Ranking& ranking, platform::Ticks time);

// The entries from `place` on move down, and the last drops out.
Ranking withEntry(Ranking ranking, int place, RankEntry entry);

// The number of the player of that name. A new name takes the first free profile, which is saved at once.
// Nothing when all are taken by others.
std::optional<int> findOrAddPlayer(const std::u16string& name);

}  // namespace tessa
