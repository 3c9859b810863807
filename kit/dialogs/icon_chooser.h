// The dialog in which a player picks one of fifty icons.
#pragma once

#include <string_view>

#include "kit/windows/dialog.h"

namespace tessa {

// Empty for a number that names no icon.
std::u16string_view IconName(int icon);

// Takes gstrIconPlayer and glngIconChoice, and after OK answers in glngIconChoice.
class fSelectIcon : public Dialog {
    Q_OBJECT

public:
    fSelectIcon();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void choose(int icon);
    void cmdOk_Click();

    int chosen_ = 0;
    platform::Canvas* picArea;
    QLabel* chosenName_;
};

}  // namespace tessa
