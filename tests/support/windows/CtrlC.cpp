/*
 * Joins the console of the other process and raises Ctrl-C there for all that share it.
 */
#include "tests/support/CtrlC.h"

#include "platform/Win32.h"

bool SendCtrlC(int processId)
{
    // A process can have only one console, so it must leave its own first. Once attached, it would
    // be hit by the event too, hence the call that makes it ignore Ctrl-C.
    FreeConsole();
    return AttachConsole(processId) && SetConsoleCtrlHandler(nullptr, TRUE) &&
           GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
}
