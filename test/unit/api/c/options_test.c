/* Option sets and the description record. */
#include <stddef.h>
#include <string.h>

#include "harness.h"
#include "tests.h"

/* Tests the option sets of the C interface and the record that describes an option. The tests look
   at the record's byte layout, walk a table of the option constants, change a few values and
   modes, and then make calls that must be refused. Apart from the layout test, each one calls
   record_aborts() first, so that a refused call returns and the EXPECT_ line after it can look at
   what was recorded. A signature string here must match the text under which the function reports
   its refusals, and is shared by the tests that need it. */
static const char* s_sig_is_valid =
    "bool vorlanix_option_is_valid(VorlanixOptions*, const char*)";
static const char* s_sig_set_mode =
    "void vorlanix_set_option_mode(VorlanixOptions*, VorlanixOption, "
    "const char*)";
static const char* s_sig_get_info =
    "void vorlanix_get_option_info(VorlanixOptions*, VorlanixOption, "
    "VorlanixOptionInfo*)";

void
test_options_info_layout(void)
{
  /* The record's layout is part of the interface. */
  CHECK(sizeof(VorlanixOptionInfo) == 104);
  CHECK(offsetof(VorlanixOptionInfo, option) == 0);
  /* Offsets 8, 16 and 24 lie one pointer apart, so these numbers hold where a pointer takes 8
     bytes. */
  CHECK(offsetof(VorlanixOptionInfo, shrt) == 8);
  CHECK(offsetof(VorlanixOptionInfo, lng) == 16);
  CHECK(offsetof(VorlanixOptionInfo, description) == 24);
  /* The flag sits at 32 but the next 8-byte field starts at 40; the rest of that slot is padding. */
  CHECK(offsetof(VorlanixOptionInfo, is_numeric) == 32);
  CHECK(offsetof(VorlanixOptionInfo, numeric.cur) == 40);
  CHECK(offsetof(VorlanixOptionInfo, numeric.dflt) == 48);
  CHECK(offsetof(VorlanixOptionInfo, numeric.min) == 56);
  CHECK(offsetof(VorlanixOptionInfo, numeric.max) == 64);
  /* The mode fields begin where the numeric ones end (64 + 8 = 72), so the two groups never
     overlap. Code may therefore read both groups whatever the option's kind, as
     test_options_every_option_described does. The last pointer ends at 96 + 8 = 104, the size
     checked at the top. */
  CHECK(offsetof(VorlanixOptionInfo, mode.cur) == 72);
  CHECK(offsetof(VorlanixOptionInfo, mode.dflt) == 80);
  CHECK(offsetof(VorlanixOptionInfo, mode.num_modes) == 88);
  CHECK(offsetof(VorlanixOptionInfo, mode.modes) == 96);
}

/* Pairs a constant with its own spelling, so that the spelling can be compared with the long name
   the library reports. */
typedef struct OptionName
{
  VorlanixOption option;
  const char* name;
} OptionName;

/* The comma is part of the macro, which is why the entries below have none between them. OPT(SEED)
   becomes {VORLANIX_OPT_SEED, "SEED"}, with its comma. */
#define OPT(name) {VORLANIX_OPT_##name, #name},
/* Entries must stand in the numeric order of the constants, because the test below expects entry i
   to have the value i. */
