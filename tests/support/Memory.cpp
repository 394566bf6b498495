#include "tests/support/Memory.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

thread_local int t_allocationsLeft = -1;
thread_local std::size_t t_bytes = 0;

} // namespace

bool MustAllocationFail(std::size_t size)
{
    t_bytes += size;
    // Windows' C++ runtime asks for two bytes to read a number, and takes a refusal for a bad number.
    return size > 2 && t_allocationsLeft >= 0 && t_allocationsLeft-- == 0;
}

bool FailAllocation(int index, const std::function<void()>& action)
{
    InterceptAllocations();
    t_allocationsLeft = index;
    EXPECT_NO_THROW(action()) << "at allocation " << index;
    return std::exchange(t_allocationsLeft, -1) < 0;
}

std::size_t BytesAllocatedBy(const std::function<void()>& action)
{
    InterceptAllocations();
    t_bytes = 0;
    action();
    return t_bytes;
}
