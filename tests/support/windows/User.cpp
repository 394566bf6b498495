#include "tests/support/User.h"

#include "platform/Win32.h"

#include <atomic>
#include <thread>
#include <utility>

namespace
{

using Step = CUser::Step;

std::string TextOf(HWND window)
{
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
        m_done = true;
        m_thread.join();
        EXPECT_EQ(m_steps.size(), 0u) << "steps are left over";
    }

private:
    void Work()
    {
        for (m_boxes.clear(); !m_done; Sleep(5))
        {
            if (HWND dialog = FindOpenDialog(m_processId))
                AnswerBox(dialog);
        }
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
        int button = IDYES;
        if (!IsWindowVisible(GetDlgItem(box, IDYES)))
            button = IDOK;
        else if (!m_steps.empty() && m_steps.front().kind == Step::kAnswer)
            button = TakeStep().id;
        CloseWith(box, button);
    }

    DWORD m_processId;
    std::deque<Step> m_steps;
    Strings& m_boxes;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

} // namespace

void CUser::Attend(const std::function<void()>& action)
{
    const CHands hands(GetCurrentProcessId(), std::exchange(m_steps, {}), m_boxes);
    action();
}

Outcome CUser::Run(const Strings& command)
{
    std::string input;
    std::deque<Step> inWindows;
    for (const Step& step : std::exchange(m_steps, {}))
    {
        if (step.kind == Step::kMark)
            input += step.text + "\r\n";
        else
            inWindows.push_back(step);
    }
    CProgram program(command, input);
    const CHands hands(program.GetId(), inWindows, m_boxes);
    return program.Wait();
}
