#pragma once

#include <string>

/// Has the user choose the configuration file, records its path in the host's plug-in file, and
/// offers the setup dialog for it. Returns 1; or 0 if the path could not be recorded.
int RunSetup(const std::string& hostFile);
