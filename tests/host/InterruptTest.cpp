/*
 * Interrupts or kills the host at chosen moments and checks what stays behind. A test waits for
 * certain output before it acts, so that the signal meets a known state. In the training tests the
 * file vsom.hang holds the map program up, until the test removes the file or the program is
 * ended.
 */
#include "tests/PlugIns/DataBase/NIVRA/Workflow.h"
#include "tests/host/Project.h"

namespace
{

using namespace testing;

class Interrupt : public CProjectTest
{
protected:
    static void PressCtrlC(const CProgram& program)
    {
        RunProgram({TestFilePath("misbehave" PROGRAM_SUFFIX), "interrupt", std::to_string(program.GetId())});
    }

    Outcome RunUntilVsomHangs(const std::function<void(const CProgram&)>& then)
    {
        InstallStandIns();
        Configure("SOM_PAK_DIR", "pak");
        WriteBytes("vsom.hang", "");
        return m_user.Mark("").Mark("").Mark("").Run(Command("first.tif"), [&](const CProgram& host) {
            host.WaitForOutput("Traninig step 1"); // printed from the pump, while vsom runs
            // The output may come before the program has noted its start, so the record of calls
            // is awaited too.
            EXPECT_TRUE(Eventually([] { return ReadText("calls") == "randinit vsom "; }));
            then(host);
        });
    }

    static bool HasVsomEnded() { return HasStandInEnded("vsom"); }
};

TEST_F(Interrupt, StopsTheMarkingAndKeepsTheSavedLabels)
{
    WriteBytes("shapes.inp", "saved");
    // IDNO turns down the saved labels, which starts the marking. The interrupt comes while the
    // first list is being asked for.
    const Outcome outcome = m_user.Answer(IDNO).Run(Command("first.tif"), [](const CProgram& host) {
        host.WaitForOutput("Numbers to mark");
        PressCtrlC(host);
        host.WaitForOutput("was stopped");
    });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(ReadBytes("shapes.inp"), "saved");
}

TEST_F(Interrupt, TheFirstDoesNotReachTheRunningProgram)
{
    const Outcome outcome = RunUntilVsomHangs([](const CProgram& host) {
        // The order matters: with the file gone first, the run could complete before the interrupt
        // arrives.
        PressCtrlC(host);
        std::remove("vsom.hang");
    });
    EXPECT_THAT(outcome, AllOf(Field(&Outcome::status, 1), Field(&Outcome::err, HasSubstr("was stopped"))));
    // The programs still run through to vcal, and the stop takes effect after them.
    EXPECT_EQ(ReadText("calls"), "randinit vsom vsom qerror vcal ");
    EXPECT_THAT(ListFolder("out"), IsEmpty());
}

TEST_F(Interrupt, TheSecondEndsTheHostAndTheProgram)
{
    const Outcome outcome = RunUntilVsomHangs([](const CProgram& host) {
        // Two in quick succession may arrive as one, so keep pressing.
        EXPECT_TRUE(Eventually([&] {
            PressCtrlC(host);
            return HasVsomEnded();
        }));
    });
    constexpr int kEndedByInterrupt[] = {130, static_cast<int>(0xC000013A)}; // on Linux, and on Windows
    EXPECT_THAT(outcome.status, AnyOfArray(kEndedByInterrupt));
}

TEST_F(Interrupt, AKilledHostLeavesNoProgramRunningNoLockAndACopyOfTheMap)
{
    WriteBytes("my map.cod", "good");
    RunUntilVsomHangs([&](const CProgram& host) {
        Configure("NIVRA_COLLECT", "0");
        // A user of its own keeps the neighbour's boxes apart from those of the run that is
        // killed.
        CUser neighbour;
        EXPECT_EQ(neighbour.Run(Command("second.tif")).status, 1);
        EXPECT_EQ(neighbour.GetBoxes(), Strings{ErrorBox("The map is in use by another run")});

        // A killed process cannot clean up, so neither the end of vsom nor the release of the lock
        // may depend on code in the host.
        host.Kill();
        EXPECT_TRUE(Eventually(HasVsomEnded));
    });
    EXPECT_EQ(ReadBytes("my map.cod.bak"), "good");

    m_user.Run(Command("second.tif"));
    // A complaint about the content of the map shows that this run got past the lock.
    EXPECT_THAT(m_user.GetBoxes(), ElementsAre(HasSubstr("Different dimensionality")));
    EXPECT_THAT(ListFolder(), Each(Not(EndsWith(".in-use"))));
}

} // namespace
