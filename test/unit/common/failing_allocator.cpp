/*
 * Replaces the global operator new and delete of the binary it is linked into. Every replaced new
 * goes through allocate(), which counts and fails requests according to the state that arm() and
 * disarm() set.
 */
#include "failing_allocator.h"

#include <cstdlib>
#include <new>

namespace vorx::test {

namespace {

// The library creates no threads, so plain globals do.
bool s_armed = false;
uint64_t s_count = 0;
uint64_t s_fail_from = 0;

void*
allocate(size_t size)
{
  // The count grows only while armed and includes the failing requests. After arm(3), requests 1
  // and 2 succeed and the third and later ones throw.
  if (s_armed && ++s_count >= s_fail_from && s_fail_from != 0)
  {
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would be mistaken for exhaustion.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void
FailingAllocator::arm(uint64_t fail_from)
{
  s_count = 0;
  s_fail_from = fail_from;
  s_armed = true;
}

uint64_t
FailingAllocator::disarm()
{
  s_armed = false;
  // The count stays readable through count() until the next arm() resets it.
  return s_count;
}

uint64_t
FailingAllocator::count()
{
  return s_count;
}

}  // namespace vorx::test

// The replaced operator new allocates with malloc, so free is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void*
operator new(size_t size)
{
  return vorx::test::allocate(size);
}
void*
operator new[](size_t size)
{
  return vorx::test::allocate(size);
}

void*
operator new(size_t size, const std::nothrow_t&) noexcept
{
  try
  {
    // An exception leaving a noexcept function would terminate the program, so an injected failure
    // becomes null here.
    return vorx::test::allocate(size);
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
}

void*
operator new[](size_t size, const std::nothrow_t&) noexcept
{
  try
  {
    return vorx::test::allocate(size);
  }
  catch (const std::bad_alloc&)
  {
    return nullptr;
  }
}

void
operator delete(void* p) noexcept
{
  std::free(p);
}
void
operator delete[](void* p) noexcept
{
  std::free(p);
}
void
operator delete(void* p, size_t) noexcept
{
  std::free(p);
}
void
operator delete[](void* p, size_t) noexcept
{
  std::free(p);
}
void
operator delete(void* p, const std::nothrow_t&) noexcept
{
  std::free(p);
}
void
operator delete[](void* p, const std::nothrow_t&) noexcept
{
  std::free(p);
}

#pragma GCC diagnostic pop
