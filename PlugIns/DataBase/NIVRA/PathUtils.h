// File names, folders and libraries, by Windows' rules on every system. What is not found, or
// cannot be asked of the system, is the empty text.
#pragma once

#include "platform/Win32.h"

#include <string>

const std::string PLUGINS_DIR = "PlugIns\\";

/// True for a folder too.
bool FileExists(const std::string& path);

/// Loads a library and looks up `count` functions, each given as a FARPROC* and a name. Returns 1,
/// or 0 at the first that is missing; the library then stays loaded and its handle stored.
int LoadLibraryFunctions(HMODULE* library, const char* fileName, int count, ...);

/// Both end in a separator.
std::string GetCurrentDir();
std::string GetModuleDir();
/// The path without its file name.
std::string GetDriveAndDir(const std::string& path);

/// Only a path with a drive counts.
bool IsAbsolutePath(const std::string& path);

/// Looks for a relative name in the current folder, then in the host program's.
std::string FindFile(const std::string& fileName);
/// Puts `baseDir`, which should end in a separator, before a relative name.
std::string MakeFilePath(const std::string& fileName, const std::string& baseDir, bool mustExist);
