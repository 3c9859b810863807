// Drops the presses that piled up while the interface thread was blocked. For this folder only.
#pragma once

namespace platform {

// Presses of keys and buttons and turns of the wheel that now wait to be read are never delivered. Releases
// and moves are, so nothing stays held down.
void dropWaitingPresses();

// Says that all waiting input has been read, so whatever comes next is fresh.
void acceptPressesAgain();

}  // namespace platform
