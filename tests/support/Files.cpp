/*
 * Gives each test a folder of its own and small helpers to write, read, list and damage files in
 * it. CScratchFolder changes the current folder of the whole process, so the relative names in the
 * tests lead into it until its destructor goes back and deletes it.
 */
#include "tests/support/Files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

std::string Read(const std::string& path, std::ios::openmode mode)
{
    const std::ifstream file(path, mode);
    std::ostringstream content;
    content << file.rdbuf();
    // Only opening decides, so an empty file gives "" and not "<missing>".
    return file.is_open() ? content.str() : "<missing>";
}

} // namespace

CScratchFolder::CScratchFolder() : m_previous(fs::current_path()), m_path(TemporaryPath())
{
    fs::create_directory(m_path);
    fs::current_path(m_path);
}

CScratchFolder::~CScratchFolder()
{
    // Errors are collected here because a destructor must not throw.
    std::error_code ignored;
    // Has to come before the deletion, since Windows keeps a folder that is current.
    fs::current_path(m_previous, ignored);
    // Windows does not delete a read-only file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_path, ignored))
    {
        // Changing a link's permissions would change its target, which may lie outside this
        // folder.
        if (!entry.is_symlink(ignored))
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
    fs::remove_all(m_path, ignored);
}

std::string TemporaryPath()
{
    std::random_device random;
    return (fs::temp_directory_path() / ("nivra test " + std::to_string(random()) + std::to_string(random())))
        .string();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file << bytes << std::flush) << path;
}

std::string ReadBytes(const std::string& path)
{
    return Read(path, std::ios::binary);
}

std::string ReadText(const std::string& path)
{
    return Read(path, std::ios::in);
}

void SetReadOnly(const std::string& path, bool readOnly)
{
    fs::permissions(path, readOnly ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
}

Strings ListFolder(const std::string& path)
{
    Strings names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string FullPath(const std::string& path)
{
    return fs::absolute(path).make_preferred().string();
}

std::string Damage(std::string bytes, unsigned seed)
{
    // `bytes` must not be empty, as its size is the divisor below. Seeds divisible by 4 cut it
    // short; others change up to seed % 4 bytes, so seed 6 changes at most two.
    std::mt19937 random(seed);
    if (seed % 4 == 0)
        return bytes.substr(0, random() % bytes.size());
    for (unsigned i = 0; i < seed % 4; ++i)
    {
        const std::size_t position = random() % bytes.size();
        bytes[position] = static_cast<char>(random());
    }
    return bytes;
}
