/*
 * Checks path splitting, file lookup and the loading of library functions against real files. The
 * lookup case creates its local file only after the first search, so the order of its steps
 * decides which copy is found.
 */
#include "PlugIns/DataBase/NIVRA/PathUtils.h"

#include "tests/support/Programs.h"

namespace
{

using PathUtils = CFileTest;

TEST_F(PathUtils, NamesFollowWindowsRules)
{
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"(C:\dir/sub\a.txt)", true, R"(C:\dir/sub\)"}, {"C:a", true, "C:"},        {"C:", false, "C:"},
        {R"(\\server\a)", false, R"(\\server\)"},        {"/a.b/c", false, "/a.b/"}, {"", false, ""},
    };
    for (const auto& [path, isAbsolute, folder] : cases)
    {
        EXPECT_EQ(IsAbsolutePath(path), isAbsolute) << path;
        EXPECT_EQ(GetDriveAndDir(path), folder);
        // With false as the third argument the base gets no separator of its own: "/a.b/c" becomes
        // "D:\data/a.b/c", while an absolute path comes back unchanged.
        EXPECT_EQ(MakeFilePath(path, R"(D:\data)", false), isAbsolute ? path : R"(D:\data)" + path);
    }
}

TEST_F(PathUtils, FilesAreLookedForHereAndThenBesideTheProgram)
{
    const std::string name = "misbehave" PROGRAM_SUFFIX;
    EXPECT_TRUE(std::filesystem::equivalent(FindFile(name), TestFilePath(name)));
    // Until now the name existed only beside the program; an empty file in the current folder is
    // enough to take precedence.
    WriteBytes(name, "");
    EXPECT_EQ(FindFile(name), std::filesystem::current_path().string() + '\\' + name);
    EXPECT_EQ(FindFile("missing") + FindFile(R"(C:\missing)"), "");
    EXPECT_TRUE(FileExists("."));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(PathUtils, LoadingFunctionsStopsAtTheFirstThatIsMissing)
{
    // A non-null marker, so that an entry which was never written differs from one set to null by
    // a failed lookup.
    const FARPROC untouched = []() -> INT_PTR { return 0; };
    FARPROC functions[] = {nullptr, untouched, untouched};
    HMODULE library = nullptr;
    EXPECT_EQ(LoadLibraryFunctions(&library, PluginPath("Polar").c_str(), 3, &functions[0], "GetType",
                                   &functions[1], "Missing", &functions[2], "GetInfo"),
              0);
    EXPECT_THAT(functions, testing::ElementsAre(GetProcAddress(library, "GetType"), nullptr, untouched));
    FreeLibrary(library);

    EXPECT_EQ(LoadLibraryFunctions(&library, PluginPath("Polar").c_str(), 1, &functions[1], "GetInfo"), 1);
    FreeLibrary(library);
    EXPECT_EQ(LoadLibraryFunctions(&library, "missing", 0), 0);
    EXPECT_EQ(library, nullptr);
}

} // namespace
