// The dialogs that ask for a file to open, a name to save under, or a folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/choosers.h"

namespace tessa {

// Bits of FileDialogRequest::Flags.
constexpr unsigned kOverwritePrompt = 2;
constexpr unsigned kHideReadOnly = 4;
constexpr unsigned kFileMustExist = 4096;
constexpr unsigned kOpenDialogFlags = kFileMustExist | kHideReadOnly;
constexpr unsigned kSaveDialogFlags = kOpenDialogFlags | kOverwritePrompt;

struct FileDialogRequest {
    std::u16string Filter;    // "description|pattern;pattern|description|pattern"
    int FilterIndex = 0;      // the kind shown first, and then the one chosen, counted from 1
    std::u16string FileName;  // in: a file, or a folder and a pattern; out: the chosen path, empty for none
    std::u16string InitDir;
    std::u16string DialogTitle;
    unsigned Flags = 0;
    std::u16string DefaultExt;  // such as "*.mo4"; added to a name that is typed without one
};

// For one of the program's own kinds of file, given by its extension.
FileDialogRequest requestForOwnFile(std::u16string_view extension, std::u16string name, unsigned flags);

// True when a name was chosen. They count as open dialogs while they are up.
bool ShowOpenFileDialog(platform::WindowHandle owner, FileDialogRequest& request);
bool ShowSaveFileDialog(platform::WindowHandle owner, FileDialogRequest& request);

std::vector<platform::FileKind> ConvertDialogFilter(std::u16string_view filter);

// With a start folder, only a folder in which a file can be made can be chosen. `path` is emptied on Cancel.
bool BrowseForFolder(platform::WindowHandle owner, const std::u16string& prompt,
                     const std::u16string& startFolder, std::u16string& path);

}  // namespace tessa
