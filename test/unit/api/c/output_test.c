/* Names of enumeration values, texts of terms and sorts, and printing to
 * C streams. */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

typedef struct KindName
{
  VorlanixKind kind;
  const char* name;
} KindName;

/* In the numbering of the interface: 39 BV_SDIVO before 40 BV_SDIV. */
#define K(name) {VORLANIX_KIND_##name, #name},
static const KindName s_kinds[] = {
    K(CONSTANT) K(CONST_ARRAY) K(VALUE) K(VARIABLE) K(AND) K(DISTINCT) K(EQUAL)
        K(IFF) K(IMPLIES) K(NOT) K(OR) K(XOR) K(ITE) K(EXISTS) K(FORALL) K(
            APPLY) K(LAMBDA) K(SELECT) K(STORE) K(BV_ADD) K(BV_AND) K(BV_ASHR)
            K(BV_COMP) K(BV_CONCAT) K(BV_DEC) K(BV_INC) K(BV_MUL) K(BV_NAND) K(
                BV_NEG) K(BV_NEGO) K(BV_NOR) K(BV_NOT) K(BV_OR) K(BV_REDAND)
                K(BV_REDOR) K(BV_REDXOR) K(BV_ROL) K(BV_ROR) K(BV_SADDO)
                    K(BV_SDIVO) K(BV_SDIV) K(BV_SGE) K(BV_SGT) K(BV_SHL) K(
                        BV_SHR) K(BV_SLE) K(BV_SLT) K(BV_SMOD) K(BV_SMULO)
                        K(BV_SREM) K(BV_SSUBO) K(BV_SUB) K(BV_UADDO) K(
                            BV_UDIV) K(BV_UGE) K(BV_UGT) K(BV_ULE)
                            K(BV_ULT) K(BV_UMULO) K(BV_UREM) K(BV_USUBO) K(
                                BV_XNOR) K(BV_XOR) K(BV_EXTRACT) K(BV_REPEAT)
                                K(BV_ROLI) K(BV_RORI) K(BV_SIGN_EXTEND) K(
                                    BV_ZERO_EXTEND) K(FP_ABS) K(FP_ADD)
                                    K(FP_DIV) K(FP_EQUAL) K(FP_FMA) K(FP_FP) K(
                                        FP_GEQ) K(FP_GT) K(FP_IS_INF)
                                        K(FP_IS_NAN) K(FP_IS_NEG) K(
                                            FP_IS_NORMAL) K(FP_IS_POS)
                                            K(FP_IS_SUBNORMAL) K(FP_IS_ZERO) K(
                                                FP_LEQ) K(FP_LT) K(FP_MAX)
                                                K(FP_MIN) K(FP_MUL) K(FP_NEG) K(
                                                    FP_REM) K(FP_RTI) K(FP_SQRT)
                                                    K(FP_SUB) K(
                                                        FP_TO_FP_FROM_BV)
                                                        K(FP_TO_FP_FROM_FP) K(
                                                            FP_TO_FP_FROM_SBV)
                                                            K(FP_TO_FP_FROM_UBV)
                                                                K(FP_TO_SBV) K(
                                                                    FP_TO_UBV)};
#undef K

/** What was written to `file` since it was opened. */
static const char*
contents(FILE* file)
{
  static char text[65536];
  size_t n;
  fflush(file);
  rewind(file);
  n = fread(text, 1, sizeof(text) - 1, file);
  text[n] = '\0';
  return text;
}

void
test_output_names(void)
{
  static const char* rms[] = {"VORLANIX_RM_RNE", "VORLANIX_RM_RNA",
                              "VORLANIX_RM_RTN", "VORLANIX_RM_RTP",
                              "VORLANIX_RM_RTZ"};
  size_t i;
  record_aborts();
  CHECK(sizeof(s_kinds) / sizeof(s_kinds[0]) == 100);
  for (i = 0; i < sizeof(s_kinds) / sizeof(s_kinds[0]); ++i)
  {
    char expected[64];
    CHECK((size_t)s_kinds[i].kind == i);
    snprintf(expected, sizeof(expected), "VORLANIX_KIND_%s", s_kinds[i].name);
    CHECK_STR(vorlanix_kind_to_string((VorlanixKind)i), expected);
  }
  CHECK(VORLANIX_RM_RNE == 0 && VORLANIX_RM_RTZ == 4);
  for (i = 0; i < 5; ++i)
  {
    CHECK_STR(vorlanix_rm_to_string((VorlanixRoundingMode)i), rms[i]);
  }
  CHECK_STR(vorlanix_result_to_string(VORLANIX_SAT), "sat");
  CHECK_STR(vorlanix_result_to_string(VORLANIX_UNSAT), "unsat");
  CHECK_STR(vorlanix_result_to_string(VORLANIX_UNKNOWN), "unknown");
  CHECK(VORLANIX_SAT == 10 && VORLANIX_UNSAT == 20 && VORLANIX_UNKNOWN == 0);
  EXPECT_NO_ABORT();
  /* A refusal returns the function's last text. */
  CHECK_STR(vorlanix_result_to_string((VorlanixResult)1), "unknown");
  EXPECT_CHECK("const char* vorlanix_result_to_string(VorlanixResult)",
               "invalid result");
  CHECK_STR(vorlanix_kind_to_string((VorlanixKind)100),
            "VORLANIX_KIND_FP_TO_UBV");
  EXPECT_CHECK("const char* vorlanix_kind_to_string(VorlanixKind)",
               "invalid term kind");
  CHECK_STR(vorlanix_rm_to_string((VorlanixRoundingMode)-1), "VORLANIX_RM_RTZ");
  EXPECT_CHECK("const char* vorlanix_rm_to_string(VorlanixRoundingMode)",
               "invalid rounding mode");
}

