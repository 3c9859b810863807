// What the monkey does next: mostly what leads deeper into the program, and now and then anything at all.
#pragma once

#include <initializer_list>
#include <vector>

#include <QWindow>

#include "tests/monkey/coverage.h"
#include "tests/monkey/input_queue.h"
#include "tests/monkey/playground.h"

namespace tessa::test {

constexpr Qt::KeyboardModifiers kSecretChord = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;

class Gestures {
public:
    Gestures(InputQueue& input, Playground& files, Coverage& coverage, Chance& chance,
             std::function<void()> secondInstance);

    // These queue the events of one gesture, or none if what they chose cannot be done now.
    void planAny();
    void planToLeave();

private:
    struct Option {
        int weight;
        void (Gestures::*plan)();
    };
    void planOneOf(std::initializer_list<Option> options);

    // Aimed at nothing: gestures_blind.cpp.
    void anything();
    void clickAnywhere();
    void doubleClick();
    void drag();
    void dragWithInterruptions();
    void pressKey();
    void pressShortcut();
    void holdKey();
    void typeText();
    void turnWheel();
    void dropAnything();
    void wait();
    void requestClose();
    void useFrame();
    void switchProgram();
    void minimise();
    void bringToFront();
    QWidget& anyWindow();
    QWidget& anyControl(QWidget& window);
    platform::Point anyPoint(const QWidget& widget);
    Qt::MouseButton anyButton();

    // With a purpose: gestures.cpp.
    void answerFileDialog();
    void chooseItem();
    void useControl();
    void confirmDialog();
    void openMenu();
    void prepareMenu();
    void backToTitle();
    void rollUpOrDown();
    void openThumbnailMenu();
    void openSolvedMenu();
    void clickTitleButton();
    void dropFile();
    void solvePuzzle();
    void startLongWork();
    void stopLongWork();
    void chooseTool();
    void dragOnBoard();
    void clickMiddle(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);

    InputQueue& input_;
    Playground& files_;
    Coverage& coverage_;
    Chance& chance_;
    std::function<void()> secondInstance_;
    QWindow otherProgram_;
};

// In an order that is the same in every run.
std::vector<QWidget*> shownWindows();

}  // namespace tessa::test
