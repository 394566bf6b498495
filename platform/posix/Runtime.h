// What the C runtime of Windows offers beyond standard C.
#pragma once

#include <sys/stat.h>

struct _stat : stat
{
};

/// Where the path as it stands names nothing, a backslash is taken for a separator.
int _stat(const char* path, struct _stat* status);
