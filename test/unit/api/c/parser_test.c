/* Parsers: creation and its refusals, failures of the input kept in the
 * parser instead of an abort, the parser's solver record, declarations. */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "harness.h"
#include "tests.h"

static const char* s_sig_new =
    "VorlanixParser* vorlanix_parser_new(VorlanixTermManager*, "
    "VorlanixOptions*, const char*, uint8_t, const char*)";

/** The whole file, "" when it cannot be read. */
static const char*
file_text(const char* name)
{
  static char text[65536];
  FILE* file = fopen(name, "r");
  size_t n = file == NULL ? 0 : fread(text, 1, sizeof(text) - 1, file);
  text[n] = '\0';
  if (file != NULL) fclose(file);
  return text;
}

static void
write_file(const char* name, const char* text)
{
  FILE* file = fopen(name, "w");
  if (file == NULL) return;
  fputs(text, file);
  fclose(file);
}

typedef struct Env
{
  VorlanixTermManager* tm;
  VorlanixOptions* options;
  char out[256];
} Env;

static Env
env_new(const char* tag)
{
  Env env;
  env.tm = vorlanix_term_manager_new();
  env.options = vorlanix_options_new();
  temp_name(env.out, sizeof(env.out), tag);
  return env;
}

static void
env_delete(Env* env)
{
  vorlanix_options_delete(env->options);
  vorlanix_term_manager_delete(env->tm);
  remove(env->out);
}

void
test_parser_new(void)
{
  Env env = env_new("new");
  VorlanixParser* parser;
  char missing[300], msg[400];
  record_aborts();
  CHECK(vorlanix_parser_new(NULL, env.options, "smt2", 2, env.out) == NULL);
  EXPECT_CHECK(s_sig_new, "expected non-null object");
  CHECK(vorlanix_parser_new(env.tm, NULL, "smt2", 2, env.out) == NULL);
  EXPECT_CHECK(s_sig_new, "expected non-null object");
  CHECK(vorlanix_parser_new(env.tm, env.options, NULL, 2, env.out) == NULL);
  EXPECT_CHECK(s_sig_new, "expected non-null object");
  CHECK(vorlanix_parser_new(env.tm, env.options, "smt2", 2, NULL) == NULL);
  EXPECT_CHECK(s_sig_new, "expected non-null object");
  /* The base, then the language, before the file is touched. */
  write_file(env.out, "kept");
  CHECK(vorlanix_parser_new(env.tm, env.options, "xyz", 8, env.out) == NULL);
  EXPECT_CHECK(s_sig_new,
               "invalid bit-vector output number format, expected "
               "'2', '10' or '16'");
  CHECK(vorlanix_parser_new(env.tm, env.options, "SMT2", 2, env.out) == NULL);
  EXPECT_CHECK(s_sig_new, "invalid input language, expected 'smt2' or 'btor2'");
  CHECK(vorlanix_parser_new(env.tm, env.options, "", 10, env.out) == NULL);
  EXPECT_CHECK(s_sig_new, "invalid input language, expected 'smt2' or 'btor2'");
  CHECK_STR(file_text(env.out), "kept");
  /* A file that cannot be made is refused, not written to silently. */
  snprintf(missing, sizeof(missing), "%s.dir/out", env.out);
  CHECK(vorlanix_parser_new(env.tm, env.options, "smt2", 2, missing) == NULL);
  snprintf(msg, sizeof(msg), "cannot create '%s'", missing);
  EXPECT_CHECK(s_sig_new, msg);
  parser = vorlanix_parser_new(env.tm, env.options, "smt2", 16, env.out);
  CHECK(parser != NULL);
  CHECK_STR(file_text(env.out), "");
  vorlanix_parser_delete(parser);
  vorlanix_parser_delete(NULL);
  EXPECT_CHECK("void vorlanix_parser_delete(VorlanixParser*)",
               "expected non-null object");
  env_delete(&env);
}

