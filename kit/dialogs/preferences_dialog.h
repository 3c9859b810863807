// The preferences dialog.
#pragma once

#include <array>

#include "core/theme_data.h"
#include "kit/windows/dialog.h"

namespace tessa {

// The tile kind, the grid lines and the frame colour are stored and applied as they are chosen, and taking
// them back is the caller's. The check boxes count on OK only, which sets gblnOptionsOk.
class Opt : public Dialog {
    Q_OBJECT

public:
    Opt();

signals:
    // The engine has other tiles or another pen.
    void boardLookChanged();
    // Another theme has been loaded.
    void themeChanged();

protected:
    bool showsWallpaper() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void addCheckBoxes();
    void addFrameOptions();
    void addLists();
    void addButtons();

    void chooseGridLines(int strength);
    void chooseTiles(int kind);
    void chooseFrame(int option);
    void picPreView_Paint();
    void cmdNormal_Click();
    void cmdOk_Click();

    platform::Canvas* picPreView = nullptr;
    QCheckBox* chkSound = nullptr;
    QCheckBox* chkAuto = nullptr;
    QCheckBox* chkMove = nullptr;
    QCheckBox* chkWallPaper = nullptr;
    std::array<QRadioButton*, kThemeCount + 1> optBorder{};
    platform::Canvas* picBorder = nullptr;
    QComboBox* cmbBlock = nullptr;
    QComboBox* cmbMasu = nullptr;
    QLabel* hintLine_ = nullptr;
};

}  // namespace tessa
