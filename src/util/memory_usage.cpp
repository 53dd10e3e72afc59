/*
 * Asks the operating system for resident memory, the peak through getrusage and the current figure
 * through statm; a failed query yields 0 rather than an error.
 */
#include "util/memory_usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace vorx::util {

uint64_t
maximum_memory_usage()
{
  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0)
  {
    return 0;
  }
  // ru_maxrss is in kilobytes on Linux.
  return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

uint64_t
current_memory_usage()
{
  return current_memory_usage("/proc/self/statm");
}

uint64_t
current_memory_usage(const char* statm_path)
{
  std::ifstream file(statm_path);
  uint64_t total_pages = 0;
  uint64_t resident_pages = 0;
  // The total is read only to reach the second number.
  if (!(file >> total_pages >> resident_pages))
  {
    return 0;
  }
  long page_size = sysconf(_SC_PAGESIZE);
  if (page_size <= 0)
  {
    return 0;
  }
  // With pages of 4096 bytes, 250 resident pages give 1024000.
  return resident_pages * static_cast<uint64_t>(page_size);
}

}  // namespace vorx::util
