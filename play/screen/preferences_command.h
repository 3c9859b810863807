// The play screen's side of the preferences dialog: it follows the live changes, and takes them back on
// Cancel.
#pragma once

#include "play/screen/stage.h"

namespace tessa {

void showPreferences(Stage& stage);

}  // namespace tessa
