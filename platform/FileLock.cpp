#include "platform/FileLock.h"

#include "platform/Paths.h"

CFileLock::CFileLock(const std::string& path)
{
    constexpr char kSuffix[] = ".in-use";
    // Beside the file itself, so that all its names meet; but a link may lead to a read-only folder.
    m_lockFile = FollowLinks(path).concat(kSuffix);
    m_state = Take();
    if (m_state == State::kUnavailable)
    {
        m_lockFile = NativePath(path + kSuffix);
        m_state = Take();
    }
}

CFileLock::~CFileLock()
{
    if (m_state == State::kHeld)
        Release();
}
