// Shared data: the state of the application, which of its windows are up, and their layout.
#pragma once

#include <array>
#include <string>

#include "platform/geometry.h"

namespace tessa {

inline const std::u16string kAppTitle = u"Tessarandine";

// What follows when a main window closes.
enum class AppState { Normal = 0, BackToTitle = 1, ClueEditor = 2, DrawingEditor = 3 };

inline AppState glngAppState = AppState::Normal;
inline bool gblnQuitOnClose = false;  // closing the play screen exits, and does not return to the title
inline bool gblnExiting = false;      // the exit was confirmed
inline bool gblnSplash = false;       // Help is up as the splash window
inline std::u16string gstrStartFile;  // from the command line, until the play screen takes it
inline std::u16string gstrAppFolder;  // ends in "/"

// The main window.
inline bool gblnPlayUp = false;
inline bool gblnDrawUp = false;
inline bool gblnClueEdUp = false;

// The tool windows.
inline bool gblnClueWinsOpen = false;
inline bool gblnMiniOpen = false;
inline bool gblnDrawToolsOpen = false;
inline bool gblnPlayToolbarOpen = false;

// Dialogs, menus and file dialogs. Tool windows ignore input while there is one.
inline int glngOpenDialogs = 0;

// Counts as an open dialog for as long as it lives.
class OpenDialogGuard {
public:
    OpenDialogGuard() { ++glngOpenDialogs; }
    ~OpenDialogGuard() { --glngOpenDialogs; }
    OpenDialogGuard(const OpenDialogGuard&) = delete;
    OpenDialogGuard& operator=(const OpenDialogGuard&) = delete;
};

inline platform::Rect gudtWorkArea;
inline int glngWorkWidth = 0;
inline int glngWorkHeight = 0;

// Brings the three above up to date.
void ReadWorkArea();

constexpr int kDefaultCellSize = 20;
constexpr int glngFrameHeight = 54;  // what a main window needs beyond the height of its board

inline int glngCellSize = 0;
inline int glngMiniCell = 0;  // the thumbnail's cell size

// The grid cell under the pointer on the play screen; -1 is none.
inline int gintCursorCol = 0;
inline int gintCursorRow = 0;

inline bool gblnSwapButtons = false;

// The icons of the play screen's toolbar, and which of them are disabled.
enum ToolIcon { kOpenSetIcon, kPreviousIcon, kNextIcon, kSaveIcon, kExitIcon, kToolIconCount };

inline std::array<bool, kToolIconCount> gintToolIconOff{};

}  // namespace tessa
