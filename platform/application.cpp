#include "platform/application.h"

#include <QApplication>

namespace platform {

void setUpApplication() {
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace platform
