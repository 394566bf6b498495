/*
 * Builds three Windows runtime calls on POSIX ones.
 */
#include "platform/posix/Runtime.h"

#include <algorithm>
#include <string>
#include <unistd.h>

int _stat(const char* path, struct _stat* status)
{
    // Tried unchanged first, since a backslash may be part of a POSIX name.
    if (::stat(path, status) == 0)
        return 0;
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return ::stat(native.c_str(), status);
}

char* _getcwd(char* buffer, int size)
{
    return getcwd(buffer, size);
}

void _splitpath(const char* path, char* drive, char* folder, char* /*name*/, char* /*extension*/)
{
    std::string_view rest = path;
    const std::size_t driveLength = rest.size() >= 2 && rest[1] == ':' ? 2 : 0;
    drive[rest.copy(drive, driveLength)] = '\0';
    rest.remove_prefix(driveLength);
    // "C:\a\b.txt" gives "\a\"; without a slash, npos + 1 is 0 and the folder is empty.
    folder[rest.copy(folder, rest.find_last_of("/\\") + 1)] = '\0';
}
