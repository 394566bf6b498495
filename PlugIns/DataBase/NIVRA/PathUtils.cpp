#include "PlugIns/DataBase/NIVRA/PathUtils.h"

#include "framework/IniFile.h"

#include <cstdarg>
#include <vector>

bool FileExists(const std::string& path)
{
    return CIniFile::FileExists(path);
}

int LoadLibraryFunctions(HMODULE* library, const char* fileName, int count, ...)
{
    *library = LoadLibraryA(fileName);
    bool found = *library != nullptr;

    va_list arguments;
    va_start(arguments, count);
    for (int i = 0; found && i < count; ++i)
    {
        FARPROC* function = va_arg(arguments, FARPROC*);
        *function = GetProcAddress(*library, va_arg(arguments, const char*));
        found = *function != nullptr;
    }
    va_end(arguments);
    return found ? 1 : 0;
}

std::string GetCurrentDir()
{
    char buffer[MAX_PATH];
    if (!_getcwd(buffer, MAX_PATH))
        return {};
    std::string folder = buffer;
    if (folder.size() >= 2 && folder.back() != '\\')
        folder += '\\';
    return folder;
}

std::string GetModuleDir()
{
    char buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? GetDriveAndDir(buffer) : std::string();
}

std::string GetDriveAndDir(const std::string& path)
{
    char drive[sizeof "C:"];
    std::vector<char> folder(path.size() + 1);
    _splitpath(path.c_str(), drive, folder.data(), nullptr, nullptr);
    return std::string(drive) + folder.data();
}

bool IsAbsolutePath(const std::string& path)
{
    return path.size() > 2 && path[1] == ':';
}

std::string FindFile(const std::string& fileName)
{
    const std::string path = MakeFilePath(fileName, GetCurrentDir(), true);
    return path.empty() ? MakeFilePath(fileName, GetModuleDir(), true) : path;
}

std::string MakeFilePath(const std::string& fileName, const std::string& baseDir, bool mustExist)
{
    const std::string path = IsAbsolutePath(fileName) ? fileName : baseDir + fileName;
    return !mustExist || FileExists(path) ? path : std::string();
}
