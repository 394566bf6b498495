/*
 * Plays the scripted user with a second thread that looks for the open dialog of one process every
 * few milliseconds and works it by window messages. The kind of dialog decides which steps fit; if
 * the next step does not, a default closes the dialog and the step stays in the queue. The thread
 * lives as long as a CHands object, whose destructor stops it and fails the test over remaining
 * steps. Attend() points it at this process and Run() at a started program, where marks go through
 * standard input instead.
 */
#include "tests/support/User.h"

#include <atomic>
#include <dlgs.h>
#include <thread>
#include <utility>

namespace
{

using Step = CUser::Step;

std::string TextOf(HWND window)
{
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: "Yes" needs 4
    // characters and is cut back to 3. As messages, these also fetch the text of controls in
    // another process.
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
    text.resize(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// The one that takes input: the owner of a modal window is disabled.
HWND FindOpenDialog(DWORD processId)
{
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, "#32770", nullptr));)
    {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window) && IsWindowEnabled(window))
            return window;
    }
    return nullptr;
}

void CloseWith(HWND dialog, int button)
{
    // Posted, so that this thread does not wait inside the handler. Waiting for the window to go
    // keeps Work() from finding the same dialog again and spending another step on it.
    PostMessageA(dialog, WM_COMMAND, button, 0);
    EXPECT_TRUE(Eventually([&] { return !IsWindow(dialog); })) << TextOf(dialog);
}

// Works the windows of one process for as long as it lives.
class CHands
{
public:
    CHands(DWORD processId, std::deque<Step> steps, Strings& boxes)
        : m_processId(processId), m_steps(std::move(steps)), m_boxes(boxes), m_thread(&CHands::Work, this)
    {
    }

    ~CHands()
    {
        // The steps belong to the thread until join() returns, so they are counted only after
        // that.
        m_done = true;
        m_thread.join();
        EXPECT_EQ(m_steps.size(), 0u) << "steps are left over";
    }

private:
    void Work()
    {
        // Clearing comes before the first look at m_done, so the old boxes go even if the action
        // ends at once.
        for (m_boxes.clear(); !m_done; Sleep(5))
        {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // lets OnPressHandled() be called
            HWND dialog = FindOpenDialog(m_processId);
            const std::string caption = dialog ? TextOf(dialog) : "";
            if (caption.empty()) // none, or one that has just closed
                continue;

            // A tree view marks a folder browser and a file name field a file chooser; whatever
            // has neither is taken for a message box.
            if (caption == "NIVRA Setup Dialog")
                UseSetupDialog(dialog);
            else if (FindWindowExA(dialog, nullptr, WC_TREEVIEWA, nullptr) || FileNameField(dialog))
                UseChooser(dialog);
            else
                AnswerBox(dialog);
        }
    }

    bool NextIs(std::initializer_list<Step::Kind> kinds) const
    {
        return !m_steps.empty() && std::count(kinds.begin(), kinds.end(), m_steps.front().kind) > 0;
    }

    static HWND FileNameField(HWND dialog)
    {
        HWND combo = GetDlgItem(dialog, cmb13);
        return combo ? combo : GetDlgItem(dialog, edt1);
    }

    // Runs on the thread of Work(), while that looks for messages, so m_isPressing needs no lock.
    static void WINAPI OnPressHandled(HWND /*window*/, UINT /*message*/, ULONG_PTR self, LRESULT /*result*/)
    {
        reinterpret_cast<CHands*>(self)->m_isPressing = false;
    }

