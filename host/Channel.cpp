/*
 * Connects a collection to the console for as long as a CChannel exists. The constructor hands the
 * collection pointers to the progress variables, the stop flag and the marking callback; the
 * destructor takes back those that point into the channel. Messages wait in the collection's queue
 * and are printed on a timer tick, before a marking dialogue and at the end. On a terminal a
 * second thread redraws the progress until the promise is fulfilled.
 */
#include "host/Channel.h"

#include "framework/Helpers.h"
#include "host/CommandLine.h"
#include "platform/Console.h"

#include <sstream>

namespace
{

constexpr int kRefreshMs = 100;

void ListObjects(CCollection& marking)
{
    std::string list = "Objects of " + marking.GetCollectionObject()->GetFeatureString(ImageNameFeature(0)) +
                       ":\n  number  centre x, y   width x height\n";
    CObjectList& objects = *marking.GetObjects();
    for (int i = 0; i < objects.Count(); ++i)
    {
        const CBoundingBox& box = objects.GetObject(i)->m_box;
        list += FormatString("  %6d  %6d, %-4d  %5d x %d\n", i, box.CentreX(), box.CentreY(), box.Width(),
                             box.Height());
    }
    console::Print(list);
}

// Nothing, after telling the user why, if a word is not the number of an object.
std::optional<std::vector<int>> ParseChoice(const std::string& line, int objectCount)
{
    std::vector<int> numbers;
    std::istringstream words(line);
    for (std::string word; words >> word;)
    {
        // With 3 objects the highest number is 2, so "0 2" is accepted and "3" refused. Without
        // objects the limit is -1, which refuses every number. An empty line gives an empty
        // choice, which is an answer, unlike nullopt.
        const std::optional<int> number = ParseNumber(word, objectCount - 1);
        if (!number)
        {
            console::Print("'" + word + "' is no number of the list. Please give the whole line again.\n");
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Nothing at the end of input.
std::optional<std::vector<int>> AskForChoice(int objectCount)
{
    while (const auto line = console::Ask("Numbers to mark, with blanks between (empty for none): "))
    {
        if (auto numbers = ParseChoice(*line, objectCount))
            return numbers;
    }
    return std::nullopt;
}

} // namespace

CChannel* CChannel::s_current = nullptr;

CChannel::CChannel(CCollection& collection, bool& stopFlag)
    : m_collection(collection), m_messageTimer(SetTimer(nullptr, 0, kRefreshMs, OnTimer))
{
    s_current = this;
    collection.m_stagePtr = &m_stage;
    collection.m_percentPtr = &m_percent;
    collection.m_stopPtr = &stopFlag;
    collection.m_markCallback = Mark;
    // Started last, when all that the thread reads has been set.
    if (console::IsTerminal())
        m_display = std::thread(&CChannel::ShowProgressUntil, this, m_finished.get_future());
}

CChannel::~CChannel()
{
    KillTimer(nullptr, m_messageTimer);
    // Ends the wait in ShowProgressUntil() at once. The thread must be joined before the members
    // it reads go away, and destroying a joinable std::thread would end the program.
    m_finished.set_value();
    if (m_display.joinable())
        m_display.join();
    PrintMessages();

    m_collection.m_stagePtr = nullptr;
    m_collection.m_percentPtr = nullptr;
    m_collection.m_markCallback = nullptr;
    s_current = nullptr;
}

void CChannel::Mark(CCollection* marking)
{
    // Earlier messages come first, so that they do not break into the list and the question.
    s_current->PrintMessages();
    ListObjects(*marking);

    CObjectList& objects = *marking->GetObjects();
    const std::optional<std::vector<int>> choice = AskForChoice(objects.Count());
    // The end of input counts as a request to stop, and no object is marked.
    if (!choice)
    {
        *s_current->m_collection.m_stopPtr = true;
        return;
    }
    for (const int number : *choice)
        objects.GetObject(number)->SetFeatureInt(kFeatureMarked, 1);
}

// Called while a plug-in waits for a program, which is when its messages are of most interest.
void CChannel::OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/)
{
    if (s_current)
        s_current->PrintMessages();
}

void CChannel::PrintMessages()
{
    for (std::deque<std::string>& messages = m_collection.m_messages; !messages.empty(); messages.pop_front())
        console::Print(messages.front() + '\n', stdout);
}

void CChannel::ShowProgressUntil(std::future<void> finished)
{
    // Plain variables by the plug-ins' contract. Both are read in one piece, and a stale value only
    // shows for one refresh.
    const volatile int& stage = m_stage;
    const volatile float& percent = m_percent;
    // The wait is also the pause between two refreshes: it times out every 100 ms until the
    // destructor sets the promise.
    while (finished.wait_for(std::chrono::milliseconds(kRefreshMs)) == std::future_status::timeout)
    {
        console::ShowStatus(
            FormatString("stage %d: %3.0f %%%s", stage, percent,
                         m_collection.IsStopRequested() ? ", stopping (Ctrl-C ends at once)" : ""));
    }
    console::ShowStatus("");
}
