/* Per-thread state: abort callbacks and result buffers. Each thread works
 * on a term manager of its own. The buffers of ended threads must be freed,
 * which the leak checker of the sanitizer build watches. */
#define _POSIX_C_SOURCE 200809L

#include <pthread.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

/* Every worker's callback counts here: under a lock, or the count itself
 * would be the race the thread sanitizer reports. */
static int s_worker_aborts = 0;
static pthread_mutex_t s_worker_lock = PTHREAD_MUTEX_INITIALIZER;

static void
worker_record(const char* msg)
{
  (void)msg;
  pthread_mutex_lock(&s_worker_lock);
  ++s_worker_aborts;
  pthread_mutex_unlock(&s_worker_lock);
}

/* Fills every kind of buffer on a manager of its own, many times. */
static void*
worker(void* arg)
{
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixSort bv8 = vorlanix_mk_bv_sort(tm, 8);
  VorlanixTerm x = vorlanix_mk_const(tm, bv8, "w");
  VorlanixOptionInfo info;
  size_t n;
  int i;
  (void)arg;
  vorlanix_set_abort_callback(worker_record);
  for (i = 0; i < 200; ++i)
  {
    VorlanixTerm t = vorlanix_mk_term2(tm, VORLANIX_KIND_BV_MUL, x,
                                       vorlanix_mk_bv_value_uint64(tm, bv8, i));
    vorlanix_term_to_string(t);
    vorlanix_term_value_get_str(vorlanix_mk_bv_value_uint64(tm, bv8, i));
    vorlanix_term_get_children(t, &n);
    vorlanix_get_option_info(options, VORLANIX_OPT_SAT_SOLVER, &info);
    vorlanix_kind_to_string((VorlanixKind)(i % 100));
  }
  /* An error here goes to this thread's callback. */
  vorlanix_push(NULL, 1);
  vorlanix_options_delete(options);
  vorlanix_term_manager_delete(tm);
  return NULL;
}

void
test_threads_buffers_and_callbacks(void)
{
  Fixture fx = fixture_new();
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixTerm sum = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, fx.y);
  VorlanixOptionInfo info;
  const char* text;
  const char* value;
  const char* kind;
  VorlanixTerm* kids;
  size_t n = 0;
  pthread_t threads[4];
  int i;
  record_aborts();
  text = vorlanix_term_to_string(sum);
  value = vorlanix_term_value_get_str(bv(&fx, fx.bv4, 9));
  kind = vorlanix_kind_to_string(VORLANIX_KIND_BV_ADD);
  kids = vorlanix_term_get_children(sum, &n);
  vorlanix_get_option_info(options, VORLANIX_OPT_BV_SOLVER, &info);
  for (i = 0; i < 4; ++i)
    CHECK(pthread_create(&threads[i], NULL, worker, NULL) == 0);
  for (i = 0; i < 4; ++i) pthread_join(threads[i], NULL);
  /* Nothing of this thread changed. */
  CHECK(s_worker_aborts == 4);
  EXPECT_NO_ABORT();
  CHECK_STR(text, "(bvadd x y)");
  CHECK_STR(value, "1001");
  CHECK_STR(kind, "VORLANIX_KIND_BV_ADD");
  CHECK(n == 2 && kids[0] == fx.x && kids[1] == fx.y);
  CHECK_STR(info.mode.cur, "bitblast");
  CHECK(info.mode.num_modes == 3);
  CHECK_STR(info.mode.modes[2], "preprop");
  vorlanix_options_delete(options);
  fixture_delete(&fx);
}

static void*
misuse(void* arg)
{
  (void)arg;
  vorlanix_push(NULL, 1);
  return NULL;
}

static void
ignore(const char* msg)
{
  (void)msg;
}

/* The main thread's callback does not catch another thread's error. */
int
child_thread_without_callback(void)
{
  pthread_t thread;
  vorlanix_set_abort_callback(ignore);
  pthread_create(&thread, NULL, misuse, NULL);
  pthread_join(thread, NULL);
  return 0;
}

void
test_threads_callback_stays_on_its_thread(void)
{
  ChildResult res = run_child("thread_without_callback", true);
  CHECK(res.status == 1);
  CHECK_STR(res.err,
            "vorlanix: error:  invalid call to 'void vorlanix_push("
            "Vorlanix*, uint64_t)', expected non-null object\n\n");
}
