#pragma once

#include "platform/Win32.h"

/// Has a child that was just started end when this process does, in whatever way.
void EndWithThisProcess(HANDLE child);
