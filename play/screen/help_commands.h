// The commands of the help menu.
#pragma once

#include <string>

#include "platform/clock.h"

namespace tessa {

class MainWindow;

// The manual and the product's page. The desktop tells that no program opens one only after the command has
// ended; the warning that names it then waits for the screen to be free, and is dropped when the screen is
// put away.
class HelpPages {
public:
    explicit HelpPages(MainWindow& screen);

    // The manual.
    void mnuCaption_Click();
    void mnuWeb_Click();
    // When the screen is put away.
    void cancel();

private:
    void askAndFollow(const std::u16string& purpose, const std::u16string& failure,
                      const std::u16string& link);
    void warnWhenFree();

    MainWindow& screen_;
    std::u16string warning_;
    platform::Timer warningTimer_;
};

void mnuMail_Click();
void mnuAbout_Click();

}  // namespace tessa
