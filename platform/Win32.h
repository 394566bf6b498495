// The Windows API: Windows' own on Windows, and on Linux the few calls that this project makes.
#pragma once

#ifdef _WIN32

#include <windows.h>

#include <commdlg.h>
#include <direct.h>
#include <shlobj.h>
#include <sys/stat.h>

// These macros would rename CObjectList::GetObject and break std::min and std::max.
#undef GetObject
#undef min
#undef max

#else

#include "platform/posix/Choosers.h"
#include "platform/posix/Dialogs.h"
#include "platform/posix/Errors.h"
#include "platform/posix/Libraries.h"
#include "platform/posix/Messages.h"
#include "platform/posix/Processes.h"
#include "platform/posix/Runtime.h"
#include "platform/posix/Types.h"

#endif
