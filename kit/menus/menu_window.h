// The window of the menu that is open. It holds the pointer and the keys until it closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "core/app_state.h"
#include "kit/menus/commands.h"
#include "kit/menus/menu_painter.h"
#include "platform/canvas.h"

namespace tessa {

class MenuBar;

class fMenu : public platform::Canvas {
    Q_OBJECT

public:
    // With its top left corner at `place`, if it fits there. `bar` is null for a menu that belongs to none.
    static void open(Menu menu, QWidget& owner, const CommandTable& commands, MenuBar* bar,
                     platform::Point place);
    // Null while no menu is open.
    static fMenu* current();

    ~fMenu() override;

    Menu menu() const { return menu_; }
    // The middle of the item's row, if the menu shows it.
    std::optional<platform::Point> placeOf(Item item) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    fMenu(Menu menu, QWidget& owner, const CommandTable& commands, MenuBar* bar);

    void Form_Unload();
    // The pointer's place on the menu bar, if it is there.
    std::optional<QPoint> placeOnBar(const QMouseEvent& event) const;
    void setHotRow(std::optional<int> row, bool byKey);
    void stepHotRow(int step);
    void choose(int row);
    void chooseByLetter(const QKeyEvent& key);

    Menu menu_;
    const CommandTable& commands_;
    QPointer<MenuBar> bar_;
    std::vector<Item> rows_;
    MenuPainter painter_;
    std::optional<OpenDialogGuard> counted_{std::in_place};
    std::u16string pstrStatus;  // what the status line said before the menu opened
    std::optional<int> mlngHotRow;
    bool mblnKeyNav = false;
    bool mblnDragged = false;  // the pointer has been inside with the left button down
};

}  // namespace tessa
