/*
 * Puts child processes into one job object that kills its members when its last handle closes, so
 * that they end with this process.
 */
#include "platform/Children.h"

namespace
{

HANDLE CreateJobThatKillsOnClose()
{
    // Null attributes keep children from inheriting the handle.
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

} // namespace

void EndWithThisProcess(HANDLE child)
{
    static HANDLE s_job = CreateJobThatKillsOnClose(); // the system closes it when we end
    AssignProcessToJobObject(s_job, child);
}
