// The dialog for the names and icons of the four players.
#pragma once

#include <array>

#include "core/puzzle_info.h"
#include "kit/windows/dialog.h"

namespace tessa {

// OK stores the profiles at once, whatever becomes of the preferences dialog below it.
class fPerson : public Dialog {
    Q_OBJECT

public:
    // It follows the preferences dialog's wallpaper box, which is not stored yet.
    explicit fPerson(bool wallpaper);

    void Form_Paint() override;

protected:
    bool showsWallpaper() const override { return wallpaper_; }
    bool Form_KeyDown(const QKeyEvent& key) override;

private:
    void addPlayerRow(int player);
    void checkNames();
    void cmdIcon_Click(int player);
    void cmdOk_Click();

    bool wallpaper_;
    std::array<int, kPlayerCount> icons_;
    std::array<QLineEdit*, kPlayerCount> txtUser{};
    vorButton* cmdOk = nullptr;
};

}  // namespace tessa
