// The term parser through the front end: structure, literals, operators,
// binders, annotations, and the exact messages of malformed terms.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver_fixture.h"
#include "vorlanix/kind.h"

namespace vorx::parser::smt2::test {

namespace {

constexpr const char* s_decls =
    "(declare-const a Bool)(declare-const b Bool)(declare-const c Bool)"
    "(declare-const x (_ BitVec 4))(declare-const y (_ BitVec 8))"
    "(declare-const z (_ BitVec 4))"
    "(declare-const fx Float32)(declare-const fy Float64)"
    "(declare-const f32 Float32)"
    "(declare-const arr (Array (_ BitVec 4) Bool))"
    "(declare-fun f (Bool (_ BitVec 4)) Bool)"
    "(declare-fun g ((_ BitVec 4)) (_ BitVec 4))";

class TermTest : public DriverTest
{
 protected:
  TermTest() { d_parser.parse(s_decls, false, false); }

  /** The parse error of the term, "<no error>" when it parses. */
  std::string term_error(const std::string& text)
  {
    // Only the parser's own exception becomes text. An exception of an unrelated type leaves this
    // helper and fails the test that called it.
    try
    {
      d_parser.parse_term(text);
    }
    catch (const vorlanix::parser::Exception& e)
    {
      return e.msg();
    }
    return "<no error>";
  }

