// BTOR2 lines the parser accepts at the edges: negative ids, Booleans mixed
// with width-1 vectors, keywords as symbols, constants read in their base,
// sparse and large ids, and the sorts and terms they make.
#include <gtest/gtest.h>

#include <string>

#include "btor2_fixture.h"

namespace vorx::parser::btor2::test {
namespace {

using vorlanix::Kind;
using vorlanix::Term;

class Btor2Accepted : public Btor2Test
{
 protected:
  /** Sorts 1 (width 8) and 8 (width 1), inputs 2, 3 and 9, Boolean 10. */
  void SetUp() override
  {
    d_parser.parse(
        "1 sort bitvec 8\n2 input 1 x\n3 input 1 y\n8 sort bitvec 1\n"
        "9 input 8 b\n10 ult 8 2 3\n",
        true, false);
    d_x = d_parser.parse_term("100 not 1 2");
    d_x = d_x[0];
    d_y = d_parser.parse_term("101 not 1 3")[0];
    d_b = d_parser.parse_term("102 not 8 9")[0];
    d_p = d_parser.parse_term("103 iff 8 10 10")[0];
  }

  Term term(const std::string& line) { return d_parser.parse_term(line); }
  std::string bits(const Term& t) { return t.value<std::string>(2); }
  Term one() { return d_tm.mk_bv_one(d_tm.mk_bv_sort(1)); }
  Term as_bool(const Term& t) { return d_tm.mk_term(Kind::EQUAL, {t, one()}); }
  Term as_bv1(const Term& t)
  {
    return d_tm.mk_term(Kind::ITE,
                        {t, one(), d_tm.mk_bv_zero(d_tm.mk_bv_sort(1))});
  }

