#pragma once

#include "framework/Collection.h"

#include <future>
#include <thread>

/// The host's end of a collection's channel while one plug-in runs: it shows the progress, prints
/// the messages and asks the user to mark objects. One exists at a time.
class CChannel
{
public:
    CChannel(CCollection& collection, bool& stopFlag);
    ~CChannel();
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

private:
    static void Mark(CCollection* marking);
    static void WINAPI OnTimer(HWND window, UINT message, UINT_PTR timer, DWORD time);
    void PrintMessages();
    void ShowProgressUntil(std::future<void> finished);

    static CChannel* s_current; // neither callback is given a pointer of ours

    CCollection& m_collection;
    UINT_PTR m_messageTimer;
    int m_stage = 0;
    float m_percent = 0;
    std::promise<void> m_finished;
    std::thread m_display; // a plug-in stores its progress and calls nobody, so somebody must look
};
