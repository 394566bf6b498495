// A child process for the tests.
//
// As "misbehave MODE ..." it does what MODE says. Copied to the name of a map program it stands in
// for it: it appends that name to the file "calls", waits while NAME.hang exists, prints NAME.says,
// and crashes if NAME.crash exists or fails if NAME.fail does. "canned" becomes its -dout file.
#include "tests/support/CtrlC.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Gives up after two minutes, so that a failing test leaves no process behind.
void WaitWhileExists(const std::string& path)
{
    for (int i = 0; i < 24000 && fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void Print(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::cout << std::string(std::istreambuf_iterator<char>(file), {}) << std::flush;
}

int StandIn(const std::string& name, const std::vector<std::string>& arguments)
{
    std::ofstream("calls", std::ios::app) << name << ' ';
    WaitWhileExists(name + ".hang");
    Print(name + ".says");
    if (fs::exists(name + ".crash"))
        std::abort();
    if (fs::exists(name + ".fail"))
        return 3;

    const auto option = std::find(arguments.begin(), arguments.end(), "-dout");
    if (option != arguments.end() && fs::exists("canned"))
        std::ofstream(option[1], std::ios::binary) << std::ifstream("canned", std::ios::binary).rdbuf();
    return 0;
}

int Misbehave(const std::string& mode, const std::vector<std::string>& arguments)
{
    if (mode == "echo")
    {
        for (const std::string& argument : arguments)
            std::cout << '[' << argument << ']';
    }
    else if (mode == "print")
        Print(arguments[0]);
    else if (mode == "wait")
        WaitWhileExists(arguments[0]);
    else if (mode == "read")
        std::cout << std::distance(std::istreambuf_iterator<char>(std::cin), {}) << " bytes";
    else if (mode == "exists")
        std::cout << fs::exists(arguments[0]);
    else if (mode == "interrupt")
        return SendCtrlC(std::stoi(arguments[0])) ? 0 : 1;
    else if (mode == "crash")
        std::abort();
    else if (mode == "fail")
    {
        std::cout << "out " << std::flush;
        std::cerr << "err";
        return 7;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string name = fs::path(argv[0]).stem().string();
    return name == "misbehave" ? Misbehave(argv[1], {argv + 2, argv + argc})
                               : StandIn(name, {argv + 1, argv + argc});
}
