// The dialog in which each of the three scenes can be given a wave file of the player's own.
#pragma once

#include <array>
#include <string>

#include <QListWidget>

#include "kit/windows/dialog.h"

namespace tessa {

// No command opens it. Closing it stops whatever plays.
class Sound : public Dialog {
    Q_OBJECT

public:
    Sound();

    void Form_Paint() override;
    void Unload() override;

private:
    void addControls();
    int selectedRow() const;
    std::u16string& selectedFile() { return files_[selectedRow()]; }

    void lstSound_Click();
    void cmdTest_Click();
    void cmdSansho_Click();
    void cmdNormal_Click();
    void cmdOk_Click();

    std::array<std::u16string, 3> files_;  // by row of the list; empty for the built-in music
    QListWidget* lstSound;
};

}  // namespace tessa
