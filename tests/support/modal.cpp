#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <deque>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "platform/qt_bridge.h"

namespace tessa::test {

namespace {

// How long a dialog that no action answers may stay up, in case the test closes it in a way of its own.
constexpr int kPatience = 10'000;

std::deque<ExpectedModal> expectedModals;

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

void failAndDismiss(QWidget& dialog, const std::string& complaint) {
    ADD_FAILURE() << "The modal dialog " << dialog.metaObject()->className() << " \""
                  << dialog.windowTitle().toStdString() << "\" " << complaint;
    if (!dialog.close()) QCoreApplication::exit(1);
}

// One showing of a dialog, looked after until it is over.
struct Showing {
    QPointer<QWidget> dialog;
    int outerLoopLevel = loopLevel();
    bool answered = false;
    QDeadlineTimer patience{kPatience};
};

// Each look is a timer of its own, so that the next dialog is seen to while an action still runs.
void lookAfter(const std::shared_ptr<Showing>& showing);

void look(const std::shared_ptr<Showing>& showing) {
    QWidget* dialog = showing->dialog;
    if (!dialog) return;

    const bool waitedFor =
        dialog == QApplication::activeModalWidget() && loopLevel() > showing->outerLoopLevel;
    if (!waitedFor) {
        showing->patience.setRemainingTime(kPatience);
    } else if (!showing->answered && !expectedModals.empty()) {
        const ExpectedModal expected = std::move(expectedModals.front());
        expectedModals.pop_front();
        if (!expected.matches(*dialog)) return failAndDismiss(*dialog, "came in place of " + expected.name);
        showing->answered = true;
        expected.action(*dialog);
        showing->patience.setRemainingTime(testing::Test::HasFailure() ? 0 : kPatience);
    } else if (showing->patience.hasExpired()) {
        return failAndDismiss(*dialog, showing->answered ? "was left open" : "was not expected");
    }
    lookAfter(showing);
}

void lookAfter(const std::shared_ptr<Showing>& showing) {
    QTimer::singleShot(1, qApp, [showing] { look(showing); });
}

class ModalWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        if ((!shown && event->type() != QEvent::Hide) || event->spontaneous()) return false;

        if (const auto ended = showings_.extract(receiver)) ended.mapped()->dialog = nullptr;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (shown && widget && widget->isWindow() && widget->isModal())
            lookAfter(showings_[receiver] = std::make_shared<Showing>(Showing{widget}));
        return false;
    }

private:
    std::map<QObject*, std::shared_ptr<Showing>> showings_;
};

QPointer<ModalWatcher> watcher;

}  // namespace

void expectModal(ExpectedModal expected) {
    expectedModals.push_back(std::move(expected));
}

void typeFileName(QWidget& fileDialog, const std::u16string& path) {
    // Until the dialog has got the focus, a name that is selected in its list would win over the typed one.
    fileDialog.findChild<QListView*>("listView")->clearSelection();
    fileDialog.findChild<QLineEdit*>("fileNameEdit")->setText(platform::toQt(path));
}

void answerFileDialog(const std::u16string& path) {
    whenModal<QFileDialog>([path](QDialog& dialog) {
        typeFileName(dialog, path);
        dialog.accept();
    });
}

void cancelFileDialog() {
    whenModal<QFileDialog>(&QDialog::reject);
}

void answerOverwriteQuestion(bool overwrite) {
    whenModal<QMessageBox>([overwrite](QMessageBox& question) {
        question.button(overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
        if (!overwrite) QMetaObject::invokeMethod(question.parent(), "reject", Qt::QueuedConnection);
    });
}

void watchModals() {
    watcher = new ModalWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void stopWatchingModals() {
    delete watcher;
}

void checkExpectedModalsCame() {
    for (const ExpectedModal& expected : std::exchange(expectedModals, {}))
        ADD_FAILURE() << "The modal dialog " << expected.name << " never came";
}

}  // namespace tessa::test
