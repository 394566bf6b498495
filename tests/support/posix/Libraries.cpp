/*
 * Lists a loaded library's exported names by running nm on its file, and captures what an action
 * writes to standard error while PLUGIN_TRACE is set.
 */
#include "tests/support/Libraries.h"

#include <dlfcn.h>
#include <link.h>
#include <sstream>

Strings CLibrary::GetExports() const
{
    // The loader's link map knows the path of the file behind the module.
    link_map* library = nullptr;
    dlinfo(m_module, RTLD_DI_LINKMAP, &library);
    std::istringstream names(RunProgram({NM, "--dynamic", "--defined-only", "-j", library->l_name}).out);
    return {std::istream_iterator<std::string>(names), {}};
}

std::string TraceOf(const std::function<void()>& action)
{
    setenv("PLUGIN_TRACE", "1", 1);
    testing::internal::CaptureStderr();
    action();
    unsetenv("PLUGIN_TRACE");
    return testing::internal::GetCapturedStderr();
}
