/*
 * Checks what a client sees through Term and Sort handles: null handles, accessors and their
 * refusals, value texts, printing, predicates and ids. Most tests use the constants and sorts of
 * the TermManagerTest fixture; the id test makes its own manager. Refusals are compared as
 * complete messages, so both the signature and the reason have to match. Predicates and stream
 * output accept null handles, while the accessors raise on them.
 */
#include <sstream>
#include <unordered_set>

#include "fixture.h"
#include "vorlanix/output.h"

namespace vorlanix::test {

namespace {

// The full spelling of the string type, with traits and allocator, is how it appears inside the
// tuple; for a plain string the refusal table uses the short form. The text follows GCC and
// libstdc++ naming, so another toolchain may spell it differently.
const std::string s_tuple =
    "std::tuple<std::__cxx11::basic_string<char, std::char_traits<char>, "
    "std::allocator<char> >, std::__cxx11::basic_string<char, "
    "std::char_traits<char>, std::allocator<char> >, "
    "std::__cxx11::basic_string<char, std::char_traits<char>, "
    "std::allocator<char> > >";
// The refused base is part of the text, so this fits only calls that pass 3.
const std::string s_base_msg =
    "invalid base for string representations of values (must be 2 for "
    "binary, 10 for decimalor 16 for hexadecimal), is '3'";

// Builds the signature that value<T>() reports, with the spelling of T filled in, so one helper
// serves the bool, rounding-mode, string and tuple cases.
std::string
value_sig(const std::string& t)
{
  return "T vorlanix::Term::value(uint8_t) const [with T = " + t
         + "; uint8_t = unsigned char]";
}

using Fields = std::tuple<std::string, std::string, std::string>;

}  // namespace

TEST_F(TermManagerTest, NullHandles)
{
  Term t;
  Sort s;
  EXPECT_TRUE(t.is_null());
  // Predicates on a null handle answer false instead of raising. The chain stops at the first true
  // one, so a failure does not tell which predicate it was.
  EXPECT_FALSE(t.is_value() || t.is_const() || t.is_variable() || t.is_true()
               || t.is_false() || t.is_bv_value_zero() || t.is_fp_value_nan()
               || t.is_rm_value_rne());
  EXPECT_TRUE(s.is_null());
  EXPECT_FALSE(s.is_bool() || s.is_bv() || s.is_fp() || s.is_rm()
               || s.is_array() || s.is_fun() || s.is_uninterpreted());
  // Two null handles compare equal, and a null handle differs from a real one, so comparison needs
  // no null check first.
  EXPECT_EQ(t, Term());
  EXPECT_NE(t, d_x);
  EXPECT_EQ(s, Sort());
  EXPECT_NE(s, d_bv8);
  std::stringstream ss;
  // Streaming a null handle prints a placeholder, whereas str() on one raises, as the next test
  // shows.
  ss << t << " " << s;
  EXPECT_EQ(ss.str(), "(nil) (nil)");
}

TEST_F(TermManagerTest, AccessorRefusals)
{
  Term t;
  Sort s;
  // A value that is neither Boolean nor floating-point, which lets the cases below reach the
  // checks on sort and base without failing the value check.
  Term one = d_tm.mk_bv_one(d_bv8);
  Sort u = d_tm.mk_uninterpreted_sort();
  const std::string nn = "expected non-null object";
  const std::string ts = "std::__cxx11::basic_string<char>";
  // Each operand is picked to fail one particular check. For value<Fields>(), `one` is a value of
  // the wrong sort, while d_f has the right sort but is no value. Index 0 on d_x, which has no
  // children, shows that an index equal to the number of children is already refused. The lambdas
  // capture the locals by reference and run only in the loop below.
  const std::vector<ErrorCase> cases = {
      {"id", [&] { (void)t.id(); },
       framed("uint64_t vorlanix::Term::id() const", nn)},
      {"kind", [&] { (void)t.kind(); },
       framed("vorlanix::Kind vorlanix::Term::kind() const", nn)},
      {"sort", [&] { (void)t.sort(); },
       framed("vorlanix::Sort vorlanix::Term::sort() const", nn)},
      {"num_children", [&] { (void)t.num_children(); },
       framed("size_t vorlanix::Term::num_children() const", nn)},
      {"children", [&] { (void)t.children(); },
       framed("std::vector<vorlanix::Term> vorlanix::Term::children() const",
              nn)},
      {"num_indices", [&] { (void)t.num_indices(); },
       framed("size_t vorlanix::Term::num_indices() const", nn)},
      {"indices", [&] { (void)t.indices(); },
       framed("std::vector<long unsigned int> vorlanix::Term::indices() const",
              nn)},
      {"symbol", [&] { (void)t.symbol(); },
       framed("std::optional<std::reference_wrapper<const "
              "std::__cxx11::basic_string<char> > > "
              "vorlanix::Term::symbol() const",
              nn)},
      {"str", [&] { (void)t.str(); },
       framed("std::string vorlanix::Term::str(uint8_t) const", nn)},
      {"operator[] null", [&] { (void)t[0]; },
       framed("vorlanix::Term vorlanix::Term::operator[](size_t) const", nn)},
      {"operator[] range", [&] { (void)d_x[0]; },
       framed("vorlanix::Term vorlanix::Term::operator[](size_t) const",
              "invalid access into term children, index '0' is greater than "
              "number of children")},
      {"value bool null", [&] { (void)t.value<bool>(); },
       framed(value_sig("bool"), nn)},
      {"value bool", [&] { (void)one.value<bool>(); },
       framed(value_sig("bool"), "expected boolean value")},
      {"value rm", [&] { (void)d_r.value<RoundingMode>(); },
       framed(value_sig("vorlanix::RoundingMode"),
              "expected rounding-mode value")},
      {"value string null", [&] { (void)t.value<std::string>(); },
       framed(value_sig(ts), nn)},
      {"value string", [&] { (void)d_x.value<std::string>(); },
       framed(value_sig(ts), "expected value term")},
      {"value string base", [&] { (void)one.value<std::string>(3); },
       framed(value_sig(ts), s_base_msg)},
      {"value tuple null", [&] { (void)t.value<Fields>(); },
       framed(value_sig(s_tuple), nn)},
      {"value tuple sort", [&] { (void)one.value<Fields>(); },
       framed(value_sig(s_tuple), "expected floating-point term")},
      {"value tuple const", [&] { (void)d_f.value<Fields>(); },
       framed(value_sig(s_tuple), "expected value term")},
      {"sort id", [&] { (void)s.id(); },
       framed("uint64_t vorlanix::Sort::id() const", nn)},
      {"bv_size null", [&] { (void)s.bv_size(); },
       framed("uint64_t vorlanix::Sort::bv_size() const", nn)},
      {"bv_size", [&] { (void)d_bool.bv_size(); },
       framed("uint64_t vorlanix::Sort::bv_size() const",
              "expected bit-vector sort")},
      {"fp_exp_size", [&] { (void)d_bv8.fp_exp_size(); },
       framed("uint64_t vorlanix::Sort::fp_exp_size() const",
              "expected floating-point sort")},
      {"fp_sig_size", [&] { (void)d_bv8.fp_sig_size(); },
       framed("uint64_t vorlanix::Sort::fp_sig_size() const",
              "expected floating-point sort")},
      {"array_index", [&] { (void)d_bv8.array_index(); },
       framed("vorlanix::Sort vorlanix::Sort::array_index() const",
              "expected array sort")},
      {"array_element", [&] { (void)d_bv8.array_element(); },
       framed("vorlanix::Sort vorlanix::Sort::array_element() const",
              "expected array sort")},
      {"fun_domain", [&] { (void)d_bv8.fun_domain(); },
       framed("std::vector<vorlanix::Sort> vorlanix::Sort::fun_domain() const",
              "expected function sort")},
      {"fun_codomain", [&] { (void)d_bv8.fun_codomain(); },
       framed("vorlanix::Sort vorlanix::Sort::fun_codomain() const",
              "expected function sort")},
      {"fun_arity", [&] { (void)d_arr.fun_arity(); },
       framed("size_t vorlanix::Sort::fun_arity() const",
              "expected function sort")},
      {"uninterpreted_symbol", [&] { (void)d_bv8.uninterpreted_symbol(); },
       framed("std::optional<std::__cxx11::basic_string<char> > "
              "vorlanix::Sort::uninterpreted_symbol() const",
              "expected uninterpreted sort")},
      {"sort str", [&] { (void)s.str(); },
       framed("std::string vorlanix::Sort::str() const", nn)},
      {"hash term", [&] { (void)std::hash<Term>{}(t); },
       framed("std::size_t std::hash<vorlanix::Term>::operator()(const "
              "vorlanix::Term&) const",
              "expected non-null term")},
      {"hash sort", [&] { (void)std::hash<Sort>{}(s); },
       framed("std::size_t std::hash<vorlanix::Sort>::operator()(const "
              "vorlanix::Sort&) const",
              "expected non-null sort")},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  // An uninterpreted sort made without a symbol is not refused: the accessor returns an empty
  // optional. Only a sort of another sort kind raises, as d_bv8 does above.
  EXPECT_FALSE(u.uninterpreted_symbol().has_value());
}

TEST_F(TermManagerTest, SortAccessors)
{
  EXPECT_EQ(d_bv8.bv_size(), 8u);
  EXPECT_EQ(d_fp32.fp_exp_size(), 8u);
  // The significand size counts the implicit leading bit: one sign bit, 8 exponent bits and 23
  // stored bits make up the 32.
  EXPECT_EQ(d_fp32.fp_sig_size(), 24u);
  EXPECT_EQ(d_arr.array_index(), d_bv8);
  EXPECT_EQ(d_arr.array_element(), d_bv8);
  EXPECT_EQ(d_fun.fun_domain(), (std::vector<Sort>{d_bv8, d_bool}));
  EXPECT_EQ(d_fun.fun_codomain(), d_bv4);
  EXPECT_EQ(d_fun.fun_arity(), 2u);
  // The optional is compared directly with the text, so an absent symbol would count as unequal
  // and fail here.
  EXPECT_EQ(d_tm.mk_uninterpreted_sort("U").uninterpreted_symbol(), "U");
  EXPECT_EQ(d_bv8.str(), "(_ BitVec 8)");
  EXPECT_EQ(d_bool.str(), "Bool");
  // The hash of a handle is its id, which is why hashing a null handle has to be refused.
  EXPECT_EQ(std::hash<Sort>{}(d_bv8), d_bv8.id());
  // Asking for the 8-bit sort again gives an equal handle with an equal hash, so three entries
  // leave two.
  std::unordered_set<Sort> sorts{d_bv8, d_tm.mk_bv_sort(8), d_bv4};
  EXPECT_EQ(sorts.size(), 2u);
}

TEST_F(TermManagerTest, TermAccessors)
{
  Term add = d_tm.mk_term(Kind::BV_ADD, {d_x, d_y});
  EXPECT_EQ(add.kind(), Kind::BV_ADD);
  EXPECT_EQ(add.num_children(), 2u);
  // Children keep the order in which they were passed, even though addition is commutative.
  EXPECT_EQ(add.children(), (std::vector<Term>{d_x, d_y}));
  EXPECT_EQ(add[1], d_y);
  EXPECT_EQ(add.sort(), d_bv8);
  // A kind without indices reports none instead of raising; likewise a term without a symbol gives
  // an empty optional and a constant gives no children.
  EXPECT_EQ(add.num_indices(), 0u);
  EXPECT_TRUE(add.indices().empty());
  EXPECT_FALSE(add.symbol().has_value());
  EXPECT_TRUE(d_x.children().empty());
  // The upper index comes first: bits 5 down to 2 are 5 - 2 + 1 = 4 bits, hence the 4-bit sort
  // below.
  Term ext = d_tm.mk_term(Kind::BV_EXTRACT, {d_x}, {5, 2});
  EXPECT_EQ(ext.indices(), (std::vector<uint64_t>{5, 2}));
  EXPECT_EQ(ext.num_indices(), 2u);
  EXPECT_EQ(ext.sort(), d_bv4);
  EXPECT_EQ(std::hash<Term>{}(add), add.id());
  // The same sum built twice compares equal and hashes alike, so only it and d_x remain.
  std::unordered_set<Term> terms{add, d_tm.mk_term(Kind::BV_ADD, {d_x, d_y}),
                                 d_x};
  EXPECT_EQ(terms.size(), 2u);
  EXPECT_EQ(add.str(), "(bvadd x y)");
}

TEST_F(TermManagerTest, ValueTexts)
{
  Term v255 = d_tm.mk_bv_value_uint64(d_bv8, 255);
  EXPECT_EQ(v255.value<std::string>(2), "11111111");
  EXPECT_EQ(v255.value<std::string>(10), "255");
  EXPECT_EQ(v255.value<std::string>(16), "ff");
  // Base 16 gives no leading zeros here, so an 8-bit 1 is "1" and not "01"; str(16) does pad to
  // the width, as "#x0a" in the printing test shows.
  EXPECT_EQ(d_tm.mk_bv_one(d_bv8).value<std::string>(16), "1");
  // Without an argument the base is 2, so 5 in 3 bits reads "101".
  EXPECT_EQ(d_tm.mk_bv_value_uint64(d_tm.mk_bv_sort(3), 5).value<std::string>(),
            "101");
  // Booleans ignore the base, so 3 passes here although a bit-vector value refuses it.
  EXPECT_EQ(d_tm.mk_true().value<std::string>(3), "true");
  EXPECT_EQ(d_tm.mk_false().value<std::string>(), "false");
  EXPECT_TRUE(d_tm.mk_true().value<bool>());
  EXPECT_EQ(d_tm.mk_rm_value(RoundingMode::RTP).value<RoundingMode>(),
            RoundingMode::RTP);
  EXPECT_EQ(d_tm.mk_rm_value(RoundingMode::RNA).value<std::string>(), "RNA");
}

TEST_F(TermManagerTest, PrintingFollowsManipulators)
{
  Term v = d_tm.mk_bv_value_uint64(d_bv8, 10);
  EXPECT_EQ(v.str(), "#b00001010");
  EXPECT_EQ(v.str(10), "(_ bv10 8)");
  EXPECT_EQ(v.str(16), "#x0a");
  std::stringstream ss;
  // A format stays in force on its stream until the next one replaces it, so the same value prints
  // in base 16 and then in base 2.
  ss << set_bv_format(16) << v << " " << set_bv_format(2) << v;
  EXPECT_EQ(ss.str(), "#x0a #b00001010");
  // A stream that was given no format prints in base 2.
  std::stringstream other;
  other << v;
  EXPECT_EQ(other.str(), "#b00001010");
  // A shared subterm is let-bound unless the stream says otherwise.
  Term s = d_tm.mk_term(Kind::BV_ADD, {d_x, d_y});
  Term t = d_tm.mk_term(Kind::BV_MUL, {s, s});
  std::stringstream no_let, with_let;
  // The setting belongs to this stream alone. `with_let` keeps the default and names the sum
  // _let0, because it occurs twice below the product.
  no_let << set_letify(false) << t;
  EXPECT_EQ(no_let.str(), "(bvmul (bvadd x y) (bvadd x y))");
  with_let << t;
  EXPECT_EQ(with_let.str(), "(let ((_let0 (bvadd x y))) (bvmul _let0 _let0))");
}

TEST_F(TermManagerTest, UnprintableSymbolRaisesPublicException)
{
  // Making the constant succeeds; the refusal comes only when it is printed. SMT-LIB encloses
  // unusual symbols in bars, so a symbol that itself contains a bar cannot be written.
  Term bad = d_tm.mk_const(d_bv8, "a|b");
  EXPECT_EQ(error_of([&] { (void)bad.str(); }),
            "invalid symbol 'a|b', symbol is not SMT-LIB compliant");
  std::stringstream ss;
  // Both routes must raise vorlanix::Exception, since error_of catches nothing else and another
  // type would escape and fail the test.
  EXPECT_EQ(error_of([&] { ss << bad; }),
            "invalid symbol 'a|b', symbol is not SMT-LIB compliant");
}

TEST_F(TermManagerTest, Predicates)
{
  Sort bv1 = d_bv1;
  struct Case
  {
    Term term;
    // The complete list of predicates that are true for the term; every other one in `all` must be
    // false.
    std::vector<bool (Term::*)() const> holds;
  };
  // With one bit, several special values coincide: 1 is at once one, all ones and, read as signed,
  // the minimum -1, while 0 is both zero and the signed maximum. The NOT term has an empty list,
  // as it is neither value, constant nor variable.
  const std::vector<Case> cases = {
      {d_tm.mk_true(), {&Term::is_value, &Term::is_true}},
      {d_tm.mk_false(), {&Term::is_value, &Term::is_false}},
      {d_tm.mk_bv_zero(d_bv8), {&Term::is_value, &Term::is_bv_value_zero}},
      {d_tm.mk_bv_one(d_bv8), {&Term::is_value, &Term::is_bv_value_one}},
      {d_tm.mk_bv_ones(d_bv8), {&Term::is_value, &Term::is_bv_value_ones}},
      {d_tm.mk_bv_min_signed(d_bv8),
       {&Term::is_value, &Term::is_bv_value_min_signed}},
      {d_tm.mk_bv_max_signed(d_bv8),
       {&Term::is_value, &Term::is_bv_value_max_signed}},
      {d_tm.mk_bv_one(bv1),
       {&Term::is_value, &Term::is_bv_value_one, &Term::is_bv_value_ones,
        &Term::is_bv_value_min_signed}},
      {d_tm.mk_bv_zero(bv1),
       {&Term::is_value, &Term::is_bv_value_zero,
        &Term::is_bv_value_max_signed}},
      {d_tm.mk_rm_value(RoundingMode::RNA),
       {&Term::is_value, &Term::is_rm_value_rna}},
      {d_tm.mk_rm_value(RoundingMode::RNE),
       {&Term::is_value, &Term::is_rm_value_rne}},
      {d_tm.mk_rm_value(RoundingMode::RTN),
       {&Term::is_value, &Term::is_rm_value_rtn}},
      {d_tm.mk_rm_value(RoundingMode::RTP),
       {&Term::is_value, &Term::is_rm_value_rtp}},
      {d_tm.mk_rm_value(RoundingMode::RTZ),
       {&Term::is_value, &Term::is_rm_value_rtz}},
      {d_x, {&Term::is_const}},
      {d_tm.mk_var(d_bv8), {&Term::is_variable}},
      {d_tm.mk_term(Kind::NOT, {d_a}), {}},
  };
  // Only predicates listed here are called, so one that appears in `holds` alone would go
  // unchecked. The floating-point ones must be false for all cases in this table.
  const std::vector<bool (Term::*)() const> all = {
      &Term::is_const,
      &Term::is_variable,
      &Term::is_value,
      &Term::is_true,
      &Term::is_false,
      &Term::is_bv_value_zero,
      &Term::is_bv_value_one,
      &Term::is_bv_value_ones,
      &Term::is_bv_value_min_signed,
      &Term::is_bv_value_max_signed,
      &Term::is_fp_value_pos_zero,
      &Term::is_fp_value_neg_zero,
      &Term::is_fp_value_pos_inf,
      &Term::is_fp_value_neg_inf,
      &Term::is_fp_value_nan,
      &Term::is_rm_value_rna,
      &Term::is_rm_value_rne,
      &Term::is_rm_value_rtn,
      &Term::is_rm_value_rtp,
      &Term::is_rm_value_rtz};
  for (size_t c = 0; c < cases.size(); ++c)
  {
    for (size_t p = 0; p < all.size(); ++p)
    {
      bool expected = false;
      // Pointers to members can be compared for equality but not ordered, so a linear search finds
      // whether the predicate is listed.
      for (auto h : cases[c].holds) expected = expected || h == all[p];
      EXPECT_EQ((cases[c].term.*all[p])(), expected)
          << "case " << c << " predicate " << p;
    }
  }
}

// Needs a fresh manager: the fixture has already made constants in its own, so the first id would
// be taken there.
TEST(Handles, IdsCountFromOneAndAreNotReused)
{
  TermManager tm;
  Sort bv = tm.mk_bv_sort(4);
  // Kept outside the block, because the handle it comes from is gone by the time the ids are
  // compared.
  uint64_t first;
  {
    Term c = tm.mk_const(bv);
    first = c.id();
    // The sort made before it does not use up a term id.
    EXPECT_EQ(first, 1u);
  }
  Term again = tm.mk_const(bv);
  // The first constant's only handle has been destroyed, yet its number must not come back. Any
  // larger id passes, not just 2.
  EXPECT_GT(again.id(), first);
}

}  // namespace vorlanix::test
