/*
 * Checks the memory figures of the running process against a block it allocates, and the parsing
 * of a statm-style file against small files written for the purpose.
 */
#include "util/memory_usage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace vorx::util {
namespace {

TEST(MemoryUsageTest, TouchedMemoryIsResident)
{
  uint64_t before = current_memory_usage();
  EXPECT_GT(before, 0u);
  constexpr size_t size = 64 << 20;
  // Filling with 1 writes to the pages, which makes them resident; the check below asks for just
  // half of the 64 MiB.
  std::vector<char> block(size, 1);
  uint64_t after = current_memory_usage();
  EXPECT_GE(after, before + size / 2);
  EXPECT_GE(maximum_memory_usage(), after / 2);
  EXPECT_EQ(block[size - 1], 1);
}

TEST(MemoryUsageTest, StatmFile)
{
  char path[] = "/tmp/vorx_statm_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);

  {
    // The second field counts pages, so the result is 7 times the page size.
    std::ofstream(path) << "100 7 3 1 0 5 0\n";
  }
  EXPECT_EQ(current_memory_usage(path),
            7 * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)));

  {
    // Without a second field the result is 0, as for the removed file below.
    std::ofstream(path) << "100\n";
  }
  EXPECT_EQ(current_memory_usage(path), 0u);

  std::remove(path);
  EXPECT_EQ(current_memory_usage(path), 0u);
}

}  // namespace
}  // namespace vorx::util
