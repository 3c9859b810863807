// The start of every test program: no display, no sound device, and settings of its own.

#include <gmock/gmock.h>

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

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");

    QApplication application(argc, argv);
    platform::setUpApplication();
    tessa::test::watchModals();
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
