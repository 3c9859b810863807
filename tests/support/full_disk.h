// A disk that fills up in the middle of a write.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tessa::test {

// For as long as it lives, no file of this process can grow beyond ten bytes. That includes a file which the
// test's output goes to, so check results afterwards.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{10, usual_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
};

}  // namespace tessa::test
