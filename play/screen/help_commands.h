// The commands of the help menu.
#pragma once

namespace tessa {

// The manual.
void mnuCaption_Click();
void mnuWeb_Click();
void mnuMail_Click();
void mnuAbout_Click();

}  // namespace tessa
