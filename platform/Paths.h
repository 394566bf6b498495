// Not std::filesystem, which on Windows takes narrow names for UTF-8 while all else here, the
// command line included, has them in the system's code page.
#pragma once

#include <string>
#include <system_error>

/// Resolved against the current folder. The file need not exist.
std::string AbsolutePath(const std::string& path);

/// Creates a folder and those above it, as far as they are missing.
std::error_code CreateFolders(const std::string& path);
