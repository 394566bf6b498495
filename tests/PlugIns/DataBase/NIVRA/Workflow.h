#pragma once

#include "framework/Collection.h"
#include "tests/support/Libraries.h"
#include "tests/support/User.h"

/// Puts a stand-in for each map program into the folder "pak". See Misbehave.cpp for what they do.
void InstallStandIns();
bool HasStandInEnded(const std::string& name);

/// "NIVRA error X2: " and the text.
std::string ErrorBox(const std::string& text);
inline const std::string kSavedDataQuestion = "NIVRA question: Do you want to use previously saved data?";

/// The real plug-in over stand-in programs, with the map "map" and the user-input file "labels".
/// The collection has one image, "img.tif", and three objects: object i has its centre at
/// (15 + 20 i, 22) and the parameter "A" = i; the parameter "B" is missing.
class CWorkflowTest : public CFileTest
{
protected:
    CWorkflowTest();

    void Configure(const std::string& key, const std::string& value);
    int Analyze();

    CImageObject& Object(int index) { return *m_collection.GetObjects()->GetObject(index); }
    /// Of each object; "-" where it is missing.
    Strings Feature(const std::string& name);
    /// Has the stop flag come on as soon as more than 0 % is reported, and go off again at 0 %.
    void StopAtFirstProgress();

    CLibrary m_library{"NIVRA"};
    CCollection m_collection;
    CIniFile m_config;
    CUser m_user;
    int m_stage = 0;
    float m_percent = -1;
    bool m_stop = false;
};
