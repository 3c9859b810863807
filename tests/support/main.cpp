// The start of every test program: no display, no sound device, and settings of its own.

#include <gmock/gmock.h>

#include <iostream>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/application.h"
#include "platform/steering.h"
#include "tests/support/modal.h"

namespace {

// Tests that share a process do not inherit each other's steering, settings or dialogs.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        tessa::test::checkExpectedModalsCame();
        platform::steering::reset();
        QFile::remove(settingsFile_);
    }

    const QString settingsFile_ = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ZVN_Tessarandine.conf";
};

// Qt's screenless platform names each thing that it cannot do to a window, which would bury a test's output.
void printUnlessAboutOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");

    qInstallMessageHandler(printUnlessAboutOffscreen);
    QApplication application(argc, argv);
    platform::setUpApplication();
    tessa::test::watchModals();
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