static const OptionName s_options[] = {
    OPT(LOG_LEVEL) OPT(PRODUCE_MODELS) OPT(PRODUCE_UNSAT_ASSUMPTIONS) OPT(
        PRODUCE_UNSAT_CORES) OPT(SEED) OPT(VERBOSITY) OPT(TIME_LIMIT_PER)
        OPT(MEMORY_LIMIT) OPT(NTHREADS) OPT(RELEVANT_TERMS) OPT(BV_SOLVER) OPT(
            REWRITE_LEVEL) OPT(SAT_SOLVER) OPT(PROP_CONST_BITS)
            OPT(PROP_INEQ_BOUNDS) OPT(PROP_NPROPS) OPT(PROP_NUPDATES) OPT(
                PROP_OPT_LT_CONCAT_SEXT) OPT(PROP_PATH_SEL)
                OPT(PROP_PROB_PICK_RAND_INPUT) OPT(
                    PROP_PROB_PICK_INV_VALUE) OPT(PROP_SEXT) OPT(PROP_NORMALIZE)
                    OPT(ABSTRACTION) OPT(ABSTRACTION_BV_SIZE) OPT(
                        ABSTRACTION_EAGER_REFINE) OPT(ABSTRACTION_VALUE_LIMIT)
                        OPT(ABSTRACTION_VALUE_ONLY) OPT(ABSTRACTION_ASSERT) OPT(
                            ABSTRACTION_ASSERT_REFS)
                            OPT(ABSTRACTION_INITIAL_LEMMAS) OPT(
                                ABSTRACTION_INC_BITBLAST) OPT(ABSTRACTION_BVADD)
                                OPT(ABSTRACTION_BVMUL) OPT(ABSTRACTION_BVUDIV)
                                    OPT(ABSTRACTION_BVUREM) OPT(
                                        ABSTRACTION_EQ) OPT(ABSTRACTION_ITE)
                                        OPT(PREPROCESS) OPT(PP_CONTR_ANDS) OPT(
                                            PP_ELIM_EXTRACTS)
                                            OPT(PP_ELIM_BVUDIV) OPT(PP_EMBEDDED) OPT(
                                                PP_FLATTEN_AND) OPT(PP_NORMALIZE)
                                                OPT(PP_SKELETON_PREPROC) OPT(
                                                    PP_VARIABLE_SUBST) OPT(PP_VARIABLE_SUBST_NORM_EQ)
                                                    OPT(PP_VARIABLE_SUBST_NORM_DISEQ) OPT(
                                                        PP_VARIABLE_SUBST_NORM_BV_INEQ)
                                                        OPT(DBG_RW_NODE_THRESH) OPT(
                                                            DBG_PP_NODE_THRESH)
                                                            OPT(CHECK_MODEL) OPT(
                                                                CHECK_UNSAT_CORE)};
#undef OPT

/* Each constant is named after the long name of the option it numbers, and
 * every description is consistent with the option's kind. */
