// The sheet for the style of a print: font, density, the mark of white cells, and the lines.
#pragma once

#include "kit/windows/skinned_window.h"

namespace tessa {

// It holds controls only. No command opens it, nothing reads it, and its frame does not answer the pointer.
class fPrt2 : public SkinnedWindow {
    Q_OBJECT

public:
    fPrt2();

    void Form_Paint() override { Cls(); }

private:
    void addFontControls();
    void addDensityControls();
    void addLineControls();
};

}  // namespace tessa
