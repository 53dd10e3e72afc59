/* Runs one test case by name, every case without a name, or one child
 * misuse after CHILD_ARG. */
#include <stdio.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

typedef struct Case
{
  const char* name;
  void (*run)(void);
} Case;

typedef struct Child
{
  const char* name;
  int (*run)(void);
} Child;

/* The lists expand one entry per name: an entry foo becomes {"foo", test_foo}, so the name and the
   function cannot drift apart. */
#define TEST_ENTRY(name) {#name, test_##name},
#define CHILD_ENTRY(name) {#name, child_##name},
static const Case s_cases[] = {TEST_LIST(TEST_ENTRY)};
static const Child s_children[] = {CHILD_LIST(CHILD_ENTRY)};

int
main(int argc, char** argv)
{
  size_t i, ran = 0;
  if (argc == 3 && strcmp(argv[1], CHILD_ARG) == 0)
  {
    for (i = 0; i < sizeof(s_children) / sizeof(s_children[0]); ++i)
    {
      if (strcmp(argv[2], s_children[i].name) == 0) return s_children[i].run();
    }
    /* Differs from status 1, which a misuse is expected to give. */
    return 2;
  }
  for (i = 0; i < sizeof(s_cases) / sizeof(s_cases[0]); ++i)
  {
    if (argc > 1 && strcmp(argv[1], s_cases[i].name) != 0) continue;
    s_cases[i].run();
    /* Each case starts without a callback and must install its own. */
    vorlanix_set_abort_callback(NULL);
    ++ran;
  }
  /* A misspelt name must not pass as a run without failures. */
  if (ran == 0)
  {
    fprintf(stderr, "no test case named %s\n", argc > 1 ? argv[1] : "");
    return 2;
  }
  if (harness_failures() > 0)
  {
    fprintf(stderr, "%d checks failed\n", harness_failures());
    return 1;
  }
  return 0;
}
