#pragma once

#include <functional>

/// Runs `action` with its allocation number `index`, counted from 0 on this thread, failing.
/// False if it made too few for that.
bool FailAllocation(int index, const std::function<void()>& action);

/// On this thread, freed or not.
std::size_t BytesAllocatedBy(const std::function<void()>& action);

/// For the system's half: true if this is the one to fail.
bool MustAllocationFail(std::size_t size);
/// Has every operator new, in any library, ask MustAllocationFail().
void InterceptAllocations();
