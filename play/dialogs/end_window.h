// The strip with a closing message that is shown while the program exits.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace tessa {

// About one exit in thirty has a message of the weekday's own.
std::u16string PickEndMessage();

class fFinish : public platform::Canvas {
    Q_OBJECT

public:
    fFinish();
};

}  // namespace tessa
