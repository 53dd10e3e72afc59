// Each refusal arrives as the exception type the headers name for it, so a
// client that catches what the headers say catches everything.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vorlanix/vorlanix.h"

namespace vorlanix::test {

namespace {

/** The most derived of the named types that `call` raises. */
std::string
type_raised(const std::function<void()>& call)
{
  // The first matching handler wins, so derived types have to come before their bases: both
  // parser::Exception and option::Exception before Exception, and std::out_of_range before
  // std::logic_error. With the order turned round, a missing option entry would be reported as
  // "std::logic_error".
  try
  {
    call();
  }
  catch (const parser::Exception&)
  {
    return "parser::Exception";
  }
  catch (const option::Exception&)
  {
    return "option::Exception";
  }
  catch (const Exception&)
  {
    return "Exception";
  }
  catch (const std::out_of_range&)
  {
    return "std::out_of_range";
  }
  catch (const std::logic_error&)
  {
    return "std::logic_error";
  }
  catch (...)
  {
    // Turns any other type into a name that no table entry expects, so the comparison fails with
    // the case's name instead of the exception ending the test.
    return "unnamed";
  }
  return "none";
}

}  // namespace

TEST(ExceptionTypes, EachRefusalHasItsNamedType)
{
  // The calls below capture these objects by reference and share them, so they must outlive the
  // table, and each refusal has to leave them usable for the cases that follow.
  TermManager tm;
  Sort bv8 = tm.mk_bv_sort(8);
  Term x = tm.mk_const(bv8, "x");
  Options options;
  Vorlanix solver(tm);
  std::ostringstream out;
  struct Case
  {
    const char* name;
    std::function<void()> call;
    const char* type;
  };
  const std::vector<Case> cases = {
      {"rounding mode without entry",
       [&] { tm.mk_rm_value(static_cast<RoundingMode>(77)); },
       "std::out_of_range"},
      {"kind without entry", [&] { tm.mk_term(static_cast<Kind>(777), {x}); },
       "Exception"},
      {"bit-vector sort of size 0", [&] { tm.mk_bv_sort(0); }, "Exception"},
      {"option value out of range",
       [&] { options.set(Option::VERBOSITY, uint64_t{99}); }, "Exception"},
      {"unknown option name", [&] { options.set("no-such-option", "1"); },
       "Exception"},
      {"mode of a numeric option",
       [&] { options.set(Option::VERBOSITY, "fast"); }, "Exception"},
      {"SAT solver not compiled in",
       [&] { options.set(Option::SAT_SOLVER, "kissat"); }, "option::Exception"},
      {"option number without entry",
       [&] { options.get(static_cast<Option>(99)); }, "std::out_of_range"},
      {"null option name", [&] { options.option(nullptr); },
       "std::logic_error"},
      {"pop below level 0", [&] { solver.pop(1); }, "Exception"},
      {"value without a check", [&] { solver.get_value(x); }, "Exception"},
      {"null term", [&] { Term().kind(); }, "Exception"},
      {"size of a Boolean sort", [&] { tm.mk_bool_sort().bv_size(); },
       "Exception"},
      {"printing a kind without entry", [&] { out << static_cast<Kind>(777); },
       "Exception"},
      {"bad input",
       [&] {
         // Parser and options live only inside the call and are destroyed while the exception
         // unwinds. The input lacks its closing parenthesis.
         Options parser_options;
         parser::Parser parser(tm, parser_options, "smt2", &out);
         parser.parse("(check-sat", false, false);
       },
       "parser::Exception"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(type_raised(c.call), c.type) << c.name;
  }
  // Refused setters changed nothing.
  EXPECT_EQ(options.get(Option::VERBOSITY), 0u);
  // Verbosity was refused twice above, as 99 and as "fast", and the solver name once; both options
  // still hold the values they had before.
  EXPECT_EQ(options.get_mode(Option::SAT_SOLVER), "cadical");
}

}  // namespace vorlanix::test
