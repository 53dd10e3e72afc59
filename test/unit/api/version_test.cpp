#include "vorlanix/version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vorlanix::test {

TEST(Version, GitIdIsSuffixOfVersionAfterReleasePart)
{
  const char* v = version();
  const char* g = git_id();
  ASSERT_NE(v, nullptr);
  ASSERT_GE(std::strlen(v), 10u);
  EXPECT_EQ(g, v + 10);
  EXPECT_EQ(std::string(v).substr(10), std::string(g));
  EXPECT_GT(std::strlen(g), 0u);
  EXPECT_EQ(version(), v);
}

TEST(Version, CopyrightNamesHolderLicenceAndLibraries)
{
  std::string c = copyright();
  for (const char* part :
       {"Copyright (C)", "the Vorlanix developers", "MIT License",
        "Permission is hereby granted", "WITHOUT WARRANTY OF ANY KIND",
        "CaDiCaL", "https://github.com/arminbiere/cadical", "GMP",
        "https://gmplib.org", "SymFPU", "https://github.com/martin-cs/symfpu"})
  {
    EXPECT_NE(c.find(part), std::string::npos) << part;
  }
}

}  // namespace vorlanix::test
