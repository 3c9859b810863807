// Runs the current test once more in a process of its own, for what a process can do only once.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace tessa::test {

// What the parent handed to this process; empty in the parent.
inline QString childArgument() {
    return qEnvironmentVariable("TESSA_CHILD_ARGUMENT");
}

struct ChildResult {
    bool passed = false;
    std::string errorOutput;
};

// `folder` becomes the child's argument, and takes its temporary files.
inline ChildResult runInChild(const QString& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TESSA_CHILD_ARGUMENT", folder);
    environment.insert("TMPDIR", folder);

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const bool passed =
        child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && !child.exitCode();
    return {passed, child.readAllStandardError().toStdString()};
}

}  // namespace tessa::test
