// Files that are dragged onto a window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDropEvent>

namespace tessa {

// Takes the drag or the drop as a copy if it carries one file that exists and is wanted, and answers its
// path.
std::optional<std::u16string> acceptDroppedFile(QDropEvent& drop,
                                                const std::function<bool(const std::u16string&)>& wanted);

}  // namespace tessa
