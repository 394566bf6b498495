/*
 * Turns the scripted steps into lines of text and feeds them to the text form of the dialogs
 * through standard input. Both Attend() and Run() take the steps out of the object, so that the
 * next call starts with an empty script. What the dialogs print on standard error is captured, and
 * the boxes are cut out of it afterwards.
 */
#include "tests/support/User.h"

#include "PlugIns/DataBase/NIVRA/Resource.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{

using Step = CUser::Step;

// The number that the form gives a control of the setup dialog.
std::string NumberOf(int id)
{
    // The order is that of the form, counted from 1: IDC_PAK_DIR is 1, IDC_USER_IN is 5, IDOK is
    // 26 and IDCANCEL is 27. A changed form needs the same change here.
    constexpr int kForm[] = {IDC_PAK_DIR,      IDC_BROWSE_PAK_DIR,
                             IDC_PAK_MAP,      IDC_BROWSE_PAK_MAP,
                             IDC_USER_IN,      IDC_BROWSE_USER_IN,
                             IDC_PARAM_EDIT,   IDC_PARAM_ADD,
                             IDC_PARAM_REMOVE, IDC_PARAM_LIST,
                             IDC_LABEL_EDIT,   IDC_LABEL_ADD,
                             IDC_LABEL_REMOVE, IDC_LABEL_LIST,
                             IDC_NODE_X,       IDC_NODE_Y,
                             IDC_TOPOL,        IDC_NEIGH,
                             IDC_ALPHA1,       IDC_RADIUS1,
                             IDC_RLEN1,        IDC_ALPHA2,
                             IDC_RADIUS2,      IDC_RLEN2,
                             IDC_COLLECT,      IDOK,
                             IDCANCEL};
    return std::to_string(std::find(std::begin(kForm), std::end(kForm), id) - kForm + 1);
}

std::string LineFor(const Step& step)
{
    // Typing "a" into IDC_USER_IN gives "5=a", picking item 0 of IDC_TOPOL gives "17 1", and
    // pressing IDOK gives "26". Marks and paths go in as they are. KeepOffered() and
    // CancelChooser() both become an empty line, so what is on offer decides between them.
    switch (step.kind)
    {
    case Step::kAnswer:
        return step.id == IDYES ? "y" : "n";
    case Step::kType:
        return NumberOf(step.id) + '=' + step.text;
    case Step::kPick:
        return NumberOf(step.id) + ' ' + std::to_string(step.item + 1);
    case Step::kPress:
        return NumberOf(step.id);
    default:
        return step.text;
    }
}

std::string Keystrokes(const std::deque<Step>& steps)
{
    std::string input;
    for (const Step& step : steps)
        input += LineFor(step) + '\n';
    return input;
}

Strings BoxesIn(const std::string& screen)
{
    Strings boxes;
    // Both markers are five characters long, hence the 5s: "\n=== Error ===\nNo file\n===\n"
    // becomes "Error: No file". The search goes on from the closing marker itself, as its last
    // line break may also be the first character of the next box.
    for (std::size_t start = 0; (start = screen.find("\n=== ", start)) != std::string::npos;)
    {
        const std::size_t text = screen.find(" ===\n", start);
        const std::size_t end = screen.find("\n===\n", text);
        boxes.push_back(screen.substr(start + 5, text - start - 5) + ": " +
                        screen.substr(text + 5, end - text - 5));
        start = end;
    }
    return boxes;
}

} // namespace

void CUser::Attend(const std::function<void()>& action)
{
    int keyboard[2];
    ASSERT_EQ(pipe2(keyboard, O_CLOEXEC), 0);
    // All keystrokes are written before the action starts, and the write end is closed, so a
    // dialog that asks for more than the script holds meets the end of input instead of waiting.
    const std::string input = Keystrokes(std::exchange(m_steps, {}));
    ASSERT_EQ(write(keyboard[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(keyboard[1]);
    const int realInput = dup(STDIN_FILENO);
    dup2(keyboard[0], STDIN_FILENO);

    testing::internal::CaptureStderr();
    action();
    const std::string screen = testing::internal::GetCapturedStderr();
    m_boxes = BoxesIn(screen);

    char unread = 0;
    // Reading 0 bytes means the end of the pipe: the action has consumed every line.
    EXPECT_EQ(read(keyboard[0], &unread, 1), 0) << "steps are left over after:\n" << screen;
    dup2(realInput, STDIN_FILENO);
    close(realInput);
    close(keyboard[0]);
}

Outcome CUser::Run(const Strings& command, const std::function<void(const CProgram&)>& meanwhile)
{
    // The program gets all its keystrokes at once, but sees no end of input before Wait() closes
    // the pipe.
    CProgram program(command, Keystrokes(std::exchange(m_steps, {})));
    if (meanwhile)
        meanwhile(program);
    Outcome outcome = program.Wait();
    m_boxes = BoxesIn(outcome.err);
    return outcome;
}

std::string MakeBrowsableFolder()
{
    std::filesystem::create_directory("browsed folder");
    return FullPath("browsed folder");
}
