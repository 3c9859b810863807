// What a window's menu items do. Menu, shortcut and toolbar all go through this table.
#pragma once

#include <functional>
#include <map>

#include "core/menu_table.h"

namespace tessa {

// Whether a shortcut reaches the command while its item is disabled.
enum class Gate { WhenEnabled, Always };

class CommandTable {
public:
    void add(Item item, std::function<void()> command, Gate gate = Gate::WhenEnabled);

    // Does nothing when the item has no command or its gate is shut.
    void run(Item item) const;

private:
    struct Entry {
        std::function<void()> command;
        Gate gate = Gate::WhenEnabled;
    };
    std::map<Item, Entry> entries_;
};

}  // namespace tessa
