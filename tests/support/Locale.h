#pragma once

#include <gtest/gtest.h>

#include <clocale>

/// While it lives, the C library writes and reads numbers with a decimal comma.
class CDecimalComma
{
public:
    CDecimalComma()
    {
        Select();
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    ~CDecimalComma() { std::setlocale(LC_NUMERIC, "C"); }
    CDecimalComma(const CDecimalComma&) = delete;
    CDecimalComma& operator=(const CDecimalComma&) = delete;

private:
    static void Select(); // written once for each system
};
