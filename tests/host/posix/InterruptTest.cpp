#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"
#include "tests/host/Project.h"

#include <csignal>

namespace
{

using namespace testing;

class Interrupt : public CProjectTest
{
protected:
    // As a terminal sends it: to the whole process group.
    static void PressCtrlC(const CProgram& program) { kill(-program.GetId(), SIGINT); }

    // Gives the child's folder in /proc.
    static std::string WaitForHangingVsom(const CProgram& host)
    {
        host.WaitForOutput("Traninig step 1"); // printed from the pump, while vsom runs
        EXPECT_TRUE(Eventually([] { return ReadText("calls") == "randinit vsom "; }));
        const std::string id = std::to_string(host.GetId());
        return "/proc/" + std::to_string(std::stoi(ReadText("/proc/" + id + "/task/" + id + "/children")));
    }

    static void UseHangingVsom()
    {
        InstallStandIns();
        Configure("SOM_PAK_DIR", "pak");
        WriteBytes("vsom.hang", "");
    }
};

TEST_F(Interrupt, StopsTheMarkingAndKeepsTheSavedLabels)
{
    WriteBytes("shapes.inp", "saved");
    CProgram host(Command("first.tif"), "n\n");
    host.WaitForOutput("Numbers to mark");
    PressCtrlC(host);
    host.WaitForOutput("was stopped");
    EXPECT_EQ(host.Wait().status, 1);
    EXPECT_EQ(ReadBytes("shapes.inp"), "saved");
}

TEST_F(Interrupt, TheFirstDoesNotReachTheRunningProgram)
{
    UseHangingVsom();
    CProgram host(Command("first.tif"), "\n\n\n");
    WaitForHangingVsom(host);
    PressCtrlC(host);
    std::remove("vsom.hang");
    EXPECT_THAT(host.Wait(),
                AllOf(Field(&Outcome::status, 1), Field(&Outcome::err, HasSubstr("was stopped"))));
    EXPECT_EQ(ReadText("calls"), "randinit vsom vsom qerror vcal ");
    EXPECT_THAT(ListFolder("out"), IsEmpty());
}

TEST_F(Interrupt, TheSecondEndsTheHostAndTheProgram)
{
    UseHangingVsom();
    CProgram host(Command("first.tif"), "\n\n\n");
    const std::string child = WaitForHangingVsom(host);
    // Two signals in quick succession may arrive as one, so keep pressing. Who has ended has no "exe".
    EXPECT_TRUE(Eventually([&] {
        PressCtrlC(host);
        return !std::filesystem::exists(child + "/exe");
    }));
    EXPECT_EQ(host.Wait().status, 128 + SIGINT);
}

} // namespace