void
test_parser_btor2(void)
{
  Env env = env_new("btor2");
  VorlanixParser* parser;
  Vorlanix* solver;
  VorlanixTerm* funs;
  const char* error = "unset";
  size_t n = 0;
  record_aborts();
  parser = vorlanix_parser_new(env.tm, env.options, "btor2", 16, env.out);
  CHECK(parser != NULL);
  /* The BTOR2 parser has its solver object before any input; the record
   * made for it is handed out again. */
  solver = vorlanix_parser_get_vorlanix(parser);
  CHECK(solver != NULL && vorlanix_parser_get_vorlanix(parser) == solver);
  CHECK(vorlanix_get_term_mgr(solver) == env.tm);
  vorlanix_parser_parse(parser,
                        "1 sort bitvec 4\n2 input 1 x\n3 constd 1 5\n"
                        "4 eq 1 2 3\n5 bad 4 p\n",
                        false, false, &error);
  CHECK(error == NULL);
  /* A refusal of the term manager fails the line with its position: it is
   * kept in the parser, not an abort. */
  CHECK(vorlanix_parser_parse_sort(parser, "6 sort bitvec 0", &error) == NULL);
  CHECK_STR(error, "<string>:1:15: argument 'size' must be > 0");
  EXPECT_NO_ABORT();
  funs = vorlanix_parser_get_declared_funs(parser, &n);
  CHECK(n == 1 && funs != NULL);
  CHECK_STR(vorlanix_term_get_symbol(funs[0]), "x");
  vorlanix_parser_delete(parser);
  CHECK_STR(file_text(env.out), "Bad property 5 (p) satisfiable.\n");
  env_delete(&env);
}

void
test_parser_parse(void)
{
  Env env = env_new("parse");
  VorlanixParser* parser;
  const char* error = "unset";
  char script[300];
  record_aborts();
  parser = vorlanix_parser_new(env.tm, env.options, "smt2", 10, env.out);
  vorlanix_parser_parse(parser,
                        "(set-option :produce-models true)"
                        "(declare-const x (_ BitVec 8))"
                        "(assert (= x #x0a))(check-sat)(get-value (x))",
                        false, false, &error);
  CHECK(error == NULL);
  CHECK_STR(vorlanix_parser_get_error_msg(parser), "");
  /* A failure of the input comes back through error_msg, not as an abort. */
  vorlanix_parser_parse(parser, "(assert (= x y))", false, false, &error);
  CHECK_PREFIX(error, "<string>:1:");
  CHECK(strstr(error, "y") != NULL);
  CHECK_STR(vorlanix_parser_get_error_msg(parser), error);
  EXPECT_NO_ABORT();
  vorlanix_parser_parse(parser, "(check-sat)", false, false, &error);
  CHECK_STR(error, "parser in unsafe state after parse error");
  /* Terms still parse; the kept message stays. */
  CHECK(vorlanix_parser_parse_term(parser, "(bvadd x #x01)", &error) != NULL);
  CHECK(error == NULL);
  CHECK_STR(vorlanix_parser_get_error_msg(parser),
            "parser in unsafe state after parse error");
  vorlanix_parser_delete(parser);
  /* Answers reach the file, in the parser's number base. */
  CHECK_STR(file_text(env.out), "sat\n((x (_ bv10 8)))\n");
  /* With parse_file the input names a file. */
  parser = vorlanix_parser_new(env.tm, env.options, "smt2", 2, env.out);
  snprintf(script, sizeof(script), "%s.smt2", env.out);
  write_file(script,
             "(declare-const b Bool)(assert (and b (not b)))(check-sat)");
  vorlanix_parser_parse(parser, script, false, true, &error);
  CHECK(error == NULL);
  vorlanix_parser_parse(parser, "(check-sat)", true, false, &error);
  CHECK(error == NULL);
  remove(script);
  vorlanix_parser_parse(parser, script, false, true, &error);
  CHECK_PREFIX(error, "failed to open '");
  vorlanix_parser_delete(parser);
  CHECK_STR(file_text(env.out), "unsat\n");
  EXPECT_NO_ABORT();
  env_delete(&env);
}

