// The drawing editor's title bar, which its toolbox writes too.
#pragma once

#include <string>
#include <utility>

#include "core/app_state.h"
#include "core/editor_data.h"
#include "kit/windows/skinned_window.h"
#include "platform/qt_bridge.h"

namespace tessa {

// The desktop goes on knowing the window by the application's name.
inline void showDrawTitle(SkinnedWindow& editor, std::u16string title) {
    gstrDrawTitle = std::move(title);
    editor.setTitle(gstrDrawTitle);
    editor.setWindowTitle(platform::toQt(kAppTitle));
}

}  // namespace tessa
