// Windows' narrow calls put a look-alike for each letter that the code page lacks, and so may give
// the name of another file. A path that the system works out is therefore asked for in wide form.
#pragma once

#include <string>

std::wstring Widen(const std::string& text);

/// With its folder's short name if the code page needs that. Where even that will not do, the lost
/// letters are "?", which no file's name holds.
std::string NarrowPath(const std::wstring& path);

/// Resolved against the current folder.
std::wstring WideAbsolutePath(const std::string& path);
