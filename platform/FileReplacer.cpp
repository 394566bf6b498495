#include "platform/FileReplacer.h"

#include <cerrno>
#include <random>
#include <utility>

// Delegating, so that the destructor cleans up if Open() throws.
CFileReplacer::CFileReplacer(const std::string& path) : CFileReplacer()
{
    m_error = path.empty() ? std::make_error_code(std::errc::no_such_file_or_directory) : Open(path);
}

CFileReplacer::~CFileReplacer()
{
    if (m_file)
        std::fclose(m_file);
    if (!m_temporary.empty())
        RemoveTemporary();
}

void CFileReplacer::Write(std::string_view text)
{
    if (m_file && !m_error && std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        m_error = Errno();
}

bool CFileReplacer::Commit()
{
    if (!m_file)
        return false;

    if (!m_error && std::fflush(m_file) != 0)
        m_error = Errno();
    // Without this, a power cut could leave the new name on a file whose content never arrived.
    if (!m_error && !m_temporary.empty())
        m_error = SyncTemporary();
    if (std::fclose(std::exchange(m_file, nullptr)) != 0 && !m_error)
        m_error = Errno();
    if (!m_error && !m_temporary.empty())
        m_error = RenameTemporary();

    if (m_error)
        return false;
    m_temporary.clear();
    return true;
}

// Not derived from the file's own name, which may already be as long as a name can be.
std::string CFileReplacer::TemporaryName()
{
    return "~" + std::to_string(std::random_device()()) + ".tmp";
}

std::error_code CFileReplacer::Errno()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}
