/*
 * Checks the INI store by round trips through files. Loaded writes raw bytes to store.ini, points
 * a store at that file and reads it; a test can then query or change the store, and Saved writes
 * it back and returns the new text. The store keeps its file name throughout, so a save replaces
 * the very bytes that were loaded.
 */
#include "framework/IniFile.h"

#include "tests/support/Files.h"
#include "tests/support/Locale.h"

#include <climits>
#include <cmath>

namespace
{

using IniFile = CFileTest;

CIniFile Loaded(const std::string& bytes)
{
    WriteBytes("store.ini", bytes);
    CIniFile store;
    store.SetFileName("store.ini");
    EXPECT_TRUE(store.Load());
    return store;
}

std::string Saved(const CIniFile& store)
{
    EXPECT_TRUE(store.Save());
    return ReadText(store.GetFileName());
}

TEST_F(IniFile, KeepsWhatTheFormatHoldsAndDropsTheRest)
{
    const std::string longValue(70000, 'v');
    // Each pair is a file and the text that saving it gives, with a blank line after each section.
    // Two of the three bytes of a byte order mark spoil the header behind them, so [A] is lost in
    // the third case. Keys before a section or under [] are dropped. Repeated names, an empty key
    // name and ;a=1 stay, because a = makes a key of a line that is no header.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xEF\xBB\xBF[A]\nk=\xEF\xBB\xBF\n", "[A]\nk=\xEF\xBB\xBF\n\n"},
        {"\xEF\xBB[A]\n[B]\n", "[B]\n\n"},
        {"x=1\n[A]\nk=v\n[]\ny=2\n[B]\n", "[A]\nk=v\n\n[B]\n\n"},
        {"[A]\nk=1\nk=2\n[A]\nm=3", "[A]\nk=1\nk=2\n\n[A]\nm=3\n\n"},
        {"[A]\r\n\r\nk=v\r\n[B]\nm=\r\n", "[A]\nk=v\n\n[B]\nm=\n\n"},
        {"[A=B]\n [C]\n[C] \n[\n;note\n;a=1\n=v\n a = b \n", "[A=B]\n;a=1\n=v\n a = b \n\n"},
        {"[A]\n\x1a\nk=" + longValue, "[A]\nk=" + longValue + "\n\n"},
    };
    for (const auto& [file, saved] : cases)
        EXPECT_EQ(Saved(Loaded(file)), saved);
}

TEST_F(IniFile, LookupsSeeTheFirstOfEqualNames)
{
    CIniFile store = Loaded("[A]\nk=a=b\nk=2\n[A]\nm=3\n");
    EXPECT_EQ(store.GetString("A", "k"), "a=b");
    EXPECT_FALSE(store.HasKey("A", "m"));
    EXPECT_FALSE(store.HasSection("a"));
    EXPECT_EQ(store.GetSectionCount(), 2u);
    // Indexes start at 0, and one past the end gives empty text: 1 is the second [A] and 2 adds
    // nothing.
    EXPECT_EQ(store.GetSectionName(1) + store.GetSectionName(2), "A");
    EXPECT_EQ(store.GetKeyCount("A"), 2u);
    EXPECT_EQ(store.GetKeyName("A", 1) + store.GetKeyName("A", 2) + store.GetKeyName("B", 0), "k");

    // The m under the second [A] is out of reach until the first [A] is removed, just as k=2 shows
    // once the first k has gone.
    EXPECT_FALSE(store.RemoveKey("A", "m") || store.RemoveKey("B", "k") || store.RemoveSection("B"));
    EXPECT_TRUE(store.RemoveKey("A", "k"));
    EXPECT_EQ(store.GetInt("A", "k"), 2);
    EXPECT_TRUE(store.RemoveSection("A"));
    EXPECT_EQ(store.GetInt("A", "m"), 3);
}

TEST_F(IniFile, SettersAppendOnlyWhenAsked)
{
    const CDecimalComma locale;
    CIniFile store = Loaded("[A]\nk=v\n[B]\n");
    // With false as the last argument, a missing key or section is refused and nothing is added.
    EXPECT_FALSE(store.SetString("A", "new", "1", false));
    EXPECT_FALSE(store.SetString("C", "k", "1", false));
    EXPECT_TRUE(store.SetInt("A", "k", -5, false));
    // Doubles are stored with six significant digits and a point, even while CDecimalComma is
    // held: 1.0 / 3 becomes 0.333333.
    EXPECT_TRUE(store.SetDouble("A", "new", 1.0 / 3, true));
    EXPECT_TRUE(store.SetDouble("C", "k", 1e8, true));
    EXPECT_EQ(Saved(store), "[A]\nk=-5\nnew=0.333333\n\n[B]\n\n[C]\nk=1e+08\n\n");

    store.Clear();
    EXPECT_EQ(Saved(store), "");
}

TEST_F(IniFile, NumbersAreWhatTheTextBeginsWith)
{
    // Reading stops at the first character that does not fit: +2e3 is 2 as an int and 2000 as a
    // double. Values out of range go to the limit, so 4294967296 gives INT_MAX. The words infected
    // and -nan give 0, although strtod would accept how they begin.
    const std::tuple<const char*, int, double> cases[] = {
        {"12abc", 12, 12},
        {" -7.5", -7, -7.5},
        {"abc", 0, 0},
        {"", 0, 0},
        {"4294967296", INT_MAX, 4294967296.0},
        {"+2e3", 2, 2000},
        {"\t.05e", 0, 0.05},
        {"1,5", 1, 1},
        {"+-1", 0, 0},
        {"infected", 0, 0},
        {"-nan", 0, 0},
        {"0x10", 0, 0},
        {"-1e999", -1, -HUGE_VAL},
        {"1e-999", 1, 0},
    };
    const CDecimalComma locale;
    for (const auto& [text, whole, real] : cases)
    {
        CIniFile store;
        store.SetString("A", "k", text, true);
        EXPECT_EQ(store.GetInt("A", "k"), whole) << text;
        EXPECT_EQ(store.GetDouble("A", "k"), real) << text;
    }
}

TEST_F(IniFile, AFailedLoadOrSaveLosesNothing)
{
    CIniFile store = Loaded("[A]\nk=v\n");
    SetReadOnly("store.ini");
    store.SetString("A", "k", "changed", true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes("store.ini"), "[A]\nk=v\n");

    std::filesystem::create_directory("folder");
    // A file in a folder that does not exist, a folder in place of a file, and no name: a failed
    // Load must leave the keys in memory alone.
    for (const char* path : {"missing/file", "folder", ""})
    {
        store.SetFileName(path);
        EXPECT_FALSE(store.Load()) << path;
        EXPECT_FALSE(store.Save()) << path;
        EXPECT_EQ(store.GetString("A", "k"), "changed");
    }
}

TEST_F(IniFile, ADamagedFileLoadsAsAStoreThatCanBeSavedAgain)
{
    for (unsigned seed = 0; seed < 100; ++seed)
    {
        CIniFile store = Loaded(Damage("[A]\nk=1\nm=2\n\n[B]\nn=3\n", seed));
        const unsigned sections = store.GetSectionCount();
        // The save has to come first, so that Load reads what the store wrote and not the damaged
        // bytes.
        EXPECT_TRUE(store.Save() && store.Load());
        EXPECT_EQ(store.GetSectionCount(), sections) << seed;
    }
}

} // namespace
