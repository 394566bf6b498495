// Windows' plain types, with the widths that they have there.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LPVOID = void*;
using LPSTR = char*;
using LPCSTR = const char*;
using WPARAM = UINT_PTR;
using LPARAM = INT_PTR;
using LRESULT = INT_PTR;
using HWND = struct Window*;

// x86-64 has one calling convention.
#define WINAPI

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
// Counts the final null, so a path has at most 259 characters.
constexpr int MAX_PATH = 260;

// Order and widths give the 40 bytes without padding that a bitmap holds, so a changed field would
// shift those after it. A negative biHeight means that the top row comes first.
struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// Blue comes first, as in a bitmap's colour table.
struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
