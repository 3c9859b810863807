// The standard dialogs for a file, a folder, a colour and a font: in Japanese, and modal to the whole
// program. Each answers nothing when it is cancelled.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

class QWidget;

namespace platform {

using WindowHandle = QWidget*;

struct FileKind {
    std::u16string description;
    std::vector<std::u16string> patterns;  // such as "*.tq4"; matched without case
};

struct FileChoice {
    std::u16string title;  // empty for the dialog's own
    std::vector<FileKind> kinds;
    int kind = 0;                     // index of the kind that is shown
    std::u16string path;              // a file, or a folder and a pattern that narrows the list
    std::u16string defaultExtension;  // without its dot; added to a name that has none
    bool mustExist = true;            // opening only
    bool askToOverwrite = true;       // saving only; asked of the final name
};

// The request, with `path` and `kind` as the user chose them.
std::optional<FileChoice> chooseFileToOpen(WindowHandle owner, FileChoice request);
std::optional<FileChoice> chooseFileToSave(WindowHandle owner, FileChoice request);

// With `acceptable`, a status line shows the selected folder and only those that it accepts can be chosen.
std::optional<std::u16string> chooseFolder(WindowHandle owner, const std::u16string& prompt,
                                           const std::u16string& start,
                                           const std::function<bool(const std::u16string&)>& acceptable);

using CustomColours = std::array<Colour, 16>;

std::optional<Colour> chooseColour(WindowHandle owner, Colour start, CustomColours& custom);

struct FontChoice {
    std::u16string face;
    int tenthsOfPoint = 0;
    bool bold = false;
    bool italic = false;
};

// Offers scalable fonts only.
std::optional<FontChoice> chooseFont(WindowHandle owner, const FontChoice& start);

}  // namespace platform
