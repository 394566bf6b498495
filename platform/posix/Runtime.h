// What the C runtime of Windows offers beyond standard C.
#pragma once

#include <sys/stat.h>

struct _stat : stat
{
};

/// Where the path as it stands names nothing, a backslash is taken for a separator.
int _stat(const char* path, struct _stat* status);

char* _getcwd(char* buffer, int size);

/// By Windows' rules: a colon in second place makes a drive, and both slashes separate. Gives only
/// the drive and the folder.
void _splitpath(const char* path, char* drive, char* folder, char* name, char* extension);
