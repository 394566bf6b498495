#include "platform/posix/Runtime.h"

#include <algorithm>
#include <string>

int _stat(const char* path, struct _stat* status)
{
    if (::stat(path, status) == 0)
        return 0;
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return ::stat(native.c_str(), status);
}
