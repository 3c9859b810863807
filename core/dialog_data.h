// Shared data: what a caller hands to a modal dialog, and reads back when it has closed.
#pragma once

#include <string>

namespace tessa {

// The puzzle chooser.
inline bool gblnViewSets = false;    // in: begin with the list of sets
inline bool gblnViewChosen = false;  // out

// The ranking window.
inline bool gblnRankChanged = false;  // out: the ranking was cleared

// The name-entry box.
inline std::u16string gstrEntryName;     // in: the prompt; out: the name, empty when cancelled
inline std::u16string gstrEntryComment;  // out

// The size dialog.
inline bool gblnSizeSlots = false;     // in: ask for the numbers of clue slots too
inline bool gblnSizeKeepInfo = false;  // in: OK keeps the path, the texts and the level
inline bool gblnSizeOK = false;        // out, like the four below
inline int glngNewWidth = 0;
inline int glngNewHeight = 0;
inline int glngNewRowSlots = 0;
inline int glngNewColSlots = 0;

// The preferences dialog.
inline bool gblnOptionsOk = false;  // out

// The icon chooser.
constexpr int kIconChosen = 1000;
inline int glngIconChoice = 0;         // in: the present icon; out, after OK: kIconChosen + the new one
inline std::u16string gstrIconPlayer;  // in

// The preview of a picture import.
inline std::u16string gstrImportTitle;  // in
inline bool glngImportOK = false;       // out

}  // namespace tessa
