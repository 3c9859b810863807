// The dialog for a puzzle's prize keyword and its expiry date. It wears the desktop's frame, not the skin.
#pragma once

#include <QDialog>
#include <QLineEdit>

namespace tessa {

// OK stores both in the puzzle in hand at once, whatever becomes of the dialog below it.
class fKensho : public QDialog {
    Q_OBJECT

public:
    fKensho();

    // Centres it over its owner, and returns when it has been closed.
    void showModal(const QWidget& owner);

private:
    void cmdOk_Click();

    QLineEdit* txtPass = nullptr;
    QLineEdit* txtDate = nullptr;
};

}  // namespace tessa
