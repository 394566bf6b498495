#pragma once

#include "platform/Win32.h"

#include <string>

inline void ShowError(const std::string& text, HWND owner = nullptr)
{
    MessageBoxA(owner, text.c_str(), "NIVRA error X2", MB_OK | MB_ICONERROR);
}

/// Shows the error and gives 0, the result of a workflow that has failed.
inline int FailWith(const std::string& text)
{
    ShowError(text);
    return 0;
}
