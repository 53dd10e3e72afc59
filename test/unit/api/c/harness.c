/* Counts failed checks in one process-wide counter and lets the test go on after each. The
   recording callback stores the number of delivered errors and the last text; the expect functions
   compare that record and then clear it, pass or fail, so one mismatch does not spill into the
   next expectation. A test therefore installs the callback first, makes one failing call, and
   states its expectation before the next. The rest builds the shared terms and runs misuses that
   end the process in a child. */
#define _POSIX_C_SOURCE 200809L

#include "harness.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static int s_failures = 0;

void
harness_fail(const char* file, int line, const char* what)
{
  ++s_failures;
  fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
}

int
harness_failures(void)
{
  return s_failures;
}

/* A null actual text counts as a failure and is printed as "(null)". The expected text must not be
   null, since it goes straight to strcmp. */
void
check_str(const char* file, int line, const char* actual, const char* expected)
{
  if (actual == NULL || strcmp(actual, expected) != 0)
  {
    ++s_failures;
    fprintf(stderr, "%s:%d: expected \"%s\", got \"%s\"\n", file, line,
            expected, actual == NULL ? "(null)" : actual);
  }
}

void
check_prefix(const char* file, int line, const char* actual, const char* prefix)
{
  if (actual == NULL || strncmp(actual, prefix, strlen(prefix)) != 0)
  {
    ++s_failures;
    fprintf(stderr, "%s:%d: expected a text starting \"%s\", got \"%s\"\n",
            file, line, prefix, actual == NULL ? "(null)" : actual);
  }
}

/* Only the main thread records; threads use callbacks of their own. */
static int s_aborts = 0;
/* Holds a copy, so the text outlives the callback. Longer messages are cut to 8191 characters. */
static char s_last[8192];

static void
record(const char* msg)
{
  ++s_aborts;
  /* The message is passed as an argument and not as the format, so a percent sign in it stays
     literal. */
  snprintf(s_last, sizeof(s_last), "%s", msg);
}

void
record_aborts(void)
{
  vorlanix_set_abort_callback(record);
}

int
aborts(void)
{
  return s_aborts;
}

void
forget_aborts(void)
{
  s_aborts = 0;
  s_last[0] = '\0';
}

const char*
last_abort(void)
{
  return s_last;
}

/* Zero errors or several are reported as a wrong count and the text is then not compared. With
   exactly one, the text is matched whole or by its beginning. */
static void
expect_text(const char* file, int line, const char* text, bool whole)
{
  if (s_aborts != 1)
  {
    ++s_failures;
    fprintf(stderr, "%s:%d: expected one error \"%s\", got %d (last \"%s\")\n",
            file, line, text, s_aborts, s_last);
  }
  else if (whole)
  {
    check_str(file, line, s_last, text);
  }
  else
  {
    check_prefix(file, line, s_last, text);
  }
  s_aborts = 0;
  s_last[0] = '\0';
}

void
expect_check(const char* file, int line, const char* sig, const char* msg)
{
  char text[8192];
  snprintf(text, sizeof(text), "vorlanix: error:  invalid call to '%s', %s\n",
           sig, msg);
  expect_text(file, line, text, true);
}

void
expect_error(const char* file, int line, const char* msg)
{
  char text[8192];
  snprintf(text, sizeof(text), "vorlanix: error:  %s\n", msg);
  expect_text(file, line, text, true);
}

void
expect_error_prefix(const char* file, int line, const char* msg)
{
  char text[8192];
  snprintf(text, sizeof(text), "vorlanix: error:  %s", msg);
  expect_text(file, line, text, false);
}

/* The signature in the middle is left unchecked: the fixed beginning and the ending "', reason"
   plus newline are compared. The length test comes before the pointer arithmetic, which would
   otherwise start ahead of the buffer. */
void
expect_public(const char* file, int line, const char* reason)
{
  static const char* prefix = "vorlanix: error:  invalid call to '";
  char suffix[8192];
  size_t n, m;
  snprintf(suffix, sizeof(suffix), "', %s\n", reason);
  n = strlen(s_last);
  m = strlen(suffix);
  if (s_aborts != 1 || strncmp(s_last, prefix, strlen(prefix)) != 0 || n < m
      || strcmp(s_last + n - m, suffix) != 0)
  {
    ++s_failures;
    fprintf(stderr,
            "%s:%d: expected one error ending \"%s\", got %d (last "
            "\"%s\")\n",
            file, line, reason, s_aborts, s_last);
  }
  s_aborts = 0;
  s_last[0] = '\0';
}

void
expect_public_prefix(const char* file, int line, const char* reason)
{
  static const char* prefix = "vorlanix: error:  invalid call to '";
  /* No signature text holds "', ": the first one ends the signature. */
  const char* rest = strstr(s_last, "', ");
  /* Adding 3 skips the quote, the comma and the blank, so the comparison starts at the reason. */
  if (s_aborts != 1 || strncmp(s_last, prefix, strlen(prefix)) != 0
      || rest == NULL || strncmp(rest + 3, reason, strlen(reason)) != 0)
  {
    ++s_failures;
    fprintf(stderr,
            "%s:%d: expected one error with a reason starting \"%s\", "
            "got %d (last \"%s\")\n",
            file, line, reason, s_aborts, s_last);
  }
  s_aborts = 0;
  s_last[0] = '\0';
}

