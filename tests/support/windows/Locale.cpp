/*
 * Switches number formatting alone to the runtime's German locale, which has a decimal comma.
 */
#include "tests/support/Locale.h"

void CDecimalComma::Select()
{
    std::setlocale(LC_NUMERIC, "German");
}
