/*
 * Checks the option registry against a table written by hand, then its name lookup, its parsing of
 * text, its typed setters and its handling of dependent options. Each test works on Options
 * objects of its own, so no setting carries over from one to another. The thread through the later
 * tests is the mark that records whether the user set an option: the last argument of set decides
 * it, a refused set leaves it alone, and finalize reads it to tell which values it may replace.
 * Calls to set therefore come before finalize, and copies have to carry the marks along with the
 * values.
 */
#include "option/options.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorx::option {
namespace {

// The kinds a row can have. NUMERIC_INC is a special case of numeric, so the registry must answer
// true to both is_numeric and is_numeric_inc for it, while Boolean, numeric and mode exclude each
// other.
enum class Kind
{
  BOOL,
  NUMERIC,
  NUMERIC_INC,
  MODE
};

// One row of the expected table. Defaults of all kinds are kept as text, so that a single field
// serves Booleans, numbers and modes; the comparison converts according to the kind.
struct Expected
{
  // The number of the Option enumerator, not the row's position: 47 is skipped, so the row at
  // position 47 has number 48.
  uint32_t no;
  const char* lng;
  // Null where the option has no short name; the registry must then return null too.
  const char* shrt;
  Kind kind;
  const char* dflt;
  // The bounds are compared for the numeric kinds only; the other rows hold 0 in both fields.
  uint64_t min;
  uint64_t max;
  bool expert;
  const char* description;
};

// Written down from the documented option table, independently of the
// registry's own table.
const Expected s_expected[] = {
    {0, "log-level", "l", Kind::NUMERIC_INC, "0", 0u, 3u, false, "log level"},
    {1, "produce-models", "m", Kind::BOOL, "false", 0, 0, false,
     "model production"},
    {2, "produce-unsat-assumptions", nullptr, Kind::BOOL, "false", 0, 0, false,
     "unsat assumptions production"},
    {3, "produce-unsat-cores", nullptr, Kind::BOOL, "false", 0, 0, false,
     "unsat core production"},
    {4, "seed", "s", Kind::NUMERIC, "27644437", 0u, 4294967295u, false,
     "seed for the random number generator"},
    {5, "verbosity", "v", Kind::NUMERIC_INC, "0", 0u, 4u, false,
     "verbosity level"},
    {6, "time-limit-per", "T", Kind::NUMERIC, "0", 0u, 18446744073709551615u,
     false, "time limit in milliseconds per satisfiability check"},
    {7, "memory-limit", "M", Kind::NUMERIC, "0", 0u, 18446744073709551615u,
     false, "set maximum memory limit in MB"},
    {8, "nthreads", "j", Kind::NUMERIC, "1", 1u, 18446744073709551615u, false,
     "set number of threads to utilize in parallel (currently, this only "
     "configures parallel threads in the CryptoMiniSat back end)"},
    {9, "relevant-terms", nullptr, Kind::BOOL, "false", 0, 0, false,
     "consider relevant terms only when checking"},
    {10, "bv-solver", nullptr, Kind::MODE, "bitblast", 0, 0, false,
     "bv solver engine"},
    {11, "rewrite-level", "rwl", Kind::NUMERIC, "2", 0u, 2u, false,
     "rewrite level"},
    {12, "sat-solver", "S", Kind::MODE, "cadical", 0, 0, false,
     "backend SAT solver"},
    {13, "prop-nprops", nullptr, Kind::NUMERIC, "0", 0u, 18446744073709551615u,
     false,
     "number of propagation steps used as a limit for propagation-based local "
     "search engine"},
    {14, "prop-nupdates", nullptr, Kind::NUMERIC, "0", 0u,
     18446744073709551615u, false,
     "number of model value updates used as a limit for propagation-based "
     "local search engine"},
    {15, "prop-path-sel", nullptr, Kind::MODE, "essential", 0, 0, false,
     "propagation path selection mode for propagation-based local search "
     "engine"},
    {16, "prop-prob-pick-inv-value", nullptr, Kind::NUMERIC, "990", 0u, 1000u,
     false,
     "probability for producing inverse rather than consistent values "
     "(interpreted as <n>/1000)"},
    {17, "prop-prob-pick-rand-input", nullptr, Kind::NUMERIC, "10", 0u, 1000u,
     false,
     "probability for selecting a random input instead of an essential input "
     "(interpreted as <n>/1000)"},
    {18, "prop-const-bits", nullptr, Kind::BOOL, "true", 0, 0, false,
     "use constant bits propagation"},
    {19, "prop-ineq-bounds", nullptr, Kind::BOOL, "true", 0, 0, false,
     "infer inequality bounds for invertibility conditions and inverse value "
     "computation"},
    {20, "prop-opt-lt-concat-sext", nullptr, Kind::BOOL, "false", 0, 0, false,
     "optimization for inverse value computation of inequalities over concat "
     "and sign extension operands"},
    {21, "prop-sext", nullptr, Kind::BOOL, "true", 0, 0, false,
     "use sign_extend nodes for concats that represent sign_extend nodes for "
     "propagation-based local search engine"},
    {22, "prop-normalize", nullptr, Kind::BOOL, "false", 0, 0, false,
     "enable normalization for local search"},
    {23, "abstraction", nullptr, Kind::BOOL, "false", 0, 0, false,
     "enable abstraction module"},
    {24, "abstraction-bv-size", nullptr, Kind::NUMERIC, "32", 0u,
     18446744073709551615u, false,
     "enable abstraction for bit-vector terms of given minimum size"},
    {25, "abstraction-eager-refine", nullptr, Kind::BOOL, "false", 0, 0, false,
     "add all violated abstraction lemmas at once"},
    {26, "abstraction-value-limit", nullptr, Kind::NUMERIC, "8", 0u,
     18446744073709551615u, false,
     "value instantiation limit bv-size/<n> until adding original term as "
     "refinement"},
    {27, "abstraction-value-only", nullptr, Kind::BOOL, "false", 0, 0, false,
     "only add value instantiations"},
    {28, "abstraction-assert", nullptr, Kind::BOOL, "false", 0, 0, false,
     "assertion abstraction"},
    {29, "abstraction-assert-refs", nullptr, Kind::NUMERIC, "100", 1u,
     18446744073709551615u, false, "number of assertion refinements per check"},
    {30, "abstraction-initial-lemmas", nullptr, Kind::BOOL, "false", 0, 0,
     false, "use initial lemma refinements only"},
    {31, "abstraction-inc-bitblast", nullptr, Kind::BOOL, "false", 0, 0, false,
     "incrementally bit-blast bvmul and bvadd"},
    {32, "abstraction-bvadd", nullptr, Kind::BOOL, "false", 0, 0, false,
     "term abstraction for bvadd"},
    {33, "abstraction-bvmul", nullptr, Kind::BOOL, "true", 0, 0, false,
     "term abstraction for bvmul"},
    {34, "abstraction-bvudiv", nullptr, Kind::BOOL, "true", 0, 0, false,
     "term abstraction for bvudiv"},
    {35, "abstraction-bvurem", nullptr, Kind::BOOL, "true", 0, 0, false,
     "term abstraction for bvurem"},
    {36, "abstraction-eq", nullptr, Kind::BOOL, "false", 0, 0, false,
     "term abstraction for ="},
    {37, "abstraction-ite", nullptr, Kind::BOOL, "false", 0, 0, false,
     "term abstraction for ite"},
    {38, "preprocess", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable preprocessing"},
    {39, "pp-contr-ands", nullptr, Kind::BOOL, "false", 0, 0, false,
     "enable contradicting ands preprocessing pass"},
    {40, "pp-elim-extracts", nullptr, Kind::BOOL, "false", 0, 0, false,
     "eliminate extract on BV constants"},
    {41, "pp-elim-bvudiv", nullptr, Kind::BOOL, "false", 0, 0, false,
     "eliminate bvudiv and bvurem"},
    {42, "pp-embedded", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable embedded constraint preprocessing pass"},
    {43, "pp-flatten-and", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable AND flattening preprocessing pass"},
    {44, "pp-normalize", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable normalization pass"},
    {45, "pp-skeleton-preproc", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable skeleton preprocessing pass"},
    {46, "pp-variable-subst", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable variable substitution preprocessing pass"},
    {48, "pp-variable-subst-norm-bv-ineq", nullptr, Kind::BOOL, "false", 0, 0,
     false,
     "enable bit-vector unsigned inequality normalization if variable "
     "substitution preprocessing pass is enabled"},
    {49, "pp-variable-subst-norm-eq", nullptr, Kind::BOOL, "true", 0, 0, false,
     "enable equality normalization via Gaussian elimination if variable "
     "substitution preprocessing pass is enabled"},
    {50, "pp-variable-subst-norm-diseq", nullptr, Kind::BOOL, "false", 0, 0,
     false,
     "enable disequality normalization if variable substitution preprocessing "
     "pass is enabled"},
    {51, "dbg-rw-node-thresh", nullptr, Kind::NUMERIC, "0", 0u,
     18446744073709551615u, true,
     "warn threshold [#] for new nodes created through rewriting steps"},
    {52, "dbg-pp-node-thresh", nullptr, Kind::NUMERIC, "0", 0u, 100u, true,
     "warn threshold [%] for new nodes created through preprocessing in total"},
    {53, "check-model", nullptr, Kind::BOOL, "false", 0, 0, false,
     "check model for each satisfiable query"},
    {54, "check-unsat-core", nullptr, Kind::BOOL, "false", 0, 0, false,
     "check unsat core for each unsatisfiable query"},
};

// Modes by long option name. Each MODE row needs an entry, as the lookup with at() throws
// otherwise, and the order counts because whole vectors are compared.
const std::map<std::string, std::vector<std::string>> s_expected_modes = {
    {"bv-solver", {"bitblast", "prop", "preprop"}},
    {"sat-solver", {"cadical", "cms", "kissat"}},
    {"prop-path-sel", {"essential", "random"}},
};

// Turns a plain number into an Option, including numbers without a registered option such as 47,
// which the tests need for probing.
Option
opt(uint32_t no)
{
  return static_cast<Option>(no);
}

TEST(OptionsTest, TableMatchesDocumentation)
{
  Options options;
  // Numbers 0 to 54 without 47 make 54 rows. This guards the table itself against a dropped or
  // doubled row.
  ASSERT_EQ(std::size(s_expected), 54u);
  for (const Expected& e : s_expected)
  {
    SCOPED_TRACE(e.lng);
    Option o = opt(e.no);
    // An assertion rather than an expectation, because everything below queries the same option
    // and makes no sense without its entry.
    ASSERT_NE(options.data(o), nullptr);
    EXPECT_STREQ(options.lng(o), e.lng);
    if (e.shrt == nullptr)
    {
      EXPECT_EQ(options.shrt(o), nullptr);
    }
    else
    {
      EXPECT_STREQ(options.shrt(o), e.shrt);
      // Short names go through the same lookup as long ones and must lead to the same option.
      EXPECT_EQ(options.option(e.shrt), o);
    }
    EXPECT_EQ(options.option(e.lng), o);
    EXPECT_STREQ(options.description(o), e.description);
    EXPECT_EQ(options.is_expert(o), e.expert);
    // Defaults do not count as set by the user.
    EXPECT_FALSE(options.is_set_by_user(o));

    EXPECT_EQ(options.is_bool(o), e.kind == Kind::BOOL);
    EXPECT_EQ(options.is_numeric(o),
              e.kind == Kind::NUMERIC || e.kind == Kind::NUMERIC_INC);
    EXPECT_EQ(options.is_numeric_inc(o), e.kind == Kind::NUMERIC_INC);
    EXPECT_EQ(options.is_mode(o), e.kind == Kind::MODE);

    switch (e.kind)
    {
      case Kind::BOOL:
        // In a fresh registry the current value and the default must agree, so both are compared
        // with the same text.
        EXPECT_EQ(options.get<bool>(o), std::string(e.dflt) == "true");
        EXPECT_EQ(options.dflt<bool>(o), std::string(e.dflt) == "true");
        break;
      case Kind::NUMERIC:
      case Kind::NUMERIC_INC:
        // Numbers are compared in decimal notation, the form in which the table holds them.
        EXPECT_EQ(std::to_string(options.get<uint64_t>(o)), e.dflt);
        EXPECT_EQ(std::to_string(options.dflt<uint64_t>(o)), e.dflt);
        EXPECT_EQ(options.min(o), e.min);
        EXPECT_EQ(options.max(o), e.max);
        break;
      case Kind::MODE:
        EXPECT_EQ(options.get<std::string>(o), e.dflt);
        EXPECT_EQ(options.dflt<std::string>(o), e.dflt);
        EXPECT_EQ(options.modes(o), s_expected_modes.at(e.lng));
        break;
    }
  }
}

// Complements the table test, which would not notice an option that is registered but
// undocumented.
TEST(OptionsTest, OnlyDocumentedNumbersAreRegistered)
{
  Options options;
  std::set<uint32_t> numbers;
  for (const Expected& e : s_expected) numbers.insert(e.no);
  // Runs well past the last number, 54, so that numbers beyond the registry must give null as
  // well.
  for (uint32_t no = 0; no < 200; ++no)
  {
    // Compares in both directions: a documented number must have data and any other must not.
    EXPECT_EQ(options.data(opt(no)) != nullptr, numbers.count(no) == 1) << no;
  }
  EXPECT_EQ(options.data(opt(47)), nullptr);
  // One more than the highest number, 54. It counts the gap at 47, so it is not the number of
  // registered options.
  EXPECT_EQ(static_cast<uint32_t>(Option::NUM_OPTIONS), 55u);

  Option o = Option::PP_VARIABLE_SUBST;
  // The increment goes from 46 to 47 and does not skip the gap. A loop over all options with ++
  // therefore meets a number whose data is null.
  EXPECT_EQ(static_cast<uint32_t>(++o), 47u);
  EXPECT_EQ(++o, Option::PP_VARIABLE_SUBST_NORM_BV_INEQ);
  // The increment changes its operand and does not merely return the next option.
  EXPECT_EQ(o, Option::PP_VARIABLE_SUBST_NORM_BV_INEQ);
}

TEST(OptionsTest, FreshRegistry)
{
  Options options;
  // The three value types: Booleans as bool, numbers as uint64_t, and modes by name as a string.
  EXPECT_FALSE(options.get<bool>(Option::PRODUCE_MODELS));
  EXPECT_EQ(options.get<uint64_t>(Option::SEED), 27644437u);
  EXPECT_EQ(options.get<std::string>(Option::BV_SOLVER), "bitblast");
  EXPECT_EQ(options.min(Option::REWRITE_LEVEL), 0u);
  EXPECT_EQ(options.max(Option::REWRITE_LEVEL), 2u);
  // Members read the same values directly.
  EXPECT_EQ(options.bv_solver(), BvSolver::BITBLAST);
  EXPECT_EQ(options.rewrite_level(), 2u);
  EXPECT_TRUE(options.pp_variable_subst_norm_eq());
}

TEST(OptionsTest, NameLookup)
{
  Options options;
  EXPECT_TRUE(options.is_valid("rwl"));
  EXPECT_TRUE(options.is_valid("rewrite-level"));
  EXPECT_EQ(options.option("rwl"), options.option("rewrite-level"));
  EXPECT_EQ(options.option(std::string("rwl")), Option::REWRITE_LEVEL);
  // Names must match as a whole, in lower case and without leading dashes; a single letter of the
  // short name "rwl" does not do. is_valid answers false for a bad name, whereas option throws.
  for (const char* bad : {"r", "w", "log level", "", "REWRITE-LEVEL", "--seed"})
  {
    EXPECT_FALSE(options.is_valid(bad)) << bad;
    EXPECT_THROW(options.option(bad), std::out_of_range) << bad;
  }
  // The cast selects the overload for C strings. std::out_of_range derives from std::logic_error,
  // so this expectation would accept it too.
  EXPECT_THROW(options.option(static_cast<const char*>(nullptr)),
               std::logic_error);
}

// Text is false only if it reads "false" or "0" once whitespace and case are disregarded;
// everything else is true, even "no", "off" and the empty string.
TEST(OptionsTest, SetBooleanFromText)
{
  struct Case
  {
    const char* text;
    bool value;
  };
  // In the first row the blanks between the letters are dropped as well, leaving "false". "00" is
  // true because the text is compared, not its numeric value.
  const Case cases[] = {
      {" F a L s E ", false},
      {"0", false},
      {"\tFALSE\n", false},
      {" 0 ", false},
      {"no", true},
      {"", true},
      {"1", true},
      {"true", true},
      {"00", true},
      {"off", true},
  };
  for (const Case& c : cases)
  {
    Options options;
    // Starts from the opposite value and without a mark, so that both the value and the mark seen
    // below must come from the call with the text.
    options.set(Option::PRODUCE_MODELS, !c.value, false);
    options.set("produce-models", c.text, true);
    EXPECT_EQ(options.get<bool>(Option::PRODUCE_MODELS), c.value) << c.text;
    EXPECT_TRUE(options.is_set_by_user(Option::PRODUCE_MODELS));
  }
}

TEST(OptionsTest, SetNumericFromText)
{
  struct Case
  {
    const char* name;
    const char* text;
    uint64_t value;
  };
  // Text is read as a signed 64-bit number and then converted to unsigned: "-1" wraps to
  // 18446744073709551615 and the lowest signed value becomes 2^63. Leading blanks and a sign are
  // accepted, and reading stops at the first character that is no digit, so "  42abc" gives 42.
  // The 7 for "rwl" lies above the documented maximum of 2 and is stored all the same.
  const Case cases[] = {
      {"seed", "  42abc", 42},
      {"seed", "-1", UINT64_MAX},
      {"s", "+5", 5},
      {"rwl", "7", 7},
      {"seed", "9223372036854775807", 9223372036854775807u},
      {"seed", "-9223372036854775808", 9223372036854775808u},
  };
  for (const Case& c : cases)
  {
    Options options;
    options.set(c.name, c.text, true);
    // Rows may use a short or a long name, so the option is looked up before its value is read.
    Option o = options.option(c.name);
    EXPECT_EQ(options.get<uint64_t>(o), c.value) << c.text;
    EXPECT_TRUE(options.is_set_by_user(o));
  }

  Options options;
  // Without any digit there is no number to read, which is a different error from a number that is
  // too large.
  EXPECT_THROW(options.set("seed", "abc", true), std::invalid_argument);
  EXPECT_THROW(options.set("seed", "", true), std::invalid_argument);
  // One above the largest signed 64-bit value. It would fit into uint64_t, but the signed reading
  // refuses it.
  EXPECT_THROW(options.set("seed", "9223372036854775808", true),
               std::out_of_range);
  // None of the three failed calls may have touched the value or the mark.
  EXPECT_EQ(options.get<uint64_t>(Option::SEED), 27644437u);
  EXPECT_FALSE(options.is_set_by_user(Option::SEED));
}

// A back end can be a known mode and still be refused. These cases hold for a build without Kissat
// and CryptoMiniSat; the refusal is the project's Exception, while an unknown mode gives
// std::out_of_range.
TEST(OptionsTest, SatSolverRefusals)
{
  struct Case
  {
    const char* name;
    const char* mode;
    const char* message;
  };
  // The message names the long option even where the short name "S" was used.
  const Case cases[] = {
      {"sat-solver", "kissat",
       "invalid configuration for option --sat-solver, Kissat not compiled "
       "in"},
      {"S", "cms",
       "invalid configuration for option --sat-solver, CryptoMiniSat not "
       "compiled in"},
  };
  for (const Case& c : cases)
  {
    Options options;
    // Catches by hand to compare the text; the ADD_FAILURE after the call reports the case where
    // nothing is thrown.
    try
    {
      options.set(c.name, c.mode, true);
      ADD_FAILURE() << "no exception for " << c.mode;
    }
    catch (const Exception& e)
    {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.msg(), c.message);
    }
    // The overload that takes the Option must refuse in the same way as the one that takes a name.
    try
    {
      options.set(Option::SAT_SOLVER, c.mode, true);
      ADD_FAILURE() << "no exception for " << c.mode;
    }
    catch (const Exception& e)
    {
      EXPECT_STREQ(e.what(), c.message);
    }
    // After two refused calls with the user mark requested, the default is still in place and
    // unmarked.
    EXPECT_EQ(options.get<std::string>(Option::SAT_SOLVER), "cadical");
    EXPECT_FALSE(options.is_set_by_user(Option::SAT_SOLVER));
  }

  Options options;
  options.set("S", "cadical", true);
  EXPECT_EQ(options.sat_solver(), SatSolver::CADICAL);
  EXPECT_TRUE(options.is_set_by_user(Option::SAT_SOLVER));
  // Mode names are case-sensitive, so this spelling is unknown rather than refused as a missing
  // back end.
  EXPECT_THROW(options.set("S", "CaDiCaL", true), std::out_of_range);
  // The list shows every known mode, including the two that were refused above.
  EXPECT_EQ(options.modes(Option::SAT_SOLVER),
            (std::vector<std::string>{"cadical", "cms", "kissat"}));
}

TEST(OptionsTest, ModeOptions)
{
  Options options;
  EXPECT_TRUE(options.is_valid_mode(Option::BV_SOLVER, "preprop"));
  EXPECT_FALSE(options.is_valid_mode(Option::BV_SOLVER, "Prop"));
  EXPECT_FALSE(options.is_valid_mode(Option::BV_SOLVER, " prop"));
  // Only the name is judged here: "kissat" is a valid mode although setting it is refused in this
  // build.
  EXPECT_TRUE(options.is_valid_mode(Option::SAT_SOLVER, "kissat"));

  // With false as the last argument the value changes but does not count as the user's choice.
  options.set("bv-solver", "prop", false);
  EXPECT_EQ(options.bv_solver(), BvSolver::PROP);
  EXPECT_FALSE(options.is_set_by_user(Option::BV_SOLVER));
  EXPECT_EQ(options.get<std::string>(Option::BV_SOLVER), "prop");
  // The default is kept apart from the current value and does not move with it.
  EXPECT_EQ(options.dflt<std::string>(Option::BV_SOLVER), "bitblast");

  // Mode names are taken exactly as given, not trimmed.
  EXPECT_THROW(options.set("bv-solver", "preprop ", true), std::out_of_range);
  EXPECT_THROW(options.set(Option::PROP_PATH_SEL, "RANDOM", true),
               std::out_of_range);
  // Both rejected calls asked for the mark, yet the earlier "prop" stays and remains unmarked.
  EXPECT_EQ(options.bv_solver(), BvSolver::PROP);
  EXPECT_FALSE(options.is_set_by_user(Option::BV_SOLVER));

  options.set(Option::PROP_PATH_SEL, std::string("random"), true);
  EXPECT_EQ(options.prop_path_sel(), PropPathSelection::RANDOM);
  // A null mode is reported as an exception too, as it is for a null option name.
  EXPECT_THROW(options.set(Option::PROP_PATH_SEL,
                           static_cast<const char*>(nullptr), true),
               std::logic_error);
}

TEST(OptionsTest, TypedSettersStoreUncheckedWithMark)
{
  Options options;
  // The documented maximum is 2, but the typed setter stores 9 without looking at the range.
  options.set(Option::REWRITE_LEVEL, uint64_t{9}, false);
  EXPECT_EQ(options.get<uint64_t>(Option::REWRITE_LEVEL), 9u);
  EXPECT_FALSE(options.is_set_by_user(Option::REWRITE_LEVEL));
  // Without a third argument the value counts as set by the user. The plain int 5 must reach the
  // numeric setter and not the Boolean one.
  options.set(Option::SEED, 5);
  EXPECT_EQ(options.seed(), 5u);
  EXPECT_TRUE(options.is_set_by_user(Option::SEED));
  options.set(Option::CHECK_MODEL, true);
  EXPECT_TRUE(options.check_model());
  EXPECT_TRUE(options.is_set_by_user(Option::CHECK_MODEL));
}

// Producing unsat assumptions requires unsat cores, so finalize turns the cores on.
TEST(OptionsTest, FinalizeUnsatAssumptionsForceCores)
{
  Options options;
  options.set(Option::PRODUCE_UNSAT_ASSUMPTIONS, true, true);
  // Even an explicit user choice gives way here, and its mark is cleared because the value is no
  // longer the user's.
  options.set(Option::PRODUCE_UNSAT_CORES, false, true);
  options.finalize();
  EXPECT_TRUE(options.produce_unsat_cores());
  EXPECT_FALSE(options.is_set_by_user(Option::PRODUCE_UNSAT_CORES));

  // Without unsat assumptions finalize leaves the cores at their default, false.
  Options plain;
  plain.finalize();
  EXPECT_FALSE(plain.produce_unsat_cores());
}

// With the "preprop" engine finalize fills in 10000 propagations and 2000000 updates where the
// user gave no limit. Each limit is decided on its own.
TEST(OptionsTest, FinalizePrepropLimits)
{
  Options preprop;
  preprop.set("bv-solver", "preprop", true);
  // The marked 5 must survive, while the update limit beside it is still replaced.
  preprop.set(Option::PROP_NPROPS, uint64_t{5}, true);
  preprop.finalize();
  EXPECT_EQ(preprop.prop_nprops(), 5u);
  EXPECT_EQ(preprop.prop_nupdates(), 2000000u);
  EXPECT_TRUE(preprop.is_set_by_user(Option::PROP_NPROPS));
  // A limit filled in by finalize does not count as the user's.
  EXPECT_FALSE(preprop.is_set_by_user(Option::PROP_NUPDATES));

  Options defaults;
  defaults.set("bv-solver", "preprop", true);
  defaults.finalize();
  EXPECT_EQ(defaults.prop_nprops(), 10000u);
  EXPECT_EQ(defaults.prop_nupdates(), 2000000u);

  // The "prop" engine alone gets no such limits; both stay at their default of 0.
  Options prop;
  prop.set("bv-solver", "prop", true);
  prop.finalize();
  EXPECT_EQ(prop.prop_nprops(), 0u);
  EXPECT_EQ(prop.prop_nupdates(), 0u);
}

// With preprocessing off, finalize also turns off the single passes, except those the user set
// explicitly.
TEST(OptionsTest, FinalizeWithoutPreprocessing)
{
  Options options;
  options.set(Option::PREPROCESS, false, true);
  // Marked, so it stays on although preprocessing as a whole is off.
  options.set(Option::PP_EMBEDDED, true, true);
  // Also set to true but unmarked, so finalize may turn it off. Only the mark separates it from
  // the option above.
  options.set(Option::PP_CONTR_ANDS, true, false);
  options.finalize();
  EXPECT_FALSE(options.preprocess());
  EXPECT_TRUE(options.pp_embedded());
  // Four of these passes are on by default, so for them the false below can only come from
  // finalize.
  for (Option o :
       {Option::PP_CONTR_ANDS, Option::PP_ELIM_EXTRACTS, Option::PP_ELIM_BVUDIV,
        Option::PP_FLATTEN_AND, Option::PP_NORMALIZE,
        Option::PP_SKELETON_PREPROC, Option::PP_VARIABLE_SUBST})
  {
    EXPECT_FALSE(options.get<bool>(o)) << options.lng(o);
    EXPECT_FALSE(options.is_set_by_user(o)) << options.lng(o);
  }
  // The normalizations that belong to variable substitution are left as they were: this one keeps
  // its default of true even though the pass itself is now off.
  EXPECT_TRUE(options.pp_variable_subst_norm_eq());
  EXPECT_FALSE(options.pp_variable_subst_norm_diseq());
  EXPECT_FALSE(options.pp_variable_subst_norm_bv_ineq());
}

// The marks matter for a copy because finalize relies on them: if they were lost, the pass the
// user asked for would be turned off in the copy.
TEST(OptionsTest, CopiesKeepMarksAndAreIndependent)
{
  Options original;
  original.set(Option::PREPROCESS, false, true);
  // The value equals the default, so the mark is all this call changes.
  original.set(Option::PP_FLATTEN_AND, true, true);

  Options copy(original);
  copy.finalize();
  // Kept because its mark was copied; pp_normalize below has no mark and goes off.
  EXPECT_TRUE(copy.pp_flatten_and());
  EXPECT_FALSE(copy.pp_normalize());
  // Finalizing the copy must not reach back into the original.
  EXPECT_TRUE(original.pp_normalize());
  // Lookup by short name has to work in the copy as well, not just the stored values.
  EXPECT_TRUE(copy.is_valid("rwl"));
  EXPECT_EQ(copy.option("S"), Option::SAT_SOLVER);

  Options assigned;
  // Assignment over an existing object must behave like the copy constructor, for values and marks
  // alike.
  assigned = original;
  assigned.set("bv-solver", "prop", true);
  EXPECT_EQ(assigned.get<std::string>(Option::BV_SOLVER), "prop");
  // A set on the assigned object leaves its source at the default.
  EXPECT_EQ(original.get<std::string>(Option::BV_SOLVER), "bitblast");
  assigned.finalize();
  // The mark came along through the assignment, so this pass stays on, while the unmarked skeleton
  // pass is turned off.
  EXPECT_TRUE(assigned.pp_flatten_and());
  EXPECT_FALSE(assigned.pp_skeleton_preproc());
}

}  // namespace
}  // namespace vorx::option
