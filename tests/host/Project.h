#pragma once

#include "framework/IniFile.h"
#include "tests/support/User.h"

/// A folder set up as a user's would be: the sample configuration, host settings that name it, and
/// a copy of the map programs.
class CProjectTest : public CFileTest
{
protected:
    CProjectTest()
    {
        std::filesystem::copy(BIN_DIR "/som", "map programs");
        WriteBytes("host.ini", "[NIVRA_CONFIG]\nNIVRA_INI_CONF_PATH=nivra.ini\n");
        WriteBytes("nivra.ini", ReadBytes(SamplePath("train.ini")));
        Configure("SOM_PAK_DIR", FullPath("map programs"));
        Configure("NIVRA_PAK_MAP", "my map.cod");
    }

    static void Configure(const std::string& key, const std::string& value)
    {
        CIniFile store;
        store.SetFileName("nivra.ini");
        EXPECT_TRUE(store.Load() && store.SetString("NIVRA_CONFIG", key, value, false) && store.Save());
    }

    /// Runs NIVRA, and Polar after it, on a sample picture.
    static Strings Command(const std::string& picture)
    {
        return {ProgramPath("plughost"),
                "run",
                PluginPath("NIVRA"),
                PluginPath("Polar"),
                "--settings",
                "host.ini",
                "--image",
                SamplePath(picture),
                "--out",
                "out"};
    }

    CUser m_user;
};