void
test_parser_refusals(void)
{
  static const char* sig_parse =
      "void vorlanix_parser_parse(VorlanixParser*, const char*, bool, bool, "
      "const char**)";
  static const char* sig_term =
      "vorlanix_term_t* vorlanix_parser_parse_term(VorlanixParser*, const "
      "char*, const char**)";
  static const char* sig_sort =
      "vorlanix_sort_t* vorlanix_parser_parse_sort(VorlanixParser*, const "
      "char*, const char**)";
  Env env = env_new("refusals");
  VorlanixParser* parser =
      vorlanix_parser_new(env.tm, env.options, "smt2", 2, env.out);
  const char* error = "unset";
  size_t n = 3;
  record_aborts();
  vorlanix_parser_parse(NULL, "", false, false, &error);
  EXPECT_CHECK(sig_parse, "expected non-null object");
  vorlanix_parser_parse(parser, NULL, false, false, &error);
  EXPECT_CHECK(sig_parse, "expected non-null object");
  vorlanix_parser_parse(parser, "(check-sat)", false, false, NULL);
  EXPECT_CHECK(sig_parse, "expected non-null object");
  CHECK(vorlanix_parser_parse_term(parser, NULL, &error) == NULL);
  EXPECT_CHECK(sig_term, "expected non-null object");
  CHECK(vorlanix_parser_parse_sort(parser, "Bool", NULL) == NULL);
  EXPECT_CHECK(sig_sort, "expected non-null object");
  CHECK_STR(error, "unset");
  /* An empty term is a failure kept in the parser ... */
  CHECK(vorlanix_parser_parse_term(parser, "", &error) == NULL);
  CHECK_STR(error,
            "invalid call to 'vorlanix::Term "
            "vorlanix::parser::Parser::parse_term(const string&)', "
            "argument 'input' must not be an empty string");
  EXPECT_NO_ABORT();
  vorlanix_parser_parse(parser, "", false, false, &error);
  CHECK_PREFIX(error, "invalid call to 'void vorlanix::parser::Parser::parse(");
  EXPECT_NO_ABORT();
  /* ... but an empty sort is an abort: error_msg and the kept text stay. */
  error = "unset";
  CHECK(vorlanix_parser_parse_sort(parser, "", &error) == NULL);
  EXPECT_ERROR(
      "invalid call to 'vorlanix::Sort "
      "vorlanix::parser::Parser::parse_sort(const string&)', "
      "argument 'input' must not be an empty string");
  CHECK_STR(error, "unset");
  CHECK_PREFIX(vorlanix_parser_get_error_msg(parser),
               "invalid call to 'void vorlanix::parser::Parser::parse(");
  CHECK(vorlanix_parser_parse_sort(parser, "(_ BitVec 0)", &error) == NULL);
  CHECK_PREFIX(error, "<string>:1:");
  EXPECT_NO_ABORT();
  vorlanix_parser_configure_auto_print_model(NULL, true);
  EXPECT_CHECK(
      "void vorlanix_parser_configure_auto_print_model("
      "VorlanixParser*, bool)",
      "expected non-null object");
  CHECK(vorlanix_parser_get_error_msg(NULL) == NULL);
  EXPECT_CHECK("const char* vorlanix_parser_get_error_msg(VorlanixParser*)",
               "expected non-null object");
  CHECK(vorlanix_parser_get_vorlanix(NULL) == NULL);
  EXPECT_CHECK("Vorlanix* vorlanix_parser_get_vorlanix(VorlanixParser*)",
               "expected non-null object");
  CHECK(vorlanix_parser_get_declared_sorts(parser, NULL) == NULL);
  EXPECT_CHECK(
      "vorlanix_sort_t** vorlanix_parser_get_declared_sorts("
      "VorlanixParser*, size_t*)",
      "expected non-null object");
  CHECK(vorlanix_parser_get_declared_funs(NULL, &n) == NULL && n == 3);
  EXPECT_CHECK(
      "vorlanix_term_t** vorlanix_parser_get_declared_funs("
      "VorlanixParser*, size_t*)",
      "expected non-null object");
  vorlanix_parser_delete(parser);
  env_delete(&env);
}

void
test_parser_declarations(void)
{
  Env env = env_new("declarations");
  VorlanixParser* parser =
      vorlanix_parser_new(env.tm, env.options, "smt2", 2, env.out);
  const char* error = NULL;
  VorlanixSort* sorts;
  VorlanixTerm* funs;
  VorlanixSort u;
  size_t n = 5;
  record_aborts();
  CHECK(vorlanix_parser_get_declared_sorts(parser, &n) == NULL && n == 0);
  vorlanix_parser_parse(parser,
                        "(declare-sort U 0)(declare-const x (_ BitVec 4))"
                        "(declare-fun f (U) Bool)",
                        true, false, &error);
  CHECK(error == NULL);
  sorts = vorlanix_parser_get_declared_sorts(parser, &n);
  CHECK(n == 1 && vorlanix_sort_is_uninterpreted(sorts[0]));
  u = vorlanix_parser_parse_sort(parser, "U", &error);
  CHECK(u == sorts[0] && error == NULL);
  funs = vorlanix_parser_get_declared_funs(parser, &n);
  CHECK(n == 2);
  CHECK_STR(vorlanix_term_get_symbol(funs[0]), "x");
  CHECK_STR(vorlanix_term_get_symbol(funs[1]), "f");
  CHECK(vorlanix_term_get_sort(funs[1]) != NULL
        && vorlanix_term_fun_get_codomain_sort(funs[1])
               == vorlanix_mk_bool_sort(env.tm));
  /* The manager's handles: the same term is the same handle. */
  CHECK(vorlanix_parser_parse_term(parser, "x", &error) == funs[0]);
  CHECK(vorlanix_term_get_kind(
            vorlanix_parser_parse_term(parser, "(bvneg x)", &error))
        == VORLANIX_KIND_BV_NEG);
  EXPECT_NO_ABORT();
  vorlanix_parser_delete(parser);
  env_delete(&env);
}

