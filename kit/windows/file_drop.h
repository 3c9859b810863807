// Files that are dragged onto a window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDropEvent>

#include "platform/clock.h"

namespace tessa {

// How long an editor waits before it reads a dropped file.
constexpr platform::Ticks kDropDelay = 200;

// Takes the drag or the drop as a copy if it carries one file that exists and is wanted, and answers its
// path.
std::optional<std::u16string> acceptDroppedFile(QDropEvent& drop,
                                                const std::function<bool(const std::u16string&)>& wanted);

}  // namespace tessa