void
test_output_texts(void)
{
  Fixture fx = fixture_new();
  VorlanixSort bv6 = vorlanix_mk_bv_sort(fx.tm, 6);
  VorlanixTerm v6 = bv(&fx, bv6, 5);
  VorlanixTerm sum =
      vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, bv(&fx, fx.bv8, 10));
  const char* text;
  record_aborts();
  text = vorlanix_term_to_string(sum);
  CHECK_STR(text, "(bvadd x #b00001010)");
  /* Other functions keep their own buffers. */
  CHECK_STR(vorlanix_sort_to_string(fx.arr),
            "(Array (_ BitVec 8) (_ BitVec 4))");
  CHECK_STR(vorlanix_term_to_string_fmt(sum, 10), "(bvadd x (_ bv10 8))");
  CHECK_STR(vorlanix_term_to_string_fmt(sum, 16), "(bvadd x #x0a)");
  CHECK_STR(text, "(bvadd x #b00001010)");
  /* Hexadecimal only for widths divisible by 4; any other base is binary. */
  CHECK_STR(vorlanix_term_to_string_fmt(v6, 16), "#b000101");
  CHECK_STR(vorlanix_term_to_string_fmt(v6, 10), "(_ bv5 6)");
  CHECK_STR(vorlanix_term_to_string_fmt(v6, 7), "#b000101");
  CHECK_STR(vorlanix_term_to_string(fx.x), "x");
  EXPECT_NO_ABORT();
  CHECK_STR(vorlanix_term_to_string(NULL), "x");
  EXPECT_CHECK("const char* vorlanix_term_to_string(VorlanixTerm)",
               "invalid term");
  CHECK_STR(vorlanix_term_to_string_fmt(NULL, 2), "#b000101");
  EXPECT_CHECK(
      "const char* vorlanix_term_to_string_fmt(VorlanixTerm, "
      "uint8_t)",
      "invalid term");
  CHECK_STR(vorlanix_sort_to_string(NULL), "(Array (_ BitVec 8) (_ BitVec 4))");
  EXPECT_CHECK("const char* vorlanix_sort_to_string(VorlanixSort)",
               "invalid sort");
  fixture_delete(&fx);
}

void
test_output_print_terms(void)
{
  static const char* sig_fmt =
      "void vorlanix_term_print_fmt(VorlanixTerm, FILE*, uint8_t)";
  Fixture fx = fixture_new();
  VorlanixTerm sum =
      vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ADD, fx.x, bv(&fx, fx.bv8, 10));
  FILE* file = tmpfile();
  record_aborts();
  vorlanix_term_print(sum, file);
  fputc('|', file);
  vorlanix_term_print_fmt(sum, file, 10);
  fputc('|', file);
  vorlanix_sort_print(fx.fun, file);
  CHECK_STR(contents(file),
            "(bvadd x #b00001010)|(bvadd x (_ bv10 8))|"
            "(_ BitVec 8) Bool -> (_ BitVec 4)");
  EXPECT_NO_ABORT();
  /* A refusal writes nothing. */
  fclose(file);
  file = tmpfile();
  vorlanix_term_print_fmt(sum, file, 7);
  EXPECT_PUBLIC(
      "invalid bit-vector output number format, expected '2', '10' "
      "or '16'");
  vorlanix_term_print_fmt(NULL, file, 2);
  EXPECT_CHECK(sig_fmt, "invalid term");
  vorlanix_term_print_fmt(sum, NULL, 2);
  EXPECT_CHECK(sig_fmt, "expected non-null object");
  vorlanix_term_print(NULL, NULL);
  EXPECT_CHECK("void vorlanix_term_print(VorlanixTerm, FILE*)", "invalid term");
  vorlanix_sort_print(fx.bv8, NULL);
  EXPECT_CHECK("void vorlanix_sort_print(VorlanixSort, FILE*)",
               "expected non-null object");
  CHECK_STR(contents(file), "");
  fclose(file);
  fixture_delete(&fx);
}

