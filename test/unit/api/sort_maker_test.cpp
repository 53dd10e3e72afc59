/*
 * Checks how a term manager makes sorts, constants, variables and constant arrays: which requests
 * give the same object again, which give a new one, and which are refused. Accepted requests are
 * tested by comparing handles and ids. Refusals are rows of a table, each with a name, a call and
 * the full expected text, and one loop runs them all. framed() joins a method's signature with a
 * message, so the strings at the top have to match what the library reports, letter by letter. The
 * foreign cases use objects made by d_other, a second manager.
 */
#include "fixture.h"

namespace vorlanix::test {

namespace {

const std::string s_sig_bv =
    "vorlanix::Sort vorlanix::TermManager::mk_bv_sort(uint64_t)";
const std::string s_sig_fp =
    "vorlanix::Sort vorlanix::TermManager::mk_fp_sort(uint64_t, uint64_t)";
const std::string s_sig_array =
    "vorlanix::Sort vorlanix::TermManager::mk_array_sort(const "
    "vorlanix::Sort&, const vorlanix::Sort&)";
const std::string s_sig_fun =
    "vorlanix::Sort vorlanix::TermManager::mk_fun_sort(const "
    "std::vector<vorlanix::Sort>&, const vorlanix::Sort&)";
// Not a method of the term manager: a null sort in a function domain is reported by this
// conversion step, while other bad arguments of mk_fun_sort are reported under its own signature.
const std::string s_sig_types =
    "static std::vector<vorx::Type> "
    "vorlanix::Sort::sort_vector_to_types(const std::vector<vorlanix::Sort>&)";
// The string type is spelled as libstdc++ names it; another standard library would give a
// different text.
const std::string s_sig_const =
    "vorlanix::Term vorlanix::TermManager::mk_const(const vorlanix::Sort&, "
    "const std::optional<std::__cxx11::basic_string<char> >&)";
const std::string s_sig_var =
    "vorlanix::Term vorlanix::TermManager::mk_var(const vorlanix::Sort&, "
    "const std::optional<std::__cxx11::basic_string<char> >&)";
const std::string s_sig_const_array =
    "vorlanix::Term vorlanix::TermManager::mk_const_array(const "
    "vorlanix::Sort&, const vorlanix::Term&)";

}  // namespace

// Sorts with equal parameters are one and the same sort, but each uninterpreted sort is new, even
// when the symbol repeats.
TEST_F(TermManagerTest, SortsAreHashConsed)
{
  EXPECT_EQ(d_tm.mk_bv_sort(32), d_tm.mk_bv_sort(32));
  EXPECT_EQ(d_tm.mk_bv_sort(32).id(), d_tm.mk_bv_sort(32).id());
  EXPECT_EQ(d_tm.mk_bool_sort(), d_bool);
  EXPECT_EQ(d_tm.mk_fp_sort(8, 24), d_fp32);
  EXPECT_EQ(d_tm.mk_array_sort(d_bv8, d_bv8), d_arr);
  EXPECT_EQ(d_tm.mk_fun_sort({d_bv8, d_bool}, d_bv4), d_fun);
  EXPECT_NE(d_tm.mk_uninterpreted_sort("u"), d_tm.mk_uninterpreted_sort("u"));
  EXPECT_TRUE(d_tm.mk_bv_sort(1).is_bv());
  EXPECT_TRUE(d_tm.mk_fp_sort(2, 2).is_fp());
  // The widest format keeps its sizes whole (they are not cut to 32 bits).
  Sort widest_fp = d_tm.mk_fp_sort(8, 2147483639);
  // 8 + 2147483639 = 2147483647, so this format lies exactly on the width limit.
  EXPECT_EQ(widest_fp.fp_exp_size(), 8u);
  EXPECT_EQ(widest_fp.fp_sig_size(), 2147483639u);
  EXPECT_TRUE(d_tm.mk_array_sort(d_bv8, d_arr).array_element().is_array());
  // Sort ids count from 1 in each term manager.
  TermManager fresh;
  // Needs a manager of its own, because d_tm has already made the sorts of the fixture.
  EXPECT_EQ(fresh.mk_bool_sort().id(), 1u);
}

// Unlike sorts, two constants with the same sort and symbol are different terms. A constant array
// is shared again, since its sort and element determine it.
TEST_F(TermManagerTest, ConstantsAndVariablesAreNew)
{
  Term c1 = d_tm.mk_const(d_bv8, "c");
  Term c2 = d_tm.mk_const(d_bv8, "c");
  EXPECT_NE(c1, c2);
  EXPECT_NE(c1.id(), c2.id());
  EXPECT_TRUE(c1.is_const());
  EXPECT_EQ(c1.kind(), Kind::CONSTANT);
  EXPECT_EQ(c1.symbol()->get(), "c");
  EXPECT_FALSE(d_tm.mk_const(d_bv8).symbol().has_value());
  Term v = d_tm.mk_var(d_bv8, "v");
  EXPECT_TRUE(v.is_variable());
  EXPECT_EQ(v.kind(), Kind::VARIABLE);
  EXPECT_EQ(v.sort(), d_bv8);
  EXPECT_TRUE(d_tm.mk_const(d_fun).sort().is_fun());
  Term ca = d_tm.mk_const_array(d_arr, d_x);
  EXPECT_EQ(ca, d_tm.mk_const_array(d_arr, d_x));
  EXPECT_EQ(ca.kind(), Kind::CONST_ARRAY);
  EXPECT_EQ(ca.sort(), d_arr);
  // The element is stored as the first child of the constant array.
  EXPECT_EQ(ca[0], d_x);
}

// Some rows break more than one rule and so also fix the order of the checks: "fun empty" passes a
// null codomain as well, and the arity is what gets reported.
TEST_F(TermManagerTest, SortAndConstantRefusals)
{
  Sort null;
  Term null_term;
  Sort other_arr = d_other.mk_array_sort(d_other_bv8, d_other_bv8);
  // The exponent and significand sizes of a floating-point sort may add up to 2147483647 at most.
  // The exponent limit 2147483645 leaves room for the smallest significand of 2 bits. The
  // significand limit depends on the exponent: 2147483647 - 8 = 2147483639 and 2147483647 - 4 =
  // 2147483643. Sizes such as 2^32 + 2 would turn into a legal 2 if they were cut to 32 bits, so
  // they must be compared in full.
  const std::vector<ErrorCase> cases = {
      {"bv 0", [&] { d_tm.mk_bv_sort(0); },
       framed(s_sig_bv, "argument 'size' must be > 0")},
      {"bv past the widest", [&] { d_tm.mk_bv_sort(2147483648); },
       framed(s_sig_bv, "argument 'size' must be <= 2147483647")},
      {"bv 2^32", [&] { d_tm.mk_bv_sort(uint64_t{1} << 32); },
       framed(s_sig_bv, "argument 'size' must be <= 2147483647")},
      {"fp exp", [&] { d_tm.mk_fp_sort(1, 24); },
       framed(s_sig_fp, "argument 'exp_size' must be > 1")},
      {"fp sig", [&] { d_tm.mk_fp_sort(8, 1); },
       framed(s_sig_fp, "argument 'sig_size' must be > 1")},
      {"fp exp past the widest", [&] { d_tm.mk_fp_sort(2147483646, 2); },
       framed(s_sig_fp, "argument 'exp_size' must be <= 2147483645")},
      {"fp format past the widest", [&] { d_tm.mk_fp_sort(8, 2147483640); },
       framed(s_sig_fp, "argument 'sig_size' must be <= 2147483639")},
      {"fp sig of 2^32 + 2 bits",
       [&] { d_tm.mk_fp_sort(4, (uint64_t{1} << 32) + 2); },
       framed(s_sig_fp, "argument 'sig_size' must be <= 2147483643")},
      {"array null index", [&] { d_tm.mk_array_sort(null, d_bv8); },
       framed(s_sig_array, "expected non-null sort")},
      {"array null element", [&] { d_tm.mk_array_sort(d_bv8, null); },
       framed(s_sig_array, "expected non-null sort")},
      {"array array index", [&] { d_tm.mk_array_sort(d_arr, d_bv8); },
       framed(s_sig_array, "array sorts not supported as index sort of array")},
      {"array foreign index", [&] { d_tm.mk_array_sort(d_other_bv8, d_bv8); },
       framed(s_sig_array, "mismatching term manager for index sort")},
      {"array foreign element", [&] { d_tm.mk_array_sort(d_bv8, d_other_bv8); },
       framed(s_sig_array, "mismatching term manager for element sort")},
      {"fun empty", [&] { d_tm.mk_fun_sort({}, null); },
       framed(s_sig_fun, "function arity must be > 0")},
      {"fun null codomain", [&] { d_tm.mk_fun_sort({d_bv8}, null); },
       framed(s_sig_fun, "expected non-null sort")},
      {"fun null domain",
       [&] {
         d_tm.mk_fun_sort({d_bv8, null}, d_bool);
       },
       framed(s_sig_types, "expected non-null sort")},
      {"fun foreign domain",
       [&] {
         // The first two domain sorts are fine, so the message has to name index 2, counted from
         // 0.
         d_tm.mk_fun_sort({d_bv8, d_bv8, d_other_bv8}, d_bool);
       },
       framed(s_sig_fun,
              "mismatching term manager for domain sort at index 2")},
      {"fun foreign codomain", [&] { d_tm.mk_fun_sort({d_bv8}, d_other_bool); },
       framed(s_sig_fun, "mismatching term manager for codomain sort")},
      {"const null", [&] { d_tm.mk_const(null); },
       framed(s_sig_const, "expected non-null sort")},
      {"const foreign", [&] { d_tm.mk_const(d_other_bv8); },
       framed(s_sig_const, "mismatching term manager for sort")},
      {"var null", [&] { d_tm.mk_var(null); },
       framed(s_sig_var, "expected non-null sort")},
      {"var fun", [&] { d_tm.mk_var(d_fun); },
       framed(s_sig_var, "expected non-function sort")},
      {"var foreign", [&] { d_tm.mk_var(d_other_bv8); },
       framed(s_sig_var, "mismatching term manager for sort")},
      {"carr null sort", [&] { d_tm.mk_const_array(null, d_x); },
       framed(s_sig_const_array, "expected non-null sort")},
      {"carr null term", [&] { d_tm.mk_const_array(d_arr, null_term); },
       framed(s_sig_const_array, "expected non-null term")},
      {"carr not array", [&] { d_tm.mk_const_array(d_bv8, d_x); },
       framed(s_sig_const_array,
              "sort of constant array is not an array sort")},
      {"carr element", [&] { d_tm.mk_const_array(d_arr, d_z); },
       framed(s_sig_const_array,
              "sort of constant array element does not match given array "
              "sort")},
      {"carr foreign", [&] { d_tm.mk_const_array(other_arr, d_other_x); },
       framed(s_sig_const_array, "mismatching term manager for array sort")},
  };
  // EXPECT does not stop the loop, so one run reports every row that differs, by name.
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
}

}  // namespace vorlanix::test