static int32_t
never(void* state)
{
  ++*(int*)state;
  return 0;
}

void
test_parser_solver_record(void)
{
  Env env = env_new("solver");
  VorlanixParser* parser;
  Vorlanix* solver;
  const char* error = NULL;
  int polls = 0;
  VorlanixTerm x;
  record_aborts();
  vorlanix_set_option(env.options, VORLANIX_OPT_PRODUCE_MODELS, 1);
  parser = vorlanix_parser_new(env.tm, env.options, "smt2", 2, env.out);
  CHECK(vorlanix_parser_get_vorlanix(parser) == NULL);
  EXPECT_PUBLIC("Vorlanix instance not yet initialized");
  vorlanix_parser_parse(parser,
                        "(declare-const x (_ BitVec 8))(assert (bvugt x #xf0))",
                        false, false, &error);
  solver = vorlanix_parser_get_vorlanix(parser);
  CHECK(solver != NULL && vorlanix_parser_get_vorlanix(parser) == solver);
  CHECK(vorlanix_get_term_mgr(solver) == env.tm);
  /* The script's assertions are the record's. */
  vorlanix_set_termination_callback(solver, never, &polls);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  x = vorlanix_parser_parse_term(parser, "x", &error);
  CHECK(vorlanix_term_value_get_str(vorlanix_get_value(solver, x))[0] == '1');
  /* The parser deletes its record itself. */
  vorlanix_delete(solver);
  EXPECT_CHECK("void vorlanix_delete(Vorlanix*)",
               "solver instance is owned by a parser");
  /* After a reset the record keeps the solver object it was made with. */
  vorlanix_parser_parse(parser, "(reset)(assert false)(check-sat)", false,
                        false, &error);
  CHECK(error == NULL);
  CHECK(vorlanix_parser_get_vorlanix(parser) == solver);
  CHECK(vorlanix_check_sat(solver) == VORLANIX_SAT);
  EXPECT_NO_ABORT();
  vorlanix_parser_delete(parser);
  CHECK_STR(file_text(env.out), "unsat\n");
  env_delete(&env);
}

void
test_parser_auto_print_model(void)
{
  Env env = env_new("model");
  VorlanixParser* parser;
  const char* error = NULL;
  record_aborts();
  vorlanix_set_option(env.options, VORLANIX_OPT_PRODUCE_MODELS, 1);
  parser = vorlanix_parser_new(env.tm, env.options, "smt2", 16, env.out);
  vorlanix_parser_configure_auto_print_model(parser, true);
  vorlanix_parser_parse(parser,
                        "(declare-const x (_ BitVec 4))(assert (= x #b0110))"
                        "(check-sat)",
                        false, false, &error);
  CHECK(error == NULL);
  vorlanix_parser_delete(parser);
  CHECK_PREFIX(file_text(env.out), "sat\n(\n");
  CHECK(strstr(file_text(env.out), "(define-fun x () (_ BitVec 4) #x6)")
        != NULL);
  EXPECT_NO_ABORT();
  env_delete(&env);
}

/* A parser wrote an answer, then the process ends on a misuse. */
int
child_parser_file(void)
{
  char out[256];
  const char* error = NULL;
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixParser* parser;
  snprintf(out, sizeof(out), "/tmp/vorlanix_c_test_%ld_child", (long)getppid());
  parser = vorlanix_parser_new(tm, options, "smt2", 2, out);
  vorlanix_parser_parse(parser, "(check-sat)", false, false, &error);
  vorlanix_push(NULL, 1);
  return 0;
}

void
test_parser_answers_survive_exit(void)
{
  char out[256];
  ChildResult res;
  temp_name(out, sizeof(out), "child");
  res = run_child("parser_file", true);
  CHECK(res.status == 1);
  CHECK_PREFIX(res.err,
               "vorlanix: error:  invalid call to 'void vorlanix_push(");
  CHECK_STR(file_text(out), "sat\n");
  remove(out);
}