    void UseSetupDialog(HWND dialog)
    {
        // Until the last press has been handled, the dialog may be about to close or to open
        // another window, so the next step is left for a later round.
        if (m_isPressing || !IsWindowVisible(dialog))
            return;
        // Without a fitting step the dialog is cancelled, which keeps a script that is too short
        // from hanging the test.
        const Step step =
            NextIs({Step::kType, Step::kPick, Step::kPress}) ? TakeStep() : Step{Step::kPress, IDCANCEL};
        HWND control = GetDlgItem(dialog, step.id);
        // Tells push buttons, which are pressed, from check boxes, whose state is flipped. The
        // class name tells a list box from a combo box, as each has its own message for selecting
        // an item.
        const LRESULT role = SendMessageA(control, WM_GETDLGCODE, 0, 0);
        char windowClass[16] = {};
        GetClassNameA(control, windowClass, sizeof windowClass);

        if (step.kind == Step::kType)
            SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.text.c_str()));
        else if (step.kind == Step::kPick)
            SendMessageA(control, lstrcmpiA(windowClass, WC_LISTBOXA) == 0 ? LB_SETCURSEL : CB_SETCURSEL,
                         step.item, 0);
        else if (!(role & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            SendMessageA(control, BM_SETCHECK, !SendMessageA(control, BM_GETCHECK, 0, 0), 0);
        else // without waiting, since the handler may open a window of its own
            m_isPressing =
                SendMessageCallbackA(dialog, WM_COMMAND, step.id, reinterpret_cast<LPARAM>(control),
                                     OnPressHandled, reinterpret_cast<ULONG_PTR>(this));
    }

    void UseChooser(HWND chooser)
    {
        const Step step =
            NextIs({Step::kChoose, Step::kCancelChooser}) ? TakeStep() : Step{Step::kCancelChooser};
        const auto path = reinterpret_cast<LPARAM>(step.text.c_str());
        // A file chooser takes the path in its name field, a folder browser by a message.
        // KeepOffered() has an empty text and so leaves the selection alone before OK.
        if (!step.text.empty() && FileNameField(chooser))
            SendMessageA(FileNameField(chooser), WM_SETTEXT, 0, path);
        else if (!step.text.empty())
            SendMessageA(chooser, BFFM_SETSELECTIONA, TRUE, path);
        CloseWith(chooser, step.kind == Step::kChoose ? IDOK : IDCANCEL);
    }

    Step TakeStep()
    {
        Step step = m_steps.front();
        m_steps.pop_front();
        return step;
    }

    void AnswerBox(HWND box)
    {
        constexpr int kTextId = 0xFFFF;
        m_boxes.push_back(TextOf(box) + ": " + TextOf(GetDlgItem(box, kTextId)));
        // A box without a visible Yes button gets OK and uses up no step. A question takes the
        // next step if that is an answer, and otherwise gets Yes.
        int button = IDYES;
        if (!IsWindowVisible(GetDlgItem(box, IDYES)))
            button = IDOK;
        else if (NextIs({Step::kAnswer}))
            button = TakeStep().id;
        CloseWith(box, button);
    }

    DWORD m_processId;
    std::deque<Step> m_steps;
    Strings& m_boxes;
    bool m_isPressing = false;
    std::atomic<bool> m_done = false;
    // Declared last and therefore started last, since Work() uses the members above.
    std::thread m_thread;
};

} // namespace

void CUser::Attend(const std::function<void()>& action)
{
    // Destroyed after the action has returned, so the dialogs are attended to throughout.
    const CHands hands(GetCurrentProcessId(), std::exchange(m_steps, {}), m_boxes);
    action();
}

Outcome CUser::Run(const Strings& command, const std::function<void(const CProgram&)>& meanwhile)
{
    std::string input;
    std::deque<Step> inWindows;
    // Mark("1 2") followed by Press(IDOK) gives the input "1 2\r\n" and one step for the windows.
    // The order between the two groups is not kept.
    for (const Step& step : std::exchange(m_steps, {}))
    {
        if (step.kind == Step::kMark)
            input += step.text + "\r\n";
        else
            inWindows.push_back(step);
    }
    CProgram program(command, input);
    const CHands hands(program.GetId(), inWindows, m_boxes);
    if (meanwhile)
        meanwhile(program);
    // Wait() finishes before `hands` is destroyed, so dialogs are still answered while the program
    // comes to its end.
    return program.Wait();
}

std::string MakeBrowsableFolder()
{
    // Right below the root: Wine's browser loses its way in a folder whose access time changes
    // while it looks, and the looking itself does that.
    constexpr char kFolder[] = "C:\\browsed folder";
    // Clears what an earlier run may have left, so that the folder is empty.
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directory(kFolder);
    return kFolder;
}
