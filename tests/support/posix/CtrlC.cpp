/*
 * Sends SIGINT to the whole process group, which CProgram::Start() numbers after the program
 * itself, so its children get it too.
 */
#include "tests/support/CtrlC.h"

#include <csignal>

bool SendCtrlC(int processId)
{
    return kill(-processId, SIGINT) == 0;
}
