#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

/// While it lives, the current folder is a new, empty one with a blank in its name.
class CScratchFolder
{
public:
    CScratchFolder();
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

class CFileTest : public testing::Test
{
    CScratchFolder m_folder;
};

/// A name in the system's temporary folder that nothing has yet.
std::string TemporaryPath();

void WriteBytes(const std::string& path, const std::string& bytes);
/// "<missing>" if there is no such file.
std::string ReadBytes(const std::string& path);
/// In text mode, so that the system's line ends read as "\n".
std::string ReadText(const std::string& path);

void SetReadOnly(const std::string& path, bool readOnly = true);
/// The names in a folder, sorted.
Strings ListFolder(const std::string& path = ".");
/// With the system's own separators.
std::string FullPath(const std::string& path);

/// `bytes` cut short or with a few bytes changed; the same damage for the same seed.
std::string Damage(std::string bytes, unsigned seed);
