// Shows a window every key before the control that has the focus gets it.
#pragma once

#include <functional>

#include <QKeyEvent>
#include <QWidget>

namespace tessa {

// `preview` sees each press and release once, and answers true to swallow it.
void previewKeysOf(QWidget& window, std::function<bool(const QKeyEvent&)> preview);

}  // namespace tessa
