// For resource scripts: the constants that they use, on both systems.
#pragma once

#ifdef _WIN32
#include <winresrc.h>
#else
#include "platform/posix/ResourceConstants.h"
#endif
