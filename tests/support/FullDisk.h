// While it lives, no file of this process can grow beyond the given size, as on a disk that has filled up.
#pragma once

#include <csignal>
#include <sys/resource.h>

class CFullDisk {
public:
    explicit CFullDisk(rlim_t bytesPerFile) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit = {bytesPerFile, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    CFullDisk(const CFullDisk&) = delete;
    ~CFullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};
