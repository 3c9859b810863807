// Counts the windows, commands and situations that the monkey has reached.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QObject>

#include "core/menu_table.h"

namespace tessa::test {

class Coverage : public QObject {
public:
    // Windows are counted as they are shown.
    Coverage();

    // A window, the extension of a file that was written, or a situation.
    void count(const std::string& name) { ++counts_[name]; }
    // A command counts when it is chosen from its menu while enabled.
    void count(Item item) { ++commandCounts_[item]; }
    bool reached(Item item) const { return commandCounts_.contains(item); }
    // All its commands.
    bool reached(Menu menu) const;

    // What a user can reach and the monkey has not.
    std::vector<std::string> missing() const;
    std::string summary() const;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    std::map<std::string, int> counts_;
    std::map<Item, int> commandCounts_;
};

}  // namespace tessa::test
