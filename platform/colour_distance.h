// How far two colours lie apart.
#pragma once

#include <cstdlib>

#include "platform/geometry.h"

namespace platform {

inline int cityBlockDistance(Colour a, Colour b) {
    return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
           std::abs(blueOf(a) - blueOf(b));
}

}  // namespace platform
