#include "tests/support/Memory.h"

#include <cstdlib>
#include <new>

// The operators below do it: a program's own take the place of every library's.
void InterceptAllocations() {}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return MustAllocationFail(size) ? nullptr : std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
