#include "kit/menus/commands.h"

namespace tessa {

void CommandTable::add(Item item, std::function<void()> command, Gate gate) {
    entries_[item] = {std::move(command), gate};
}

void CommandTable::run(Item item) const {
    const auto found = entries_.find(item);
    if (found == entries_.end()) return;

    // A copy, because the command may close the window that holds this table.
    const Entry entry = found->second;
    if (entry.gate == Gate::Always || isEnabled(item)) entry.command();
}

}  // namespace tessa
