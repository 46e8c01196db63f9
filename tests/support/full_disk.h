#pragma once

#include <csignal>

#include <sys/resource.h>

namespace support {

/// No file can be written to while it lives.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none = {0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

}  // namespace support