void
test_options_every_option_described(void)
{
  VorlanixOptions* options = vorlanix_options_new();
  size_t i, j, n = sizeof(s_options) / sizeof(s_options[0]);
  int modes = 0;
  record_aborts();
  /* A new option needs an entry in the table and a higher count here. The other tests must follow,
     since they pass 54 as the first number past the end. */
  CHECK(n == 54);
  for (i = 0; i < n; ++i)
  {
    VorlanixOptionInfo info;
    char upper[128];
    VorlanixOption opt = s_options[i].option;
    /* Together with the count, this shows that the constants run from 0 to 53 without a gap or a
       repeat. */
    CHECK((size_t)opt == i);
    vorlanix_get_option_info(options, opt, &info);
    CHECK(info.option == opt);
    /* Stopping at j + 1 keeps one byte for the terminator. A name too long for the buffer is cut
       and then fails the comparison instead of running over. */
    for (j = 0; info.lng[j] != '\0' && j + 1 < sizeof(upper); ++j)
    {
      char c = info.lng[j];
      /* Turns "produce-models" into "PRODUCE_MODELS": a hyphen becomes an underscore, a lower-case
         ASCII letter moves down by 32, and other characters such as digits stay. */
      upper[j] = c == '-' ? '_' : (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
    }
    upper[j] = '\0';
    CHECK_STR(upper, s_options[i].name);
    CHECK(vorlanix_option_is_valid(options, info.lng));
    /* The short name is optional and null when absent, so it is tested only if there is one. */
    if (info.shrt != NULL) CHECK(vorlanix_option_is_valid(options, info.shrt));
    CHECK(info.description != NULL && info.description[0] != '\0');
    /* The record's flag splits options into two kinds, with Booleans on the numeric side. It is
       compared with the mode query because vorlanix_option_is_numeric answers false for a Boolean. */
    CHECK(vorlanix_option_is_mode(options, opt) == !info.is_numeric);
    if (info.is_numeric)
    {
      /* The group that does not apply must be cleared. The record is not initialised here, so
         these zeros have to come from the call. */
      CHECK(info.mode.cur == NULL && info.mode.dflt == NULL
            && info.mode.num_modes == 0 && info.mode.modes == NULL);
      CHECK(info.numeric.min <= info.numeric.dflt
            && info.numeric.dflt <= info.numeric.max);
      /* Asked for numeric options only: on a mode option this call is refused, which would break
         the EXPECT_NO_ABORT at the end. */
      CHECK(vorlanix_get_option(options, opt) == info.numeric.cur);
      continue;
    }
    ++modes;
    CHECK(info.numeric.cur == 0 && info.numeric.dflt == 0
          && info.numeric.min == 0 && info.numeric.max == 0);
    CHECK(info.mode.num_modes > 1);
    CHECK_STR(vorlanix_get_option_mode(options, opt), info.mode.cur);
    /* The current mode must be one of the listed ones. The loop leaves j equal to num_modes when
       no text matches, which the check after it turns into a failure. */
    for (j = 0; j < info.mode.num_modes; ++j)
    {
      if (strcmp(info.mode.modes[j], info.mode.cur) == 0) break;
    }
    CHECK(j < info.mode.num_modes);
  }
  /* Without this count, an option that changed its kind in both the record and the query would
     pass unnoticed. */
  CHECK(modes == 3);
  EXPECT_NO_ABORT();
  vorlanix_options_delete(options);
}

/* One option set serves the whole test, so later expectations build on earlier calls. The numbers
   and texts are the library's defaults and must change with them. */
void
test_options_values(void)
{
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixOptionInfo info, before;
  const char* mode;
  record_aborts();
  /* Boolean: numeric with bounds 0 and 1, set by any non-zero value. */
  vorlanix_set_option(options, VORLANIX_OPT_PRODUCE_MODELS, 5);
  CHECK(vorlanix_get_option(options, VORLANIX_OPT_PRODUCE_MODELS) == 1);
  vorlanix_get_option_info(options, VORLANIX_OPT_PRODUCE_MODELS, &info);
  CHECK(info.is_numeric && info.numeric.cur == 1 && info.numeric.dflt == 0
        && info.numeric.min == 0 && info.numeric.max == 1);
  CHECK_STR(info.lng, "produce-models");
  CHECK_STR(info.shrt, "m");
  vorlanix_get_option_info(options, VORLANIX_OPT_PRODUCE_UNSAT_CORES, &info);
  /* A missing short name is a null pointer, not an empty string. */
  CHECK(info.shrt == NULL);
  /* The same option has is_numeric set in its record. The query is narrower than the field: it is
     true for REWRITE_LEVEL below but false for a Boolean. */
  CHECK(!vorlanix_option_is_numeric(options, VORLANIX_OPT_PRODUCE_MODELS));
  /* Numeric. */
  vorlanix_set_option(options, VORLANIX_OPT_REWRITE_LEVEL, 1);
  vorlanix_get_option_info(options, VORLANIX_OPT_REWRITE_LEVEL, &info);
  CHECK(info.is_numeric && info.numeric.cur == 1 && info.numeric.dflt == 2
        && info.numeric.min == 0 && info.numeric.max == 2);
  CHECK(vorlanix_option_is_numeric(options, VORLANIX_OPT_REWRITE_LEVEL));
  /* Modes: the text of the option set stays where it is. */
  mode = vorlanix_get_option_mode(options, VORLANIX_OPT_BV_SOLVER);
  CHECK_STR(mode, "bitblast");
  vorlanix_set_option_mode(options, VORLANIX_OPT_BV_SOLVER, "prop");
  /* The pointer was fetched before the change and must still read the old text, so setting a mode
     may not overwrite that text in place. The new mode shows only through a fresh call. */
  CHECK_STR(mode, "bitblast");
  CHECK_STR(vorlanix_get_option_mode(options, VORLANIX_OPT_BV_SOLVER), "prop");
  vorlanix_get_option_info(options, VORLANIX_OPT_BV_SOLVER, &info);
  CHECK(!info.is_numeric && info.mode.num_modes == 3);
  CHECK_STR(info.mode.cur, "prop");
  CHECK_STR(info.mode.dflt, "bitblast");
  /* The order of the modes is checked too, so adding or moving one means changing these lines. */
  CHECK_STR(info.mode.modes[0], "bitblast");
  CHECK_STR(info.mode.modes[1], "prop");
  CHECK_STR(info.mode.modes[2], "preprop");
  /* Names. */
  CHECK(vorlanix_option_is_valid(options, "rwl"));
  /* Names are matched as spelled, with hyphens. An unknown or empty name is simply answered with
     false and counts as no refusal, as the EXPECT_NO_ABORT below confirms. */
  CHECK(!vorlanix_option_is_valid(options, "produce_models"));
  CHECK(!vorlanix_option_is_valid(options, ""));
  EXPECT_NO_ABORT();
  /* A refused call leaves the record untouched. */
  memcpy(&before, &info, sizeof(info));
  vorlanix_get_option_info(options, (VorlanixOption)54, &info);
  EXPECT_CHECK(s_sig_get_info, "invalid option");
  /* Compares padding bytes as well. That works because the copy was made with memcpy, which
     carries them over, while a struct assignment need not. */
  CHECK(memcmp(&before, &info, sizeof(info)) == 0);
  vorlanix_options_delete(options);
}

/* Each refused call must return the zero of its type (false, 0 or null) and be followed by its own
   EXPECT_ line, which names the function and the message. */
void
test_options_refusals(void)
{
  /* One past the last option, one below the first, and one far outside. */
  static const int bad[] = {54, -1, 1000};
  VorlanixOptions* options = vorlanix_options_new();
  VorlanixOptionInfo info;
  size_t i;
  record_aborts();
  for (i = 0; i < sizeof(bad) / sizeof(bad[0]); ++i)
  {
    VorlanixOption opt = (VorlanixOption)bad[i];
    CHECK(!vorlanix_option_is_numeric(options, opt));
    EXPECT_CHECK(
        "bool vorlanix_option_is_numeric(VorlanixOptions*, "
        "VorlanixOption)",
        "invalid option");
    CHECK(!vorlanix_option_is_mode(options, opt));
    EXPECT_CHECK(
        "bool vorlanix_option_is_mode(VorlanixOptions*, "
        "VorlanixOption)",
        "invalid option");
    vorlanix_set_option(options, opt, 1);
    EXPECT_CHECK(
        "void vorlanix_set_option(VorlanixOptions*, VorlanixOption, "
        "uint64_t)",
        "invalid option");
    /* The mode text is a valid one for BV_SOLVER, so the option number is the only thing wrong
       with this call. */
    vorlanix_set_option_mode(options, opt, "prop");
    EXPECT_CHECK(s_sig_set_mode, "invalid option");
    CHECK(vorlanix_get_option(options, opt) == 0);
    EXPECT_CHECK(
        "uint64_t vorlanix_get_option(VorlanixOptions*, "
        "VorlanixOption)",
        "invalid option");
    CHECK(vorlanix_get_option_mode(options, opt) == NULL);
    EXPECT_CHECK(
        "const char* vorlanix_get_option_mode(VorlanixOptions*, "
        "VorlanixOption)",
        "invalid option");
    vorlanix_get_option_info(options, opt, &info);
    EXPECT_CHECK(s_sig_get_info, "invalid option");
  }
  /* Null objects, in parameter order. */
  CHECK(!vorlanix_option_is_valid(options, NULL));
  EXPECT_CHECK(s_sig_is_valid, "expected non-null object");
  CHECK(!vorlanix_option_is_valid(NULL, "seed"));
  EXPECT_CHECK(s_sig_is_valid, "expected non-null object");
  vorlanix_set_option_mode(options, VORLANIX_OPT_BV_SOLVER, NULL);
  EXPECT_CHECK(s_sig_set_mode, "expected non-null object");
  /* The option number is bad as well, so the message shows that null arguments are looked at
     before the number. */
  vorlanix_set_option_mode(NULL, (VorlanixOption)54, NULL);
  EXPECT_CHECK(s_sig_set_mode, "expected non-null object");
  vorlanix_get_option_info(options, VORLANIX_OPT_SEED, NULL);
  EXPECT_CHECK(s_sig_get_info, "expected non-null object");
  vorlanix_options_delete(NULL);
  EXPECT_CHECK("void vorlanix_options_delete(VorlanixOptions*)",
               "expected non-null object");
  /* Refusals of the option set, which stays as it was. */
  vorlanix_set_option(options, VORLANIX_OPT_BV_SOLVER, 1);
  /* These refusals are matched by message alone, without a signature. The arguments are non-null
     and the option exists; what fails is its kind or its value. */
  EXPECT_PUBLIC("expected Boolean or numeric option");
  vorlanix_set_option(options, VORLANIX_OPT_REWRITE_LEVEL, 3);
  /* The bounds are inclusive: the maximum is 2, so 3 is the first value refused. */
  EXPECT_PUBLIC("invalid option value, expected value <= 2");
  vorlanix_set_option(options, VORLANIX_OPT_NTHREADS, 0);
  EXPECT_PUBLIC("invalid option value, expected value >= 1");
  /* Still the default, so the refused 3 was not stored. */
  CHECK(vorlanix_get_option(options, VORLANIX_OPT_REWRITE_LEVEL) == 2);
  vorlanix_set_option_mode(options, VORLANIX_OPT_SEED, "prop");
  EXPECT_PUBLIC("expected option with option modes");
  vorlanix_set_option_mode(options, VORLANIX_OPT_BV_SOLVER, "fast");
  EXPECT_PUBLIC("invalid mode for option");
  CHECK_STR(vorlanix_get_option_mode(options, VORLANIX_OPT_BV_SOLVER),
            "bitblast");
  /* Reading with the getter of the other kind is refused too, and yields 0 or null. */
  CHECK(vorlanix_get_option(options, VORLANIX_OPT_SAT_SOLVER) == 0);
  EXPECT_PUBLIC("expected Boolean or numeric option");
  CHECK(vorlanix_get_option_mode(options, VORLANIX_OPT_SEED) == NULL);
  EXPECT_PUBLIC("expected option with option modes");
  vorlanix_options_delete(options);
}

/* Every option function refuses a null option set first. */
void
test_options_null_set(void)
{
  VorlanixOptionInfo info;
  record_aborts();
  /* An invalid number goes with the null set on purpose: the message must be about the null
     object, which shows the order of the checks. The last call does the same with -1. */
  CHECK(!vorlanix_option_is_numeric(NULL, (VorlanixOption)54));
  EXPECT_CHECK(
      "bool vorlanix_option_is_numeric(VorlanixOptions*, "
      "VorlanixOption)",
      "expected non-null object");
  CHECK(!vorlanix_option_is_mode(NULL, VORLANIX_OPT_SEED));
  EXPECT_CHECK(
      "bool vorlanix_option_is_mode(VorlanixOptions*, "
      "VorlanixOption)",
      "expected non-null object");
  vorlanix_set_option(NULL, VORLANIX_OPT_SEED, 1);
  EXPECT_CHECK(
      "void vorlanix_set_option(VorlanixOptions*, VorlanixOption, "
      "uint64_t)",
      "expected non-null object");
  CHECK(vorlanix_get_option(NULL, VORLANIX_OPT_SEED) == 0);
  EXPECT_CHECK(
      "uint64_t vorlanix_get_option(VorlanixOptions*, "
      "VorlanixOption)",
      "expected non-null object");
  CHECK(vorlanix_get_option_mode(NULL, VORLANIX_OPT_BV_SOLVER) == NULL);
  EXPECT_CHECK(
      "const char* vorlanix_get_option_mode(VorlanixOptions*, "
      "VorlanixOption)",
      "expected non-null object");
  vorlanix_get_option_info(NULL, (VorlanixOption)-1, &info);
  EXPECT_CHECK(s_sig_get_info, "expected non-null object");
}
