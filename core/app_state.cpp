/*
 * Refreshes the shared work area and the two sizes copied from it.
 */
#include "core/app_state.h"

#include "platform/desktop.h"

namespace tessa {

void ReadWorkArea() {
    gudtWorkArea = platform::workArea();
    glngWorkWidth = gudtWorkArea.width;
    glngWorkHeight = gudtWorkArea.height;
}

}  // namespace tessa