void
expect_no_abort(const char* file, int line)
{
  if (s_aborts != 0)
  {
    ++s_failures;
    fprintf(stderr, "%s:%d: unexpected error \"%s\"\n", file, line, s_last);
  }
  s_aborts = 0;
  s_last[0] = '\0';
}

/* Sorts come before the constants that use them, and composite sorts after their parts. Both
   managers get an 8-bit sort and a constant "x", so the two differ only in their owner. */
Fixture
fixture_new(void)
{
  Fixture fx;
  VorlanixSort domain[2];
  fx.tm = vorlanix_term_manager_new();
  fx.bool_sort = vorlanix_mk_bool_sort(fx.tm);
  fx.bv1 = vorlanix_mk_bv_sort(fx.tm, 1);
  fx.bv4 = vorlanix_mk_bv_sort(fx.tm, 4);
  fx.bv8 = vorlanix_mk_bv_sort(fx.tm, 8);
  fx.fp16 = vorlanix_mk_fp_sort(fx.tm, 5, 11);
  fx.rm_sort = vorlanix_mk_rm_sort(fx.tm);
  fx.arr = vorlanix_mk_array_sort(fx.tm, fx.bv8, fx.bv4);
  domain[0] = fx.bv8;
  domain[1] = fx.bool_sort;
  fx.fun = vorlanix_mk_fun_sort(fx.tm, 2, domain, fx.bv4);
  fx.a = vorlanix_mk_const(fx.tm, fx.bool_sort, "a");
  fx.b = vorlanix_mk_const(fx.tm, fx.bool_sort, "b");
  fx.x = vorlanix_mk_const(fx.tm, fx.bv8, "x");
  fx.y = vorlanix_mk_const(fx.tm, fx.bv8, "y");
  fx.z = vorlanix_mk_const(fx.tm, fx.bv4, "z");
  fx.f = vorlanix_mk_const(fx.tm, fx.fp16, "f");
  fx.r = vorlanix_mk_const(fx.tm, fx.rm_sort, "r");
  fx.m = vorlanix_mk_const(fx.tm, fx.arr, "m");
  fx.fn = vorlanix_mk_const(fx.tm, fx.fun, "fn");
  fx.other = vorlanix_term_manager_new();
  fx.other_bv8 = vorlanix_mk_bv_sort(fx.other, 8);
  fx.other_x = vorlanix_mk_const(fx.other, fx.other_bv8, "x");
  return fx;
}

/* Only the managers are deleted; the handles are not released one by one. A solver or parser still
   using a manager must be deleted before this call. */
void
fixture_delete(Fixture* fx)
{
  vorlanix_term_manager_delete(fx->tm);
  vorlanix_term_manager_delete(fx->other);
}

VorlanixTerm
bv(Fixture* fx, VorlanixSort sort, uint64_t value)
{
  return vorlanix_mk_bv_value_uint64(fx->tm, sort, value);
}

void
temp_name(char* buf, size_t size, const char* tag)
{
  snprintf(buf, size, "/tmp/vorlanix_c_test_%ld_%s", (long)getpid(), tag);
}

ChildResult
run_child(const char* mode, bool leaks_off)
{
  ChildResult res;
  int fds[2];
  pid_t pid;
  size_t len = 0;
  ssize_t n;
  int wstatus;
  res.status = -1;
  res.err[0] = '\0';
  if (pipe(fds) != 0) return res;
  /* Flushing before the fork keeps buffered output from being copied into the child and written
     twice. */
  fflush(NULL);
  pid = fork();
  if (pid == 0)
  {
    char* argv[4];
    argv[0] = (char*)"/proc/self/exe";
    argv[1] = (char*)CHILD_ARG;
    argv[2] = (char*)mode;
    argv[3] = NULL;
    /* Standard error becomes the pipe; the two original descriptors are then no longer needed. */
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (leaks_off)
    {
      /* exit() leaves the live objects to the leak checker. */
      char env[4096];
      const char* old = getenv("ASAN_OPTIONS");
      /* Existing options are kept and the new one is appended after a colon: "a=1" becomes
         "a=1:detect_leaks=0". This changes the child's environment only. */
      snprintf(env, sizeof(env), "%s%sdetect_leaks=0", old ? old : "",
               old ? ":" : "");
      setenv("ASAN_OPTIONS", env, 1);
    }
    execv("/proc/self/exe", argv);
    /* Reached only when execv fails. _exit skips the exit handlers and buffers inherited from the
       parent. */
    _exit(127);
  }
  /* The parent must close its write end, or read would never report end of file. */
  close(fds[1]);
  /* One byte stays reserved for the terminator. With a full buffer the requested size is 0, read
     returns 0 and the loop ends. */
  while ((n = read(fds[0], res.err + len, sizeof(res.err) - 1 - len)) > 0)
  {
    len += (size_t)n;
  }
  res.err[len] = '\0';
  close(fds[0]);
  /* A child ended by a signal keeps the initial status -1. */
  if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
  {
    res.status = WEXITSTATUS(wstatus);
  }
  return res;
}
