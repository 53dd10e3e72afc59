// The global allocator of the test binaries that count or fail allocations
// (test/CMakeLists.txt links it into them): counting starts when a test arms
// it, and from the chosen allocation on every allocation fails, until it is
// disarmed. Armed with 0 it only counts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorx::test {

class FailingAllocator
{
 public:
  /** Counts allocations from now on; from the `fail_from`-th on (counted
   * from 1) each one fails. 0 never fails. */
  static void arm(uint64_t fail_from);
  /** Stops counting and failing; returns the number counted. */
  static uint64_t disarm();
  static uint64_t count();
};

/** Disarms when it leaves scope, whatever leaves it. */
class Armed
{
 public:
  explicit Armed(uint64_t fail_from) { FailingAllocator::arm(fail_from); }
  ~Armed() { FailingAllocator::disarm(); }
  Armed(const Armed&) = delete;
  Armed& operator=(const Armed&) = delete;
};

}  // namespace vorx::test
