// The number of the FileError that some work throws.
#pragma once

#include <functional>

#include "platform/files.h"

namespace tessa::test {

inline platform::ErrorNumber errorOf(const std::function<void()>& work) {
    try {
        work();
        return platform::ErrorNumber::None;
    } catch (const platform::FileError& error) {
        return error.number;
    }
}

}  // namespace tessa::test
