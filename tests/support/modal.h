// Answers the modal dialogs that the code under test opens and waits for.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include <QWidget>

namespace tessa::test {

struct ExpectedModal {
    std::string name;
    std::function<bool(QWidget&)> matches;
    std::function<void(QWidget&)> action;
};

void expectModal(ExpectedModal expected);

// Queues an action for the next modal dialog, which must be a T; call it before whatever opens the dialog.
// The action runs inside the dialog's event loop and has to close it. It may open further dialogs, which take
// the actions queued after it.
//
// The test fails, and does not hang, when another dialog appears, when one is left open, or when an expected
// one never comes.
template <typename T>
void whenModal(std::function<void(T&)> action) {
    expectModal({typeid(T).name(), [](QWidget& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; },
                 [action](QWidget& dialog) { action(dynamic_cast<T&>(dialog)); }});
}

void typeFileName(QWidget& fileDialog, const std::u16string& path);

// For the next file or folder dialog: types the path and presses its default button, or cancels it.
void answerFileDialog(const std::u16string& path);
void cancelFileDialog();
// For the question of a save dialog whose file exists. After No, the dialog is cancelled.
void answerOverwriteQuestion(bool overwrite);

// For the start of the test program, and for the end of each test.
void watchModals();
void checkExpectedModalsCame();
// For a test program that answers all dialogs in a way of its own.
void stopWatchingModals();

}  // namespace tessa::test
