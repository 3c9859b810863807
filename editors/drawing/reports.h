// The texts of the information box and of a successful verification.
#pragma once

#include <string>

#include "editors/drawing/drawing.h"

namespace tessa {

std::u16string informationText(const Drawing& drawing);
std::u16string verifiedText(const Drawing& drawing, int ContradictionCount);

}  // namespace tessa
