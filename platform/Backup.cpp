/*
 * Keeps a byte-for-byte copy of a file while it is being replaced, and puts it back on request.
 * Make() comes first; Discard() or Restore() ends the backup. An empty m_name means that there is
 * no copy, which Restore() takes to mean that the file did not exist before.
 */
#include "platform/Backup.h"

#include "platform/FileReplacer.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <optional>

namespace
{

std::optional<std::string> ReadBytes(const std::string& path)
{
    std::ifstream file = OpenTextFile(path);
    std::string bytes;
    // The last, short chunk already sets the stream's fail state, so the loop goes by gcount()
    // instead.
    for (char chunk[8192]; file.read(chunk, sizeof chunk).gcount() > 0;)
        bytes.append(chunk, file.gcount());
    if (!file.is_open() || file.bad())
        return std::nullopt;
    return bytes;
}

bool HaveSameBytes(const std::string& first, const std::string& second)
{
    const std::optional<std::string> bytes = ReadBytes(first);
    // The test of `bytes` matters: two unreadable files would otherwise compare as equal.
    return bytes && bytes == ReadBytes(second);
}

bool Copy(const std::string& from, const std::string& to)
{
    const std::optional<std::string> bytes = ReadBytes(from);
    if (!bytes)
        return false;
    CFileReplacer copy(to);
    copy.Imitate(from);
    copy.Write(*bytes);
    return copy.Commit();
}

bool Rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(FollowLinks(from), FollowLinks(to), error);
    return !error;
}

} // namespace

bool CBackup::Make()
{
    if (KindOf(m_path) != FileKind::kPlain)
        return true;

    std::string name = m_path + ".bak";
    for (int number = 2; IsNameTaken(name); ++number)
        name = m_path + ".bak" + std::to_string(number);
    if (!Copy(m_path, name))
        return false;
    // Set only after the copy succeeded, so Discard() cannot remove a file that was not made here.
    m_name = std::move(name);
    return true;
}

void CBackup::Discard()
{
    if (!m_name.empty())
        RemoveFile(std::exchange(m_name, {}));
}

bool CBackup::Restore()
{
    if (m_name.empty())
        return RemoveFile(m_path);

    // An untouched file may be read-only. Renaming needs no room, but a link may lead to another disk.
    const bool isRestored = HaveSameBytes(m_name, m_path) || Rename(m_name, m_path) || Copy(m_name, m_path);
    // After a rename the copy is already gone, and Discard() merely clears the name.
    if (isRestored)
        Discard();
    return isRestored;
}