  // Lets exceptions through, so that a term that should parse fails its test with the real error,
  // and EXPECT_THROW can look at the type.
  vorlanix::Term term(const std::string& text)
  {
    return d_parser.parse_term(text);
  }
};

}  // namespace

TEST_F(TermTest, MalformedTermsReportTheirPosition)
{
  // Columns count from 1 and point at the token that is refused: in (a !) the ! is the fourth
  // character. An input that just stops is reported one past its end, so the six characters of
  // (and a give column 7.
  const TextCase cases[] = {
      {"()", "<string>:1:1: unexpected '()'"},
      {")", "<string>:1:1: expected expression"},
      {"((g x))", "<string>:1:2: missing identifier, invalid term"},
      {"(#b01)", "<string>:1:2: missing identifier, invalid term"},
      {"(and a", "<string>:1:7: unexpected end of file"},
      {"\"s\"", "<string>:1:1: unexpected token"},
      {"(assert a)", "<string>:1:2: unexpected command 'assert'"},
      {"(and a :pattern)", "<string>:1:8: unexpected keyword ':pattern'"},
      {"u", "<string>:1:1: undefined symbol 'u'"},
      {"(and a :foo)", "<string>:1:8: unexpected attribute ':foo'"},
      {"(and Bool a)", "<string>:1:6: unexpected 'Bool'"},
      {"(par a)", "<string>:1:2: unsupported reserved word 'par'"},
      {"(a !)", "<string>:1:4: missing '(' before '!'"},
      {"(a _)", "<string>:1:4: missing '(' before '_'"},
      {"(_ bv5 0)", "<string>:1:8: expected non-zero index"},
      {"(_ bx5 3)", "<string>:1:4: invalid indexed term 'bx5'"},
      {"(_ foo 3)", "<string>:1:4: invalid indexed term 'foo'"},
      {"(_ bv1x 4)", "<string>:1:4: invalid bit-vector value 'bv1x'"},
      {"(_ bvadd 3)", "<string>:1:4: expected identifier, got 'bvadd'"},
      {"(_ NaN 1 24)", "<string>:1:8: expected index > 1, got '1'"},
      {"(_ extract 3 0)", "<string>:1:1: missing '(' before '(_'"},
      {"(_ bv5 3 4)", "<string>:1:10: missing ')'"},
      {"(/ 1 3)",
       "<string>:1:2: invalid term, '/' only allowed to represent rational "
       "values under 'to_fp'"},
      {"5", "<string>:1:1: expected term"},
      {"and", "<string>:1:1: expected term"},
      {"(bvadd x 5 z)",
       "<string>:1:10: unexpected numeral '5' as argument to 'bvadd'"},
      {"(and a 1.5)",
       "<string>:1:8: unexpected numeral '1.5' as argument to 'and'"},
      {"(5 a)", "<string>:1:2: missing identifier, invalid term"},
  };
  // The cases share one parser, so each error must leave it fit for the next term; a leftover from
  // one row would show up as a wrong message in a later one.
  for (const TextCase& c : cases)
  {
    EXPECT_EQ(term_error(c.input), c.expected) << c.input;
  }
}

TEST_F(TermTest, OperatorChecksNameTheOperatorAndTheArgument)
{
  // A wrong number of arguments or indices is reported at the operator, a wrong sort at the
  // argument: (and a) gives column 2, (and a x) gives column 8, where x stands. When two sorts
  // differ, the later argument is named. The huge indices guard the width computation against
  // wrapping: x has 4 bits, and 4 times 4611686018427387904 is 2^64, which is 0 in 64 bits, while
  // 4 plus 18446744073709551615 would come out as 3. Either would look like a small, legal width
  // if the check came after the arithmetic.
  const TextCase cases[] = {
      {"(not a b)", "<string>:1:2: expected 1 argument to 'not', got 2"},
      {"(ite c a)", "<string>:1:2: expected 3 arguments to 'ite', got 2"},
      {"(and a)",
       "<string>:1:2: expected at least 2 arguments to 'and', got 1"},
      {"(bvadd x)",
       "<string>:1:2: expected at least 2 arguments to 'bvadd', got 1"},
      {"(extract x)",
       "<string>:1:2: expected 2 indices as argument to 'extract', got 0"},
      {"(fp.to_sbv RNE fx)",
       "<string>:1:2: expected 1 index as argument to 'fp.to_sbv', got 0"},
      {"(and a and)", "<string>:1:8: expected term"},
      {"(= x y)",
       "<string>:1:6: expected terms of same sort at indices 0 and 1 as "
       "argument to '='"},
      {"(and a x)",
       "<string>:1:8: expected Boolean term at index 1 as argument to 'and'"},
      {"(ite x a b)",
       "<string>:1:6: expected Boolean term at index 0 as argument to 'ite'"},
      {"(ite a x y)",
       "<string>:1:10: expected terms of same sort at indices 1 and 2 as "
       "argument to 'ite'"},
      {"(select x x)",
       "<string>:1:9: expected array as first argument to 'select'"},
      {"(select arr y)",
       "<string>:1:13: index sort of array and sort of index do not match"},
      {"(store arr x x)",
       "<string>:1:14: element sort of array and sort of element do not "
       "match"},
      {"(bvadd x a)",
       "<string>:1:10: expected bit-vector term at index 1 as argument to "
       "'bvadd'"},
      {"(bvadd x y)",
       "<string>:1:10: expected terms of same sort at indices 0 and 1 as "
       "argument to 'bvadd'"},
      {"((_ extract 4 0) x)",
       "<string>:1:13: upper index '4' too high for bit-vector of size 4 as "
       "argument to 'extract'"},
      {"((_ extract 1 2) x)",
       "<string>:1:13: upper index must be >= lower index as argument to "
       "'extract'"},
      {"((_ repeat 4611686018427387904) x)",
       "<string>:1:12: index '4611686018427387904' as argument to 'repeat' "
       "too large, resulting bit-vector size exceeds maximum bit-vector size "
       "of 2147483647"},
      {"((_ zero_extend 18446744073709551615) x)",
       "<string>:1:17: index '18446744073709551615' as argument to "
       "'zero_extend' too large, resulting bit-vector size exceeds maximum "
       "bit-vector size of 2147483647"},
      {"(fp.add fx fx fx)",
       "<string>:1:9: expected rounding-mode term at index 0 as argument to "
       "'fp.add'"},
      {"(fp.add RNE fx fy)",
       "<string>:1:16: expected terms of same sort at indices 1 and 2 as "
       "argument to 'fp.add'"},
      {"(fp.add RoundingMode fx fx)", "<string>:1:9: expected term"},
      {"((_ to_fp 8 24) #b0)",
       "<string>:1:20: size of bit-vector term '1 does not match "
       "floating-point format '8 24'"},
      {"((_ to_fp 8 24) RNE 0.5 0.25)",
       "<string>:1:2: expected 2 arguments to 'to_fp', got 3"},
      {"((_ to_fp 8 24) RNE x x)",
       "<string>:1:2: expected 1 or 2 arguments to 'to_fp', got 3"},
      {"((_ to_fp_unsigned 8 24) RNE)",
       "<string>:1:2: expected 2 arguments to 'to_fp_unsigned', got 1"},
      {"(fp #b00 #b10000000 #b0)",
       "<string>:1:5: expected bit-vector term of size 1 at index 0 as "
       "argument to 'fp'"},
      {"(a b)",
       "<string>:1:2: unexpected function application, 'a' is not a "
       "function"},
      {"(g)",
       "<string>:1:2: expected at least 2 arguments to '<function "
       "application token>', got 1"},
      {"(f a)",
       "<string>:1:2: expected 2 arguments to '<function application "
       "token>', got 1"},
      {"(f true #b1)",
       "<string>:1:9: expected term of sort '(_ BitVec 4)', got (_ BitVec 1)"},
      {"(forall ((v (_ BitVec 2))) v)",
       "<string>:1:28: expected Boolean term as body to 'forall'"},
  };
  for (const TextCase& c : cases)
  {
    // The input is added to the failure text because the loop runs on after a mismatch, and the
    // row could not be told from the message alone.
    EXPECT_EQ(term_error(c.input), c.expected) << c.input;
  }
}

TEST_F(TermTest, BindersAndAnnotationsReportMisuse)
{
  // Bindings of one let don't see each other, so the u in (w u) is unknown at column 16. An empty
  // variable list adds no argument, which leaves forall with its body alone and a count of 1. The
  // annotation count takes in the term, the keyword and the value, hence at least 3. In the last
  // row, column 16 is where a stands in s_decls, not a place in the term itself.
  const TextCase cases[] = {
      {"(let ((u a) (w u)) w)", "<string>:1:16: undefined symbol 'u'"},
      {"(let ((u a)))", "<string>:1:13: missing body to 'let'"},
      {"(let ((u a)) u u)",
       "<string>:1:16: expected (single) term as argument to 'let'"},
      {"(let ((u)) u)",
       "<string>:1:7: expected 2 arguments to variable binding, got 1"},
      {"(let (u a) u)", "<string>:1:7: expected variable binding"},
      {"(let ((1 a)) a)", "<string>:1:8: expected symbol "},
      {"(forall () true)",
       "<string>:1:2: expected at least 2 arguments to 'forall', got 1"},
      {"(forall ((v Bool)))", "<string>:1:19: missing body to 'forall'"},
      {"(forall ((v Bool true)) v)",
       "<string>:1:10: expected one single variable at sorted variable "
       "expression"},
      {"(forall (v Bool) v)", "<string>:1:10: expected sorted variable"},
      {"(exists v v)", "<string>:1:9: missing '('"},
      {"(as const (Array Bool Bool))",
       "<string>:1:2: missing '(' before '(as'"},
      {"((as const (_ BitVec 2)) #b00)", "<string>:1:23: expected array sort"},
      {"((as foo (Array Bool Bool)) true)",
       "<string>:1:6: invalid identifier 'foo'"},
      {"((as 5 (Array Bool Bool)) true)", "<string>:1:6: expected identifier"},
      {"((as const (Array Bool Bool)) true false)",
       "<string>:1:3: expected exactly 1 term argument to 'as', got 2"},
      {"(! a)",
       "<string>:1:2: invalid annotation syntax, expected at least 3 "
       "arguments, got 1"},
      {"(! a :named)",
       "<string>:1:12: expected symbol as attribute value to :named"},
      {"(! :named n a)",
       "<string>:1:4: invalid annotation syntax, expected term"},
      {"(! a :named 5)",
       "<string>:1:13: expected symbol as attribute value to :named"},
      {"(! a :named a)",
       "<string>:1:13: symbol 'a' already defined at line 1 column 16"},
  };
  for (const TextCase& c : cases)
  {
    EXPECT_EQ(term_error(c.input), c.expected) << c.input;
  }
}

TEST_F(TermTest, LiteralsBuildValuesOfTheirWidth)
{
  // The width comes from the digits as written, leading zeros included: one bit per binary digit
  // and four per hexadecimal digit, so #x0f has 8 bits although 15 would fit in 4.
  EXPECT_EQ(term("#b0101").sort().bv_size(), 4u);
  EXPECT_EQ(term("#b0101").value<std::string>(10), "5");
  EXPECT_EQ(term("#x0f").sort().bv_size(), 8u);
  EXPECT_EQ(term("#x0f").value<std::string>(10), "15");
  EXPECT_EQ(term("#b" + std::string(64, '1')).sort().bv_size(), 64u);
  EXPECT_EQ(term("(_ bv5 3)").value<std::string>(2), "101");
  EXPECT_TRUE(term("(_ NaN 8 24)").is_fp_value_nan());
  // The format 8 24 is that of Float32, the declared sort of fx.
  EXPECT_EQ(term("(_ NaN 8 24)").sort(), term("fx").sort());
  EXPECT_TRUE(term("(_ -zero 5 11)").is_fp_value_neg_zero());
  EXPECT_TRUE(term("(_ +oo 5 11)").is_fp_value_pos_inf());
  EXPECT_EQ(term("RNE"), term("roundNearestTiesToEven"));
  EXPECT_TRUE(term("RTZ").is_rm_value_rtz());
  EXPECT_TRUE(term("true").is_true());
  // 256 needs nine bits and doesn't fit in 8. Here and in the next line the type expected is
  // vorlanix::Exception, which term_error doesn't name.
  EXPECT_THROW(term("(_ bv256 8)"), vorlanix::Exception);
  EXPECT_THROW(term("(_ bv 8)"), vorlanix::Exception);
}

TEST_F(TermTest, OperatorsBuildTheirKinds)
{
  vorlanix::Term x = term("x");
  // The extract takes bits 3 down to 0 of the 8-bit y, giving the 4 bits that bvadd needs to match
  // x.
  vorlanix::Term t = term("(bvadd x ((_ extract 3 0) y))");
  EXPECT_EQ(t.kind(), vorlanix::Kind::BV_ADD);
  ASSERT_EQ(t.num_children(), 2u);
  EXPECT_EQ(t[0], x);
  EXPECT_EQ(t[1].kind(), vorlanix::Kind::BV_EXTRACT);
  EXPECT_EQ(t[1].indices(), (std::vector<uint64_t>{3, 0}));
  EXPECT_EQ(term("(concat x y)").sort().bv_size(), 12u);
  EXPECT_EQ(term("(bvlshr x z)").kind(), vorlanix::Kind::BV_SHR);
  EXPECT_EQ(term("(=> a b c)").kind(), vorlanix::Kind::IMPLIES);
  EXPECT_EQ(term("(g x)").kind(), vorlanix::Kind::APPLY);
  EXPECT_EQ(term("(select (store arr x a) z)").kind(), vorlanix::Kind::SELECT);
  // The arguments decide which conversion to_fp stands for. A lone bit-vector is read as the bits
  // of the float and must have 8 + 24 = 32 of them; with a rounding mode in front, a bit-vector of
  // another width, such as the 4-bit x, is converted as a signed number.
  EXPECT_EQ(term("((_ to_fp 8 24) #x00000000)").kind(),
            vorlanix::Kind::FP_TO_FP_FROM_BV);
  EXPECT_EQ(term("((_ to_fp 8 24) RNE x)").kind(),
            vorlanix::Kind::FP_TO_FP_FROM_SBV);
  EXPECT_EQ(term("((_ to_fp_unsigned 8 24) RNE x)").kind(),
            vorlanix::Kind::FP_TO_FP_FROM_UBV);
  EXPECT_EQ(term("((_ to_fp 11 53) RNE fx)").sort(), term("fy").sort());
  EXPECT_EQ(term("((_ fp.to_ubv 8) RTZ fx)").sort().bv_size(), 8u);
  EXPECT_TRUE(term("(fp #b0 #b10000000 #b00000000000000000000000)").is_value());
  // Three literals are folded into a value in the line before, but an extract is an operation even
  // over a literal, so the fp term keeps its own kind.
  EXPECT_EQ(term("(fp #b0 #b10000000 ((_ extract 2 0) #b0000))").kind(),
            vorlanix::Kind::FP_FP);
  // Two ways to write 0.5 round to the same value.
  EXPECT_EQ(term("((_ to_fp 8 24) RNE 0.5)"),
            term("((_ to_fp 8 24) RNE (/ 1 2))"));
  // 1/3 has no finite binary expansion, so the rounding mode is needed to arrive at a value.
  EXPECT_TRUE(term("((_ to_fp 8 24) RNE (/ 1 3))").is_value());
}

TEST_F(TermTest, BindersScopeTheirNames)
{
  // Parallel let: the inner x is the one from before the let.
  vorlanix::Term t = term("(let ((a b) (b a)) (and a (not b)))");
  // Both bindings read the outer names, so a and b are swapped. Binding them one after the other
  // would make both mean b and give (and b (not b)).
  EXPECT_EQ(t, term("(and b (not a))"));
  EXPECT_EQ(term("(let ((u a)) (let ((u b)) u))"), term("b"));
  EXPECT_EQ(term_error("u"), "<string>:1:1: undefined symbol 'u'");
  EXPECT_EQ(term("(let () a)"), term("a"));

  vorlanix::Term q = term("(forall ((v Bool) (w Bool)) (and v w))");
  EXPECT_EQ(q.kind(), vorlanix::Kind::FORALL);
  EXPECT_EQ(term_error("v"), "<string>:1:1: undefined symbol 'v'");
  // A variable shadows a constant of the same name, which comes back.
  EXPECT_EQ(term("(exists ((a (_ BitVec 4))) (= a x))").kind(),
            vorlanix::Kind::EXISTS);
  // The bit-vector a of the quantifier is gone, and the name stands for the declared Bool again.
  EXPECT_TRUE(term("a").sort().is_bool());

  vorlanix::Term ca =
      term("((as const (Array (_ BitVec 2) (_ BitVec 4))) #x0)");
  EXPECT_EQ(ca.kind(), vorlanix::Kind::CONST_ARRAY);
}

TEST_F(TermTest, NamedTermsDenoteTheirTerm)
{
  vorlanix::Term t = term("(! (and a b) :named n)");
  EXPECT_EQ(t, term("(and a b)"));
  EXPECT_EQ(term("n"), t);
  // Column 21 is where n stood in the first annotation: a name given by :named outlives the call
  // that parsed it, so it can be used by later terms but not given twice.
  EXPECT_EQ(term_error("(! c :named n)"),
            "<string>:1:13: symbol 'n' already defined at line 1 column 21");
  // Inside an annotation, an attribute such as :foo is passed over together with its value; in
  // (and a :foo) the same keyword is an error.
  EXPECT_EQ(term("(! a :foo bar)"), term("a"));
}

TEST_F(TermTest, FailedTermRollsBackOpenScopes)
{
  // The text ends while the quantifier, the let and the and are all still open, so the error has
  // to undo both the bit-vector a and the binding of q.
  EXPECT_NE(term_error("(forall ((a (_ BitVec 4))) (let ((q a)) (and"),
            "<no error>");
  // The declared a is visible again, and no let binding is left over.
  EXPECT_TRUE(term("a").sort().is_bool());
  EXPECT_EQ(term_error("q"), "<string>:1:1: undefined symbol 'q'");
}

TEST_F(TermTest, FailedCommandRollsBackItsOpenScopes)
{
  // The same check by way of parse, where the term is an argument of a command and not read by
  // parse_term.
  EXPECT_NE(error_of_text("(assert (forall ((a (_ BitVec 4))) (and"),
            "<no error>");
  EXPECT_TRUE(term("a").sort().is_bool());
}

TEST_F(TermTest, TermManagerErrorsPassThroughAndRollBack)
{
  // 9 needs four bits and doesn't fit in 2, so the error is raised while v is bound. The clean-up
  // must therefore run for this exception type as well, or v would still be found below.
  EXPECT_THROW(term("(forall ((v (_ BitVec 2))) (= v (_ bv9 2)))"),
               vorlanix::Exception);
  EXPECT_EQ(term_error("v"), "<string>:1:1: undefined symbol 'v'");
  // The failed sort leaves no pending entry behind to be found later.
  EXPECT_THROW(d_parser.parse_sort("(Array Unknown Bool)"),
               vorlanix::parser::Exception);
  EXPECT_TRUE(d_parser.parse_sort("(Array Bool Bool)").is_array());
}

TEST_F(TermTest, DeepNestingNeedsNoRecursion)
{
  constexpr size_t depth = 100000;
  std::string text;
  // Each level takes five characters for "(not " and one for its closing parenthesis; the a is
  // covered by the extra 2.
  text.reserve(depth * 6 + 2);
  for (size_t i = 0; i < depth; ++i) text += "(not ";
  text += "a";
  text.append(depth, ')');
  // A parser that called itself for each level would need 100000 nested calls here and could run
  // out of stack.
  vorlanix::Term t = term(text);
  EXPECT_EQ(t.kind(), vorlanix::Kind::NOT);
  // Even depth: peeling two levels at a time ends at a.
  vorlanix::Term inner = t;
  // Each step removes one negation, so after ten steps 99990 are left and the kind is still NOT.
  for (size_t i = 0; i < 10; ++i) inner = inner[0];
  EXPECT_EQ(inner.kind(), vorlanix::Kind::NOT);
}

}  // namespace vorx::parser::smt2::test
