#pragma once

/// As a terminal sends it: to a CProgram, and to every child that it has not shielded. On Windows
/// the caller loses its own console, so this is for a process of its own.
bool SendCtrlC(int processId);
