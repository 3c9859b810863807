// What the monkey did last. A crash, a sanitizer's report, a hang and a broken rule all end the process with
// this trail and the way to replay it.
#pragma once

#include <string>

#include <QWidget>

namespace tessa::test {

void startTrail(std::string howToReplay);
void endTrail();

// Also tells the watchdog that the program still answers.
void addToTrail(std::string line);

// There is no way back through the dialogs' event loops, so a test that fails cannot return.
[[noreturn]] void failWithTrail(const std::string& complaint);

// The name of a window's class, without its namespace.
std::string classNameOf(const QWidget& window);

}  // namespace tessa::test
