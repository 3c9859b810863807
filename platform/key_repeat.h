// Tells the repeats of a held key from the user's own strokes.
#pragma once

namespace platform {

// From now on every repeat reaches the windows marked as one.
void markKeyRepeats();

}  // namespace platform
