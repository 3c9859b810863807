// The items of all the program's menus, and the state of the menu that is open.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace tessa {

enum class Menu {
    None = -1,
    PlayFile = 0,
    PlayEdit = 1,
    PlayPuzzle = 2,
    PlayHelp = 3,
    ThumbnailPopup = 4,
    DrawFile = 5,
    DrawEdit = 6,
    DrawPuzzle = 7,
    ClueFile = 8,
    ClueEdit = 9,
    CluePuzzle = 10,
    CluePopup = 11,
    SolvedPopup = 12,
    SelectionPopup = 13,
};

// An item's number is ten times its menu's, plus its position.
enum class Item {
    QuickStart = 0,
    Open,
    Save,
    BackToTitle,
    Exit,

    TemporarySave = 10,
    TemporaryRestore,
    BiggerCells,
    SmallerCells,
    Redo,
    Undo,
    Preferences,

    StartOver = 20,
    Hint,
    AuthorComment,
    Ranking,
    ShowThumbnail,
    ShowToolbar,
    NextPuzzle,
    PreviousPuzzle,
    ChoosePuzzle,

    HelpContents = 30,
    ProductPage,
    SupportMail,
    About,

    ThumbnailBigger = 40,
    ThumbnailSmaller,
    ThumbnailExport,
    ThumbnailCancel,

    DrawNew = 50,
    DrawOpen,
    DrawSave,
    DrawSaveAs,
    DrawImportPicture,
    DrawPastePicture,
    DrawBackToTitle,
    DrawExit,

    DrawResize = 60,
    DrawNormalMode,
    DrawColourMode,
    DrawOverlay,
    DrawInvert,
    DrawBiggerCells,
    DrawSmallerCells,

    DrawComments = 70,
    DrawInformation,
    DrawVerify,
    DrawStopVerifying,
    DrawUseSearch,
    DrawShowThumbnail,
    DrawShowToolbox,
    DrawUndo,

    ClueNew = 80,
    ClueOpen,
    ClueSave,
    ClueBackToTitle,
    ClueExit,

    ClueResize = 90,
    ClueInsertLine,
    ClueDeleteLine,
    ClueToGame,
    ClueToDrawing,

    ClueComments = 100,

    CluePopupInsertLine = 110,
    CluePopupDeleteLine,
    CluePopupCancel,

    ExportDrawing = 120,
    SolvedCancel,

    SelectionCut = 130,
    SelectionCopy,
    SelectionPaste,
    SelectionMergePaste,
    SelectionCancel,
};

constexpr int kMenuCount = 14;
constexpr int kPositionsPerMenu = 10;

struct MenuItem {
    std::u16string Caption;   // "(&X)" marks the access letter
    std::u16string Shortcut;  // only shown; the windows handle the keys
    std::u16string HelpText;
    int Icon = 0;  // a row of MenuIconSheet; 0 is none
    bool Checked = false;
    bool Visible = false;
    bool Enabled = false;
};

inline std::array<MenuItem, kMenuCount * kPositionsPerMenu> gudtMenu;

inline Menu glngMenuOpen = Menu::None;  // the open menu, or the one whose title is under the pointer
inline bool gblnMenuOpen = false;
inline bool gblnMenuByKey = false;  // an arrow key changed the menu, so the bar ignores one pointer move
inline bool gblnAltInMenu = false;  // Alt went down inside a menu, so its release opens none

// Makes the table anew, with every item enabled and none checked.
void BuildMenuTable();

constexpr Menu menuOf(Item item) {
    return static_cast<Menu>(static_cast<int>(item) / kPositionsPerMenu);
}
constexpr Item itemAt(Menu menu, int position) {
    return static_cast<Item>(static_cast<int>(menu) * kPositionsPerMenu + position);
}

// From the top. Some menus have further items, which are never shown.
std::vector<Item> itemsShown(Menu menu);

MenuItem& menuItem(Item item);
bool isEnabled(Item item);
void setEnabled(Item item, bool enabled);
void setEnabled(std::initializer_list<Item> items, bool enabled);

}  // namespace tessa
