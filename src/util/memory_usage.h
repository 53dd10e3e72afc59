// Process memory queries, used by the memory limit and progress lines.
#pragma once

#include <cstdint>

namespace vorx::util {

/** Peak resident memory of the process in bytes; 0 when it cannot be read. */
uint64_t maximum_memory_usage();

/** Current resident memory of the process in bytes; 0 when it cannot be read.
 */
uint64_t current_memory_usage();

/**
 * Resident memory in bytes read from a file in the layout of
 * "/proc/self/statm" (the second number is the resident page count); 0 when
 * the file cannot be opened or read.
 */
uint64_t current_memory_usage(const char* statm_path);

}  // namespace vorx::util
