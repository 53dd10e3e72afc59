#include "vorlanix/version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace vorlanix::test {

TEST(Version, GitIdIsSuffixOfVersionAfterReleasePart)
{
  const char* v = version();
  const char* g = git_id();
  // Asserted, not just expected, because the lines below read through v and step ten characters
  // into it.
  ASSERT_NE(v, nullptr);
  ASSERT_GE(std::strlen(v), 10u);
  // Compares addresses: the id has to point into the version string itself, not at an equal copy.
  EXPECT_EQ(g, v + 10);
  EXPECT_EQ(std::string(v).substr(10), std::string(g));
  EXPECT_GT(std::strlen(g), 0u);
  EXPECT_EQ(version(), v);
}

// Taken at build time, the id names the commit that a test run right after
// the build sees; a value taken at configure time would go stale.
TEST(Version, GitIdNamesTheCommitOfTheBuild)
{
  std::string commit;
  if (FILE* git = popen("git -C '" VORX_SOURCE_DIR
                        "' rev-parse --short=12 HEAD 2>/dev/null",
                        "r"))
  {
    char buf[64] = {};
    if (std::fgets(buf, sizeof(buf), git)) commit = buf;
    pclose(git);
  }
  // fgets keeps the newline that git prints, which would spoil the comparison.
  while (!commit.empty() && (commit.back() == '\n' || commit.back() == ' '))
  {
    commit.pop_back();
  }
  // Empty when git could not run or printed no commit.
  if (commit.empty()) GTEST_SKIP() << "not a git checkout";
  std::string id = git_id();
  ASSERT_NE(id.rfind('@'), std::string::npos) << id;
  EXPECT_EQ(id.substr(id.rfind('@') + 1), commit);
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
