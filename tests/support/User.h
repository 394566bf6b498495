#pragma once

#include "platform/Win32.h"
#include "tests/support/Programs.h"

#include <deque>
#include <functional>

/// A scripted user. On Windows it works the real windows from another thread; on Linux it types.
///
/// It closes a box with only OK by itself. When its steps have run out, it answers a question with
/// Yes and cancels any dialog. Steps that are left over fail the test.
class CUser
{
public:
    /// IDYES or IDNO.
    CUser& Answer(int button) { return Add({Step::kAnswer, button}); }
    /// Gives these numbers to plughost's marking function.
    CUser& Mark(const std::string& numbers) { return Add({Step::kMark, 0, numbers}); }

    /// In a file or folder chooser.
    CUser& Choose(const std::string& path) { return Add({Step::kChoose, 0, path}); }
    CUser& KeepOffered() { return Add({Step::kChoose}); }
    /// Only where nothing is on offer.
    CUser& CancelChooser() { return Add({Step::kCancelChooser}); }

    /// In the setup dialog, by control identifier. Items count from 0.
    CUser& Type(int id, const std::string& text) { return Add({Step::kType, id, text}); }
    CUser& Pick(int id, int item) { return Add({Step::kPick, id, {}, item}); }
    CUser& Press(int id) { return Add({Step::kPress, id}); }

    /// Attends to `action`, which runs on this thread.
    void Attend(const std::function<void()>& action);
    /// The program's input stays open until `meanwhile` has returned.
    Outcome Run(const Strings& command, const std::function<void(const CProgram&)>& meanwhile = {});

    /// The boxes of the last Attend() or Run(), each as "caption: text".
    const Strings& GetBoxes() const { return m_boxes; }

    struct Step
    {
        enum Kind
        {
            kAnswer,
            kMark,
            kChoose,
            kCancelChooser,
            kType,
            kPick,
            kPress,
        };

        Kind kind;
        int id = 0;
        std::string text = {};
        int item = 0;
    };

private:
    CUser& Add(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }

    std::deque<Step> m_steps;
    Strings m_boxes;
};

/// The full path of an empty folder, with a blank in its name, that the folder browser can select.
std::string MakeBrowsableFolder();