/* What a termination callback got back from calls into its own parser. */
typedef struct Reentry
{
  VorlanixParser* parser;
  Vorlanix* solver;
  VorlanixTerm no;
  int polls;
  char parse_msg[512], term_msg[512], sort_abort[512], assert_abort[512],
      delete_abort[512];
  bool term_null, sort_null, sort_msg_kept;
} Reentry;

static void
copy_text(char* buf, const char* text)
{
  snprintf(buf, 512, "%s", text == NULL ? "(null)" : text);
}

static int32_t
reenter(void* state)
{
  Reentry* r = (Reentry*)state;
  const char* msg = NULL;
  const char* kept = "kept";
  if (r->polls++ > 0) return 0;
  vorlanix_parser_parse(r->parser, "(echo \"hi\")(assert false)", false, false,
                        &msg);
  copy_text(r->parse_msg, msg);
  r->term_null = vorlanix_parser_parse_term(r->parser, "x", &msg) == NULL;
  copy_text(r->term_msg, msg);
  msg = kept;
  r->sort_null = vorlanix_parser_parse_sort(r->parser, "Bool", &msg) == NULL;
  r->sort_msg_kept = msg == kept;
  copy_text(r->sort_abort, last_abort());
  vorlanix_assert(r->solver, r->no);
  copy_text(r->assert_abort, last_abort());
  vorlanix_parser_delete(r->parser);
  copy_text(r->delete_abort, last_abort());
  return 0;
}

void
test_parser_callback_reentry(void)
{
  static const char* refused =
      "', not allowed from inside the terminator of this solver";
  char expected[512];
  Env env = env_new("reentry");
  Reentry r;
  const char* error = "unset";
  VorlanixTerm x;
  memset(&r, 0, sizeof(r));
  record_aborts();
  r.parser = vorlanix_parser_new(env.tm, env.options, "smt2", 2, env.out);
  vorlanix_parser_parse(r.parser,
                        "(declare-const x (_ BitVec 8))"
                        "(declare-const y (_ BitVec 8))"
                        "(assert (= (bvmul x y) #x8f))"
                        "(assert (distinct x #x01))(assert (distinct y #x01))",
                        false, false, &error);
  r.solver = vorlanix_parser_get_vorlanix(r.parser);
  r.no = vorlanix_mk_false(env.tm);
  vorlanix_set_termination_callback(r.solver, reenter, &r);
  vorlanix_parser_parse(r.parser, "(check-sat)", false, false, &error);
  /* The running parse answers as if nothing had been called. */
  CHECK(r.polls > 0);
  CHECK(error == NULL);
  /* parse and parse_term report through error_msg, parse_sort aborts. */
  snprintf(expected, sizeof(expected), "%s%s",
           "invalid call to 'void vorlanix::parser::Parser::parse(const "
           "string&, bool, bool)",
           refused);
  CHECK_STR(r.parse_msg, expected);
  CHECK(r.term_null);
  snprintf(expected, sizeof(expected), "%s%s",
           "invalid call to 'vorlanix::Term "
           "vorlanix::parser::Parser::parse_term(const string&)",
           refused);
  CHECK_STR(r.term_msg, expected);
  CHECK(r.sort_null && r.sort_msg_kept);
  snprintf(expected, sizeof(expected), "%s%s\n",
           "vorlanix: error:  invalid call to 'vorlanix::Sort "
           "vorlanix::parser::Parser::parse_sort(const string&)",
           refused);
  CHECK_STR(r.sort_abort, expected);
  snprintf(expected, sizeof(expected), "%s%s\n",
           "vorlanix: error:  invalid call to 'void "
           "vorlanix::Vorlanix::assert_formula(const vorlanix::Term&)",
           refused);
  CHECK_STR(r.assert_abort, expected);
  snprintf(expected, sizeof(expected), "%s%s\n",
           "vorlanix: error:  invalid call to 'void "
           "vorlanix_parser_delete(VorlanixParser*)",
           refused);
  CHECK_STR(r.delete_abort, expected);
  CHECK(aborts() == 3);
  forget_aborts();
  /* The parser is sound: it answers again and kept its declarations. */
  vorlanix_parser_parse(r.parser, "(check-sat)", false, false, &error);
  CHECK(error == NULL);
  x = vorlanix_parser_parse_term(r.parser, "x", &error);
  CHECK(x != NULL && error == NULL);
  CHECK(r.polls > 1);
  EXPECT_NO_ABORT();
  vorlanix_parser_delete(r.parser);
  CHECK_STR(file_text(env.out), "sat\nsat\n");
  env_delete(&env);
}
