// Shows a window every key before the control that has the focus gets it.
#pragma once

#include <functional>

#include <QKeyEvent>
#include <QWidget>

namespace tessa {

// `preview` sees each press and release once, and answers true to swallow it.
void previewKeysOf(QWidget& window, std::function<bool(const QKeyEvent&)> preview);

// Either of the two Enter keys.
inline bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace tessa
