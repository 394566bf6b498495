#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process or its children grows beyond `room` bytes.
class CFullDisk
{
public:
    explicit CFullDisk(rlim_t room) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered = {room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~CFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

private:
    void (*m_handler)(int);
    rlimit m_limit = {};
};
