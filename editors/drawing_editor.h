// The drawing editor, in which a puzzle is made by drawing its picture. The window hands its events and
// commands to the collaborators in drawing/.
#pragma once

#include "editors/drawing/drawing_files.h"
#include "editors/drawing/keyboard_pen.h"
#include "editors/drawing/verification.h"
#include "kit/windows/main_window.h"
#include "play/tools/thumbnail.h"

namespace tessa {

// It begins with an empty picture of the size of the puzzle in hand.
class Mouse : public MainWindow, public ThumbnailOwner {
    Q_OBJECT

public:
    explicit Mouse(Shell& shell);
    ~Mouse() override;

    void SetMenuEnabled() override;
    void PutMiniPaint(Mini& thumbnail) override;
    void Form_Paint() override { view_.Form_Paint(); }
    void closeToolWindows() override { view_.toolWindows().closeAll(); }
    void menuClosed(Menu menu) override;
    void setVisible(bool visible) override;

    // No menu item leads to the clue-number editor.
    void mnuPrenum_Click() {}

protected:
    void Form_Resize() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void closeRequested() override;
    void titleBarReleased() override;
    void titleBarDoubleClicked(Qt::MouseButton button) override;

    bool Form_KeyDown(const QKeyEvent& key) override;
    bool Form_KeyUp(const QKeyEvent& key) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Form_Load();
    void addCommands();
    void mnuGame_Click();
    // Takes the drop as a copy if it is one file that can be opened now, and answers its path.
    std::optional<std::u16string> Form_OLEDragOver(QDropEvent& drop) const;

    Drawing drawing_;
    Selection selection_;
    DrawingView view_{*this, *this, drawing_, selection_};
    PointerTools tools_{drawing_, selection_, view_};
    KeyboardPen keyboard_{*this, tools_};
    EditCommands edits_{drawing_, selection_, view_};
    DrawingFiles files_{drawing_, view_, edits_};
    Verification verification_{drawing_, view_};
};

}  // namespace tessa
