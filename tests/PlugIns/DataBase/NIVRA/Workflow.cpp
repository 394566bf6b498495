/*
 * Sets up what a training run needs and offers the calls with which the tests change it and run
 * it. The constructor puts the helper programs in place, saves a configuration, and fills a
 * collection whose settings name that configuration file. Stage, percentage and stop flag live in
 * the fixture and are reached through pointers, so a test can read or set them during a run.
 */
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"

#include "tests/support/Images.h"

#include <fstream>

void InstallStandIns()
{
    std::filesystem::create_directory("pak");
    for (const std::string name : {"randinit", "vsom", "qerror", "vcal", "visual"})
        std::filesystem::copy_file(TestFilePath("misbehave" PROGRAM_SUFFIX), "pak/" + name + PROGRAM_SUFFIX);
}

// Opening for append leaves the content alone, so the question can be asked repeatedly; a refused
// open means that the program is still running.
bool HasStandInEnded(const std::string& name)
{
    // No system lets a program's file be written while it runs.
    return std::ofstream("pak/" + name + PROGRAM_SUFFIX, std::ios::app).is_open();
}

std::string ErrorBox(const std::string& text)
{
    return "NIVRA error X2: " + text;
}

CWorkflowTest::CWorkflowTest()
{
    InstallStandIns();
    m_config.SetFileName("nivra.ini");
    // P1 is set before P0 to show that the number and not the order decides the column. P3 must be
    // ignored, because there is no P2.
    for (const auto& [key, value] : {std::pair{"SOM_PAK_DIR", "pak"},
                                     {"NIVRA_PAK_MAP", "map"},
                                     {"NIVRA_USER_IN", "labels"},
                                     {"P1", "B"},
                                     {"P0", "A"},
                                     {"P3", "past a gap"}})
        Configure(key, value);

    m_collection.GetSettings()->SetString("NIVRA_CONFIG", "NIVRA_INI_CONF_PATH", "nivra.ini", true);
    m_collection.SetProgressTargets(&m_stage, &m_percent);
    m_collection.m_stopPtr = &m_stop;
    m_collection.GetImages()->Add(CImage());
    m_collection.GetCollectionObject()->SetFeatureString("Image0", "img.tif");
    for (int i = 0; i < 3; ++i)
    {
        CImageObject object;
        // The boxes span 10 to 19, 30 to 39 and 50 to 59 across, far enough apart that no saved
        // position fits two of them.
        object.m_box = MakeBox(10 + 20 * i, 19 + 20 * i, 20, 24);
        object.SetFeatureInt("A", i);
        m_collection.GetObjects()->Add(object);
    }
}

void CWorkflowTest::Configure(const std::string& key, const std::string& value)
{
    // Saved at once, since the plug-in reads the file and not this object.
    m_config.SetString("NIVRA_CONFIG", key, value, true);
    EXPECT_TRUE(m_config.Save());
}

int CWorkflowTest::Analyze()
{
    int result = -1;
    // The programs log their names here, so a leftover file would mix the calls of two runs.
    std::remove("calls");
    m_user.Attend([&] { result = m_library.Call("Analyze", &m_collection); });
    return result;
}

Strings CWorkflowTest::Feature(const std::string& name)
{
    Strings values;
    for (int i = 0; i < m_collection.GetObjects()->Count(); ++i)
        values.push_back(Object(i).HasFeature(name) ? Object(i).GetFeatureString(name) : "-");
    return values;
}

// Stops the next run as soon as it reports progress. On a little-endian machine the last byte of
// 0.0f is 0, and that of 20.0f, which is 0x41A00000, is 0x41.
void CWorkflowTest::StopAtFirstProgress()
{
    // The plug-in calls nobody between two objects, so the flag is the percentage's highest byte.
    m_collection.m_stopPtr = reinterpret_cast<bool*>(&m_percent) + sizeof m_percent - 1;
}
