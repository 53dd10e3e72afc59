/*
 * A small test harness for the C clients: checks that count failures and
 * go on, a recording abort callback, and a fixture with the sorts and terms
 * most cases use.
 */
#ifndef VORLANIX_TEST_C_HARNESS_H
#define VORLANIX_TEST_C_HARNESS_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "vorlanix/c/vorlanix.h"

/* Checks ----------------------------------------------------------------- */

void harness_fail(const char* file, int line, const char* what);
int harness_failures(void);

#define CHECK(cond)                                       \
  do                                                      \
  {                                                       \
    if (!(cond)) harness_fail(__FILE__, __LINE__, #cond); \
  } while (0)

#define CHECK_STR(actual, expected) \
  check_str(__FILE__, __LINE__, (actual), (expected))
void check_str(const char* file, int line, const char* actual,
               const char* expected);

#define CHECK_PREFIX(actual, prefix) \
  check_prefix(__FILE__, __LINE__, (actual), (prefix))
void check_prefix(const char* file, int line, const char* actual,
                  const char* prefix);

/* The recording abort callback ------------------------------------------- */

/** Installs the recording callback on the calling thread. */
void record_aborts(void);
/** The number of texts delivered since the last expectation. */
int aborts(void);
/** Forgets the texts delivered so far. */
void forget_aborts(void);
/** The last text delivered, "" when none. */
const char* last_abort(void);

/**
 * Expects exactly one delivered text since the last expectation, "vorlanix:
 * error:  invalid call to '<sig>', <msg>" and a newline; then forgets it.
 */
#define EXPECT_CHECK(sig, msg) expect_check(__FILE__, __LINE__, (sig), (msg))
void expect_check(const char* file, int line, const char* sig, const char* msg);
/** The same for a message raised by the C++ interface, taken whole. */
#define EXPECT_ERROR(msg) expect_error(__FILE__, __LINE__, (msg))
void expect_error(const char* file, int line, const char* msg);
/** The same, comparing only the beginning of the message. */
#define EXPECT_ERROR_PREFIX(msg) expect_error_prefix(__FILE__, __LINE__, (msg))
void expect_error_prefix(const char* file, int line, const char* msg);
/**
 * Expects one argument error of the C++ interface, under whatever signature
 * it has: "vorlanix: error:  invalid call to '...', <reason>" and a newline.
 */
#define EXPECT_PUBLIC(reason) expect_public(__FILE__, __LINE__, (reason))
void expect_public(const char* file, int line, const char* reason);
/** The same, comparing only the beginning of the reason. */
#define EXPECT_PUBLIC_PREFIX(reason) \
  expect_public_prefix(__FILE__, __LINE__, (reason))
void expect_public_prefix(const char* file, int line, const char* reason);
#define EXPECT_NO_ABORT() expect_no_abort(__FILE__, __LINE__)
void expect_no_abort(const char* file, int line);

/* Fixture ---------------------------------------------------------------- */

typedef struct Fixture
{
  VorlanixTermManager* tm;
  VorlanixSort bool_sort, bv1, bv4, bv8, fp16, rm_sort, arr, fun;
  VorlanixTerm a, b, x, y, z, f, r, m, fn;
  /* A second manager, whose handles the first must refuse. */
  VorlanixTermManager* other;
  VorlanixSort other_bv8;
  VorlanixTerm other_x;
} Fixture;

Fixture fixture_new(void);
void fixture_delete(Fixture* fx);

/** A bit-vector value of `sort`. */
VorlanixTerm bv(Fixture* fx, VorlanixSort sort, uint64_t value);

/** A file name under /tmp of this process, told apart by `tag`. */
void temp_name(char* buf, size_t size, const char* tag);

/* Child processes -------------------------------------------------------- */

/** The argument that makes the test program run one misuse and nothing
 * else; see run_child. */
#define CHILD_ARG "--child"

typedef struct ChildResult
{
  int status; /* the exit status, or -1 when it did not exit normally */
  char err[4096];
} ChildResult;

/**
 * Runs this program again with CHILD_ARG and `mode` and collects its
 * standard error. With `leaks_off` leak detection is off in the child, for
 * misuses made while objects are alive.
 */
ChildResult run_child(const char* mode, bool leaks_off);

#endif
