/*
 * Switches number formatting alone to the locale "comma", found through LOCPATH, which is set just
 * for that call.
 */
#include "tests/support/Locale.h"

#include <cstdlib>

void CDecimalComma::Select()
{
    setenv("LOCPATH", LOCALES_DIR, 1);
    std::setlocale(LC_NUMERIC, "comma");
    unsetenv("LOCPATH");
}