  Term d_x, d_y, d_b, d_p;
};

TEST_F(Btor2Accepted, NegativeIdsNegate)
{
  EXPECT_EQ(d_p.kind(), Kind::BV_ULT);
  const Term t = term("4 not 1 -2");
  EXPECT_EQ(t, d_tm.mk_term(Kind::BV_NOT, {d_tm.mk_term(Kind::BV_NOT, {d_x})}));
  EXPECT_EQ(
      term("5 and 1 -2 3"),
      d_tm.mk_term(Kind::BV_AND, {d_tm.mk_term(Kind::BV_NOT, {d_x}), d_y}));
  // A negated Boolean is a NOT; as an argument of a bit-vector operator
  // it becomes a width-1 vector.
  const Term n = term("6 not 8 -10");
  EXPECT_EQ(
      n, d_tm.mk_term(Kind::BV_NOT, {as_bv1(d_tm.mk_term(Kind::NOT, {d_p}))}));
  EXPECT_EQ(
      term("7 iff 8 -10 -9"),
      d_tm.mk_term(Kind::EQUAL, {d_tm.mk_term(Kind::NOT, {d_p}),
                                 as_bool(d_tm.mk_term(Kind::BV_NOT, {d_b}))}));
}

TEST_F(Btor2Accepted, BooleansAndWidthOneVectorsMix)
{
  const Term eq = term("11 eq 8 10 9");
  EXPECT_TRUE(eq.sort().is_bool());
  EXPECT_EQ(eq, d_tm.mk_term(Kind::EQUAL, {d_p, as_bool(d_b)}));
  EXPECT_EQ(term("12 add 8 10 10"),
            d_tm.mk_term(Kind::BV_ADD, {as_bv1(d_p), as_bv1(d_p)}));
  // The branches of an ite become Booleans, so the result is one.
  const Term ite = term("13 ite 8 9 9 10");
  EXPECT_EQ(ite, d_tm.mk_term(Kind::ITE, {as_bool(d_b), as_bool(d_b), d_p}));
  // Width-8 arguments stay vectors; the declared sort is not compared.
  EXPECT_EQ(term("14 eq 8 2 3"), d_tm.mk_term(Kind::EQUAL, {d_x, d_y}));
  EXPECT_EQ(term("15 concat 1 2 9").sort().bv_size(), 9u);
  EXPECT_EQ(term("16 redor 1 2").sort().bv_size(), 1u);
  EXPECT_EQ(term("17 implies 8 9 10"),
            d_tm.mk_term(Kind::IMPLIES, {as_bool(d_b), d_p}));
  // A constraint over a width-1 vector asserts it as a Boolean.
  d_parser.parse("18 constraint 9\n", true, false);
  EXPECT_EQ(d_parser.vorlanix()->get_assertions().back(), as_bool(d_b));
}

TEST_F(Btor2Accepted, ConstantsReadInTheirBase)
{
  struct Case
  {
    const char* line;
    const char* bits;
  };
  const Case cases[] = {
      // The 2 ends the binary number and is read as the dropped symbol.
      {"20 const 1 012", "00000001"},
      {"21 constd 1 -1", "11111111"},
      {"22 constd 1 -128", "10000000"},
      {"23 constd 1 255", "11111111"},
      {"24 consth 1 aF", "10101111"},
      {"25 const 1 00000000000000000000000000000101", "00000101"},
      {"26 zero 1", "00000000"},
      {"27 one 1", "00000001"},
      {"28 ones 1", "11111111"},
      {"29 constd 8 1 sym", "1"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(bits(term(c.line)), c.bits) << c.line;
  }
}

TEST_F(Btor2Accepted, SymbolsOfInputsOnly)
{
  EXPECT_EQ(term("30 input 1 add").symbol()->get(), "add");
  EXPECT_EQ(term("31 input 1 12|x").symbol()->get(), "12|x");
  EXPECT_FALSE(term("32 input 1").symbol());
  EXPECT_FALSE(term("33 input 1 ; comment").symbol());
  EXPECT_FALSE(term("34 not 1 2 ignored").symbol());
  const std::vector<Term> funs = d_parser.get_declared_funs();
  ASSERT_EQ(funs.size(), 5u);
  EXPECT_EQ(funs[0], d_x);
  EXPECT_EQ(funs[3].symbol()->get(), "add");
  EXPECT_EQ(funs[4].symbol()->get(), "12|x");
  EXPECT_TRUE(d_parser.get_declared_sorts().empty());
}

TEST_F(Btor2Accepted, SparseIdsUpToTheLargest)
{
  const Term big = term("2147483647 input 1");
  EXPECT_EQ(term("0 not 1 2147483647"), d_tm.mk_term(Kind::BV_NOT, {big}));
  EXPECT_EQ(term("1000000 not 1 -2147483647"),
            d_tm.mk_term(Kind::BV_NOT, {d_tm.mk_term(Kind::BV_NOT, {big})}));
  EXPECT_TRUE(d_parser.parse_sort("2147483647 sort bitvec 3").is_bv());
  EXPECT_EQ(term("40 input 2147483647").sort().bv_size(), 3u);
}

TEST_F(Btor2Accepted, IndexedOperators)
{
  const Term slice = term("50 slice 8 2 7 7");
  EXPECT_EQ(slice.kind(), Kind::BV_EXTRACT);
  EXPECT_EQ(slice.indices(), (std::vector<uint64_t>{7, 7}));
  d_parser.parse_sort("51 sort bitvec 4");
  EXPECT_EQ(term("52 slice 51 2 7 4").indices(), (std::vector<uint64_t>{7, 4}));
  const Term ext = term("53 sext 1 10 7");
  EXPECT_EQ(ext, d_tm.mk_term(Kind::BV_SIGN_EXTEND, {as_bv1(d_p)}, {7}));
  EXPECT_EQ(term("54 uext 1 2 0"),
            d_tm.mk_term(Kind::BV_ZERO_EXTEND, {d_x}, {0}));
  EXPECT_EQ(term("55 rol 1 2 3"), d_tm.mk_term(Kind::BV_ROL, {d_x, d_y}));
}

TEST_F(Btor2Accepted, ArraySortsAndTerms)
{
  const vorlanix::Sort s = d_parser.parse_sort("60 sort array 1 8");
  EXPECT_TRUE(s.is_array());
  EXPECT_EQ(s.array_element().bv_size(), 1u);
  const Term a = term("61 input 60 mem");
  const Term w = term("62 write 60 61 2 10");
  EXPECT_EQ(w, d_tm.mk_term(Kind::STORE, {a, d_x, as_bv1(d_p)}));
  EXPECT_EQ(term("63 read 8 62 3"), d_tm.mk_term(Kind::SELECT, {w, d_y}));
  EXPECT_TRUE(term("64 eq 8 61 62").sort().is_bool());
}

}  // namespace
}  // namespace vorx::parser::btor2::test
