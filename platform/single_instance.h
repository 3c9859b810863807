// Keeps the program to one instance for each user and display.
#pragma once

#include <functional>
#include <memory>

namespace platform {

// Make it after the QApplication and keep it to the end. An instance that crashed blocks no other.
class SingleInstance {
public:
    // In the first instance, `onSecondStart` is called from the event loop whenever another one starts.
    explicit SingleInstance(std::function<void()> onSecondStart);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another instance runs; that one has then been told. True also when it cannot be found out.
    bool isFirst() const { return first_; }

private:
    struct Claim;
    std::unique_ptr<Claim> claim_;
    bool first_ = true;
};

}  // namespace platform
