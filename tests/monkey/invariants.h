// What has to be true of the program whenever it takes an event.
#pragma once

namespace tessa::test {

// Fails the run when the shared data and the real windows disagree. `idle` says that no handler is running.
void checkInvariants(bool idle);

}  // namespace tessa::test
