// Counts the allocations made through GMP, which narrow bit-vector values
// must never reach.
#pragma once

#include <gmp.h>

#include <cstddef>
#include <cstdint>

namespace vorx::test {

/** Counts calls to GMP's allocation functions while alive. */
class GmpAllocCounter
{
 public:
  GmpAllocCounter()
  {
    mp_get_memory_functions(&s_alloc, &s_realloc, &s_free);
    s_count = 0;
    mp_set_memory_functions(&count_alloc, &count_realloc, &count_free);
  }
  ~GmpAllocCounter() { mp_set_memory_functions(s_alloc, s_realloc, s_free); }
  uint64_t count() const { return s_count; }
  void reset() { s_count = 0; }

 private:
  static void* count_alloc(size_t n)
  {
    ++s_count;
    return s_alloc(n);
  }
  static void* count_realloc(void* p, size_t old_n, size_t new_n)
  {
    ++s_count;
    return s_realloc(p, old_n, new_n);
  }
  static void count_free(void* p, size_t n)
  {
    ++s_count;
    s_free(p, n);
  }
  static inline void* (*s_alloc)(size_t) = nullptr;
  static inline void* (*s_realloc)(void*, size_t, size_t) = nullptr;
  static inline void (*s_free)(void*, size_t) = nullptr;
  static inline uint64_t s_count = 0;
};

}  // namespace vorx::test
