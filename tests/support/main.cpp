// The start of every test program: no display, no sound device, and settings of its own.

#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");

    QApplication application(argc, argv);
    platform::setUpApplication();
    return RUN_ALL_TESTS();
}
