/*
 * Exercises the Options class through its public calls: lookups by option number or name, the
 * typed, textual and argument-list setters, copying, and the OptionInfo view. The setters form
 * layers, and the error texts show which one refused a value, because each expected message is
 * framed with the signature of the function that raised it. Numbers given as text are parsed first
 * and then range-checked by the numeric setter, while argument lists do most checks themselves and
 * quote the argument as typed. Expected values often lean on the defaults of a freshly built
 * Options, so a changed default or limit shows up here.
 */
#include "vorlanix/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "error_of.h"

namespace vorlanix::test {

namespace {

// The signature strings are compared letter for letter as part of whole messages. Changing a
// parameter type, a return type or constness of one of these functions means changing its string
// here as well.
const std::string s_sig_get =
    "uint64_t vorlanix::Options::get(vorlanix::Option) const";
const std::string s_sig_get_mode =
    "const string& vorlanix::Options::get_mode(vorlanix::Option) const";
const std::string s_sig_set_num =
    "void vorlanix::Options::set(vorlanix::Option, uint64_t)";
const std::string s_sig_set_mode =
    "void vorlanix::Options::set(vorlanix::Option, const string&)";
const std::string s_sig_set_cstr =
    "void vorlanix::Options::set(vorlanix::Option, const char*)";
const std::string s_sig_set_text =
    "void vorlanix::Options::set(const string&, const string&)";
// This spelling of std::string inside the vector is the one of libstdc++, so the expectation is
// tied to that standard library.
const std::string s_sig_set_args =
    "void vorlanix::Options::set(const "
    "std::vector<std::__cxx11::basic_string<char> >&)";
const std::string s_sig_option =
    "vorlanix::Option vorlanix::Options::option(const char*) const";

}  // namespace

TEST(Options, QueriesFollowTheRegistry)
{
  // Nothing is set in this test, so each value read below is a default.
  Options o;
  // Names are given without dashes, and the long and the short form are equally valid.
  EXPECT_TRUE(o.is_valid("seed"));
  EXPECT_TRUE(o.is_valid("s"));
  EXPECT_FALSE(o.is_valid("no-such"));
  EXPECT_TRUE(o.is_bool(Option::PRODUCE_MODELS));
  EXPECT_TRUE(o.is_numeric(Option::SEED));
  EXPECT_TRUE(o.is_mode(Option::BV_SOLVER));
  EXPECT_STREQ(o.lng(Option::PROP_NPROPS), "prop-nprops");
  // A missing short name is reported as a null pointer, not as an empty string. Callers have to
  // test for it before using the result.
  EXPECT_EQ(o.shrt(Option::PROP_NPROPS), nullptr);
  EXPECT_STREQ(o.shrt(Option::REWRITE_LEVEL), "rwl");
  EXPECT_GT(std::strlen(o.description(Option::SEED)), 0u);
  // Vector equality also fixes the order in which the modes are listed.
  EXPECT_EQ(o.modes(Option::BV_SOLVER),
            (std::vector<std::string>{"bitblast", "prop", "preprop"}));
  // Asking a numeric option for its modes is no error; the list is just empty.
  EXPECT_TRUE(o.modes(Option::SEED).empty());
  EXPECT_EQ(o.option("prop-nprops"), Option::PROP_NPROPS);
  EXPECT_EQ(o.option("v"), Option::VERBOSITY);
  EXPECT_EQ(o.option("check-unsat-core"), Option::CHECK_UNSAT_CORE);
  EXPECT_EQ(o.option("pp-variable-subst-norm-eq"),
            Option::PP_VARIABLE_SUBST_NORM_EQ);
  EXPECT_EQ(o.get(Option::SEED), 27644437u);
  EXPECT_EQ(o.get_mode(Option::PROP_PATH_SEL), "essential");
}

TEST(Options, EveryOptionNameMapsBackToItsNumber)
{
  Options o;
  // The walk runs from 0 to NUM_OPTIONS - 1, so an option added to the enum before NUM_OPTIONS is
  // covered without touching the test. Two options sharing a name would fail here, since one name
  // can map back to one number only.
  for (uint32_t i = 0; i < static_cast<uint32_t>(Option::NUM_OPTIONS); ++i)
  {
    Option opt = static_cast<Option>(i);
    EXPECT_EQ(o.option(o.lng(opt)), opt) << i;
    // The guard is needed because option() throws std::logic_error on a null name.
    if (o.shrt(opt))
    {
      EXPECT_EQ(o.option(o.shrt(opt)), opt) << i;
    }
  }
}

TEST(Options, NumOptionsAndOutOfRangeAreLookupMisses)
{
  Options o;
  // NUM_OPTIONS is an enumerator yet names no option, so it has to miss just like a number cast
  // from outside the enum.
  for (Option opt : {Option::NUM_OPTIONS, static_cast<Option>(55)})
  {
    // Both getters and setters let std::out_of_range through for such a number, with no framed
    // message.
    EXPECT_THROW((void)o.is_bool(opt), std::out_of_range);
    EXPECT_THROW((void)o.lng(opt), std::out_of_range);
    EXPECT_THROW((void)o.modes(opt), std::out_of_range);
    EXPECT_THROW((void)o.get(opt), std::out_of_range);
    EXPECT_THROW((void)o.get_mode(opt), std::out_of_range);
    EXPECT_THROW(o.set(opt, uint64_t{1}), std::out_of_range);
    EXPECT_THROW(o.set(opt, std::string("x")), std::out_of_range);
    // The OptionInfo constructor differs from the calls above: it has its own check and gives a
    // short message without a signature.
    EXPECT_EQ(error_of([&] { OptionInfo info(o, opt); }), "invalid option");
  }
}

TEST(Options, NullTextsRaiseLogicError)
{
  Options o;
  const char* null = nullptr;
  EXPECT_THROW((void)o.option(null), std::logic_error);
  EXPECT_THROW(o.set(Option::BV_SOLVER, null), std::logic_error);
  // The mode-option check comes before the text is read.
  EXPECT_EQ(error_of([&] { o.set(Option::SEED, null); }),
            framed(s_sig_set_cstr, "expected option with option modes"));
}

TEST(Options, TypedSetters)
{
  Options o;
  // A Boolean option has no upper limit check: 7 is accepted and stored as 1.
  o.set(Option::PRODUCE_MODELS, uint64_t{7});
  EXPECT_EQ(o.get(Option::PRODUCE_MODELS), 1u);
  // The explicit uint64_t matters. A bare 0 converts equally well to uint64_t and to const char*,
  // which would make the call ambiguous.
  o.set(Option::PRODUCE_MODELS, uint64_t{0});
  EXPECT_EQ(o.get(Option::PRODUCE_MODELS), 0u);
  // 4 is the largest verbosity allowed; Refusals shows that 5 is turned down.
  o.set(Option::VERBOSITY, uint64_t{4});
  EXPECT_EQ(o.get(Option::VERBOSITY), 4u);
  o.set(Option::BV_SOLVER, std::string("prop"));
  EXPECT_EQ(o.get_mode(Option::BV_SOLVER), "prop");
  // A literal picks the const char* overload, whereas the std::string above picks the other one.
  // Both must store the same thing.
  o.set(Option::BV_SOLVER, "preprop");
  EXPECT_EQ(o.get_mode(Option::BV_SOLVER), "preprop");
}

// These modes are known to the registry and listed by modes(), but refused when their solver is
// not built in. The expectations therefore hold only for a build without both solvers.
TEST(Options, RegistryRefusalIsOptionException)
{
  Options o;
  const std::pair<const char*, const char*> cases[] = {
      {"cms", ", CryptoMiniSat not compiled in"},
      {"kissat", ", Kissat not compiled in"}};
  for (const auto& [mode, tail] : cases)
  {
    // A try block instead of EXPECT_THROW, because the text is compared too and not just the type.
    try
    {
      o.set(Option::SAT_SOLVER, mode);
      ADD_FAILURE() << mode;
    }
    catch (const option::Exception& e)
    {
      EXPECT_EQ(
          e.msg(),
          std::string("invalid configuration for option --sat-solver") + tail);
    }
    // The refused mode was not stored, so the default is still in place.
    EXPECT_EQ(o.get_mode(Option::SAT_SOLVER), "cadical");
  }
  // The name, argument-list and std::string setters pass the registry's exception on with its type
  // intact.
  EXPECT_THROW(o.set("sat-solver", "cms"), option::Exception);
  EXPECT_THROW(o.set(std::vector<std::string>{"--sat-solver=kissat"}),
               option::Exception);
  EXPECT_THROW(o.set(Option::SAT_SOLVER, std::string("cms")),
               option::Exception);
}

TEST(Options, SetByNameAndText)
{
  Options o;
  // Boolean text is matched without regard to case or surrounding blanks.
  o.set("produce-models", " TRUE ");
  EXPECT_EQ(o.get(Option::PRODUCE_MODELS), 1u);
  o.set("m", "0");
  EXPECT_EQ(o.get(Option::PRODUCE_MODELS), 0u);
  o.set("seed", "12");
  EXPECT_EQ(o.get(Option::SEED), 12u);
  o.set("rwl", "1");
  EXPECT_EQ(o.get(Option::REWRITE_LEVEL), 1u);
  // Negative text wraps around modulo 2^64: -5 becomes 2^64 - 5, which is UINT64_MAX - 4.
  o.set("time-limit-per", "-5");
  EXPECT_EQ(o.get(Option::TIME_LIMIT_PER), UINT64_MAX - 4);
  o.set("time-limit-per", "18446744073709551615");
  EXPECT_EQ(o.get(Option::TIME_LIMIT_PER), UINT64_MAX);
  o.set("bv-solver", "prop");
  EXPECT_EQ(o.get_mode(Option::BV_SOLVER), "prop");
}

TEST(Options, SetFromArguments)
{
  struct Case
  {
    std::vector<std::string> args;
    Option opt;
    // Set before the arguments are applied. It differs from the expected value in all rows but the
    // empty list, so an argument that was ignored would be noticed.
    uint64_t initial;
    uint64_t expected;
  };
  // A bare -v adds one, so two of them lead from 0 to 2, but a following argument without a dash
  // is taken as the value. The --no- prefix inverts the value given, so --no-produce-models=false
  // turns the option on.
  const Case cases[] = {
      {{"-v", "-v"}, Option::VERBOSITY, 0, 2},
      {{"-v", "3"}, Option::VERBOSITY, 0, 3},
      {{"--verbosity=3"}, Option::VERBOSITY, 0, 3},
      {{"--no-produce-models"}, Option::PRODUCE_MODELS, 1, 0},
      {{"--no-produce-models=false"}, Option::PRODUCE_MODELS, 0, 1},
      {{"--produce-models", "false"}, Option::PRODUCE_MODELS, 1, 0},
      {{"-m"}, Option::PRODUCE_MODELS, 0, 1},
      {{"--produce-models=0"}, Option::PRODUCE_MODELS, 1, 0},
      {{"--seed", "5", "-m"}, Option::SEED, 0, 5},
      {{"--seed= 7"}, Option::SEED, 0, 7},
      {{}, Option::SEED, 4, 4},
  };
  for (const auto& c : cases)
  {
    Options o;
    o.set(c.opt, c.initial);
    o.set(c.args);
    // The label tests for an empty list first, since args[0] on an empty vector is undefined.
    EXPECT_EQ(o.get(c.opt), c.expected) << (c.args.empty() ? "" : c.args[0]);
  }
  Options o;
  o.set(std::vector<std::string>{"--bv-solver", "prop"});
  EXPECT_EQ(o.get_mode(Option::BV_SOLVER), "prop");
}

// Arguments are applied one by one and not rolled back: the seed of 3 stays although the next
// argument is refused.
TEST(Options, ArgumentListKeepsEarlierSettings)
{
  Options o;
  EXPECT_NE(error_of([&] {
              o.set(std::vector<std::string>{"--seed=3", "--bogus"});
            }),
            "<no exception>");
  EXPECT_EQ(o.get(Option::SEED), 3u);
  // In an argument list, a number beyond 64 bits surfaces as std::out_of_range. The name-and-text
  // setter reports the option's maximum for the same digits.
  EXPECT_THROW(o.set(std::vector<std::string>{"--seed=99999999999999999999"}),
               std::out_of_range);
}

TEST(Options, Refusals)
{
  Options o;
  // The lambdas hold a reference to o and run later, in the loop. An argument is split at its last
  // equals sign, so --seed=1=2 is looked up as --seed=1 with value 2. Text below -2^63 counts as
  // below the minimum instead of wrapping.
  const std::vector<ErrorCase> cases = {
      {"get mode option", [&] { (void)o.get(Option::BV_SOLVER); },
       framed(s_sig_get, "expected Boolean or numeric option")},
      {"get_mode numeric", [&] { (void)o.get_mode(Option::SEED); },
       framed(s_sig_get_mode, "expected option with option modes")},
      {"set above max", [&] { o.set(Option::VERBOSITY, uint64_t{5}); },
       framed(s_sig_set_num, "invalid option value, expected value <= 4")},
      {"set below min", [&] { o.set(Option::NTHREADS, uint64_t{0}); },
       framed(s_sig_set_num, "invalid option value, expected value >= 1")},
      {"set number on mode", [&] { o.set(Option::BV_SOLVER, uint64_t{1}); },
       framed(s_sig_set_num, "expected Boolean or numeric option")},
      {"set mode on numeric", [&] { o.set(Option::SEED, std::string("a")); },
       framed(s_sig_set_mode, "expected option with option modes")},
      {"set invalid mode",
       [&] { o.set(Option::BV_SOLVER, std::string("foo")); },
       framed(s_sig_set_mode, "invalid mode for option")},
      {"set invalid mode cstr", [&] { o.set(Option::BV_SOLVER, "foo"); },
       framed(s_sig_set_cstr, "invalid mode for option")},
      {"option unknown", [&] { (void)o.option("foo"); },
       framed(s_sig_option, "invalid option 'foo'")},
      {"text empty name", [&] { o.set("", ""); },
       framed(s_sig_set_text, "argument 'lng' must not be an empty string")},
      {"text empty value", [&] { o.set("seed", ""); },
       framed(s_sig_set_text, "argument 'value' must not be an empty string")},
      {"text unknown", [&] { o.set("foo", "1"); },
       framed(s_sig_set_text, "invalid option 'foo'")},
      {"text bool", [&] { o.set("produce-models", "yes"); },
       framed(s_sig_set_text,
              "invalid option value for Boolean option, expected '1', '0', "
              "'true' or 'false'; got 'yes'")},
      {"text numeric", [&] { o.set("seed", "12a"); },
       framed(s_sig_set_text, "invalid option value for numeric option")},
      {"text lone minus", [&] { o.set("seed", "-"); },
       framed(s_sig_set_text, "invalid option value for numeric option")},
      {"text above max", [&] { o.set("rewrite-level", "9"); },
       framed(s_sig_set_num, "invalid option value, expected value <= 2")},
      {"text beyond 64 bits", [&] { o.set("seed", "99999999999999999999"); },
       framed(s_sig_set_num,
              "invalid option value, expected value <= 4294967295")},
      {"text below -2^63", [&] { o.set("seed", "-9223372036854775809"); },
       framed(s_sig_set_num, "invalid option value, expected value >= 0")},
      {"text mode", [&] { o.set("bv-solver", "foo"); },
       framed(s_sig_set_text, "invalid option value for option with modes")},
      {"args split at last =", [&] { o.set({"--seed=1=2"}); },
       framed(s_sig_set_args, "invalid option '--seed=1'")},
      {"args no dash", [&] { o.set({"produce-models"}); },
       framed(s_sig_set_args, "invalid option 'produce-models'")},
      {"args dashes only", [&] { o.set({"--"}); },
       framed(s_sig_set_args, "invalid option '--'")},
      {"args no- numeric", [&] { o.set({"--no-seed=3"}); },
       framed(s_sig_set_args,
              "invalid --no- prefix for non-Boolean option: '--no-seed'")},
      {"args empty numeric", [&] { o.set({"--seed="}); },
       framed(s_sig_set_args, "invalid value '' for numeric option '--seed'")},
      {"args bad numeric", [&] { o.set({"--seed=abc"}); },
       framed(s_sig_set_args,
              "invalid value 'abc' for numeric option '--seed'")},
      {"args above max", [&] { o.set({"--rewrite-level=3"}); },
       framed(s_sig_set_args,
              "invalid value '3' for numeric option '--rewrite-level', "
              "maximum is 2")},
      {"args below min",
       [&] {
         // The message repeats -j as it was typed, not the long name.
         o.set({"-j", "0"});
       },
       framed(s_sig_set_args,
              "invalid value '0' for numeric option '-j', minimum is 1")},
      {"args mode empty", [&] { o.set({"--bv-solver"}); },
       framed(s_sig_set_args, "expected value for option '--bv-solver'")},
      {"args mode invalid", [&] { o.set({"--bv-solver=foo"}); },
       framed(s_sig_set_args, "invalid mode 'foo' for option '--bv-solver'")},
      {"args bool value",
       [&] {
         // The word after a Boolean option is read as its value, so a file name there is refused
         // instead of being left over.
         o.set({"--produce-models", "file.smt2"});
       },
       framed(s_sig_set_args,
              "invalid option value for Boolean option '--produce-models', "
              "expected '1', '0', 'true' or 'false'; got 'file.smt2'")},
      {"args incremental past max",
       [&] {
         // Four steps reach the maximum of 4 and the fifth asks for 5. The frame is that of the
         // numeric setter, as the increment goes through it.
         o.set({"-v", "-v", "-v", "-v", "-v"});
       },
       framed(s_sig_set_num, "invalid option value, expected value <= 4")},
  };
  for (const auto& c : cases)
  {
    // A call may change o before it fails, as the repeated -v does by leaving verbosity at 4.
    // Restoring the copy keeps the rows independent of their order.
    Options before = o;
    EXPECT_EQ(error_of(c.call), c.expected) << c.name;
    o = before;
  }
}

TEST(Options, FailedSetterLeavesOptionUnchanged)
{
  Options o;
  (void)error_of([&] { o.set(Option::VERBOSITY, uint64_t{5}); });
  (void)error_of([&] { o.set("rewrite-level", "9"); });
  // These are the defaults. A verbosity clipped to its limit would read 4 here, not 0.
  EXPECT_EQ(o.get(Option::VERBOSITY), 0u);
  EXPECT_EQ(o.get(Option::REWRITE_LEVEL), 2u);
}

TEST(Options, CopiesAreIndependent)
{
  Options a;
  a.set(Option::SEED, uint64_t{5});
  Options b = a;
  a.set(Option::SEED, uint64_t{6});
  EXPECT_EQ(b.get(Option::SEED), 5u);
  Options c = std::move(a);  // copies: there is no move
  // Reading a after std::move is meaningful only because the move falls back to a copy.
  EXPECT_EQ(a.get(Option::SEED), 6u);
  EXPECT_EQ(c.get(Option::SEED), 6u);
  // Self-assignment must keep the value.
  c = c;
  EXPECT_EQ(c.get(Option::SEED), 6u);
  const std::string& mode = b.get_mode(Option::BV_SOLVER);
  EXPECT_EQ(mode, "bitblast");
}

TEST(Options, OptionInfo)
{
  Options o;
  // Set before the OptionInfo is built, so that the current value 9 can be told from the default.
  o.set(Option::SEED, uint64_t{9});
  OptionInfo seed(o, Option::SEED);
  EXPECT_EQ(seed.opt, Option::SEED);
  EXPECT_EQ(seed.kind, OptionInfo::Kind::NUMERIC);
  EXPECT_STREQ(seed.lng, "seed");
  EXPECT_STREQ(seed.shrt, "s");
  // The type asked for must fit the option's kind; the refusals at the end of this test show the
  // mismatches.
  auto num = seed.value<OptionInfo::Numeric>();
  EXPECT_EQ(num.cur, 9u);
  EXPECT_EQ(num.dflt, 27644437u);
  EXPECT_EQ(num.min, 0u);
  EXPECT_EQ(num.max, 4294967295u);

  OptionInfo models(o, Option::PRODUCE_MODELS);
  EXPECT_EQ(models.kind, OptionInfo::Kind::BOOL);
  EXPECT_FALSE(models.value<OptionInfo::Bool>().cur);

  OptionInfo sat(o, Option::SAT_SOLVER);
  EXPECT_EQ(sat.kind, OptionInfo::Kind::MODE);
  auto mode = sat.value<OptionInfo::Mode>();
  EXPECT_EQ(mode.cur, "cadical");
  EXPECT_EQ(mode.modes, (std::vector<std::string>{"cadical", "cms", "kissat"}));

  // The error of the template names its instantiation, so each row appends its own type and the
  // closing bracket.
  const std::string sig = "T vorlanix::OptionInfo::value() const [with T = ";
  const std::vector<ErrorCase> cases = {
      {"bool", [&] { (void)sat.value<OptionInfo::Bool>(); },
       framed(sig + "vorlanix::OptionInfo::Bool]", "expected Boolean option")},
      {"numeric", [&] { (void)sat.value<OptionInfo::Numeric>(); },
       framed(sig + "vorlanix::OptionInfo::Numeric]",
              "expected numeric option")},
      {"mode", [&] { (void)seed.value<OptionInfo::Mode>(); },
       framed(sig + "vorlanix::OptionInfo::Mode]",
              "expected option with modes")},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
}

}  // namespace vorlanix::test