/* The answer that a fresh parser gives to the script. */
static const char*
answer_of(const char* script)
{
  static char answer[256];
  VorlanixTermManager* tm = vorlanix_term_manager_new();
  VorlanixOptions* options = vorlanix_options_new();
  char out_name[256];
  VorlanixParser* parser;
  const char* error = NULL;
  FILE* out;
  size_t n;
  temp_name(out_name, sizeof(out_name), "answer");
  parser = vorlanix_parser_new(tm, options, "smt2", 2, out_name);
  vorlanix_parser_parse(parser, script, false, false, &error);
  if (error != NULL) harness_fail(__FILE__, __LINE__, error);
  vorlanix_parser_delete(parser);
  vorlanix_options_delete(options);
  vorlanix_term_manager_delete(tm);
  out = fopen(out_name, "r");
  n = out == NULL ? 0 : fread(answer, 1, sizeof(answer) - 1, out);
  answer[n] = '\0';
  if (out != NULL) fclose(out);
  remove(out_name);
  return answer;
}

void
test_output_print_scripts(void)
{
  static const char* sig_formula =
      "void vorlanix_print_formula(Vorlanix*, const char*, FILE*, uint8_t)";
  static const char* sig_core =
      "void vorlanix_print_unsat_core(Vorlanix*, const char*, FILE*, uint8_t)";
  Fixture fx = fixture_new();
  VorlanixOptions* options = vorlanix_options_new();
  Vorlanix* plain;
  Vorlanix* cores;
  FILE* file = tmpfile();
  VorlanixTerm lt =
      vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_ULT, fx.x, bv(&fx, fx.bv8, 3));
  VorlanixTerm gt = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_BV_UGT, fx.x,
                                      bv(&fx, fx.bv8, 200));
  VorlanixTerm ne = vorlanix_mk_term2(fx.tm, VORLANIX_KIND_DISTINCT, fx.y,
                                      bv(&fx, fx.bv8, 1));
  record_aborts();
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_UNSAT_CORES, 1);
  plain = vorlanix_new(fx.tm, NULL);
  cores = vorlanix_new(fx.tm, options);
  vorlanix_assert(plain, lt);
  vorlanix_assert(plain, ne);
  vorlanix_print_formula(plain, "smt2", file, 10);
  /* The script says what the solver says. */
  CHECK(strstr(contents(file), "(check-sat)") != NULL);
  CHECK(strstr(contents(file), "(_ bv3 8)") != NULL);
  CHECK_STR(answer_of(contents(file)), "sat\n");
  CHECK(vorlanix_check_sat(plain) == VORLANIX_SAT);
  fclose(file);
  file = tmpfile();
  /* Refusals: the number base first, then the format; nothing written. */
  vorlanix_print_formula(plain, "smt", file, 7);
  EXPECT_PUBLIC(
      "invalid bit-vector output number format, expected '2', '10' "
      "or '16'");
  vorlanix_print_formula(plain, "smt", file, 2);
  EXPECT_PUBLIC("invalid format, expected 'smt2'");
  vorlanix_print_formula(plain, "", file, 2);
  EXPECT_PUBLIC("argument 'format' must not be an empty string");
  vorlanix_print_formula(plain, NULL, file, 2);
  EXPECT_CHECK(sig_formula, "expected non-null object");
  vorlanix_print_formula(plain, "smt2", NULL, 2);
  EXPECT_CHECK(sig_formula, "expected non-null object");
  vorlanix_print_formula(NULL, NULL, NULL, 2);
  EXPECT_CHECK(sig_formula, "expected non-null object");
  vorlanix_print_unsat_core(plain, "smt2", file, 2);
  EXPECT_PUBLIC("unsat core production not enabled");
  vorlanix_print_unsat_core(NULL, "smt2", file, 2);
  EXPECT_CHECK(sig_core, "expected non-null object");
  /* After SAT the core printer writes nothing and reports nothing. */
  vorlanix_assert(cores, lt);
  vorlanix_assert(cores, ne);
  CHECK(vorlanix_check_sat(cores) == VORLANIX_SAT);
  vorlanix_print_unsat_core(cores, "smt2", file, 2);
  EXPECT_NO_ABORT();
  CHECK_STR(contents(file), "");
  /* After UNSAT the core alone is unsatisfiable. */
  vorlanix_assert(cores, gt);
  CHECK(vorlanix_check_sat(cores) == VORLANIX_UNSAT);
  vorlanix_print_unsat_core(cores, "smt2", file, 2);
  EXPECT_NO_ABORT();
  CHECK(strstr(contents(file), "(bvugt x") != NULL);
  CHECK(strstr(contents(file), "distinct") == NULL);
  CHECK_STR(answer_of(contents(file)), "unsat\n");
  fclose(file);
  vorlanix_delete(plain);
  vorlanix_delete(cores);
  vorlanix_options_delete(options);
  fixture_delete(&fx);
}
