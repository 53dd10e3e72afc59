/*
 * Checks floating-point value terms: how they are built from bit fields or decimal text, how they
 * print, and which predicates hold for the special values. The fixture first probes whether such
 * values can be made at all and skips the tests if not. Terms reached by different routes are
 * compared with ==, so the tests also show that equal values give equal terms.
 */
#include "fixture.h"

namespace vorlanix::test {

namespace {

using Fields = std::tuple<std::string, std::string, std::string>;

}  // namespace

/** Floating-point value terms, where the node layer can hold them. */
class FpValueTest : public TermManagerTest
{
 protected:
  void SetUp() override
  {
    // One maker stands for all: if it raises, its message becomes the reason for the skip and the
    // test body does not run. The compared text is what error_of returns when nothing was raised.
    std::string err = error_of([&] { d_tm.mk_fp_pos_zero(d_fp32); });
    if (err != "<no exception>") GTEST_SKIP() << err;
  }
};

TEST_F(FpValueTest, Texts)
{
  // Sign 0, exponent 127 and an all-zero significand encode 1.0, as the exponent bias of this
  // format is 127. The sort's 24 significand bits include the implicit one, so only 23 are passed.
  Term one = d_tm.mk_fp_value(d_tm.mk_bv_zero(d_bv1),
                              d_tm.mk_bv_value_uint64(d_bv8, 127),
                              d_tm.mk_bv_zero(d_tm.mk_bv_sort(23)));
  const std::string encoding =
      "0"
      "01111111"
      + std::string(23, '0');
  // The single-string form ignores the base, even 3, and gives the full 32 bits; the three-field
  // form below honours the base and refuses 3.
  for (uint8_t base : {2, 3, 10, 16})
  {
    EXPECT_EQ(one.value<std::string>(base), encoding);
  }
  EXPECT_EQ(one.value<Fields>(2),
            Fields("0", "01111111", std::string(23, '0')));
  // Only base 2 pads a field to its width: 127 is "7f" in base 16, and the 23 zero bits shrink to
  // "0".
  EXPECT_EQ(one.value<Fields>(16), Fields("0", "7f", "0"));
  EXPECT_EQ(one.value<Fields>(10), Fields("0", "127", "0"));
  const std::string base3 =
      "invalid base for string representations of values (must be 2 for "
      "binary, 10 for decimalor 16 for hexadecimal), is '3'";
  EXPECT_EQ(error_of([&] { (void)one.value<Fields>(3); }),
            framed("T vorlanix::Term::value(uint8_t) const [with T = "
                   "std::tuple<std::__cxx11::basic_string<char, "
                   "std::char_traits<char>, std::allocator<char> >, "
                   "std::__cxx11::basic_string<char, std::char_traits<char>, "
                   "std::allocator<char> >, std::__cxx11::basic_string<char, "
                   "std::char_traits<char>, std::allocator<char> > >; uint8_t "
                   "= unsigned char]",
                   base3));
}

TEST_F(FpValueTest, Predicates)
{
  using Pred = bool (Term::*)() const;
  // Entry i of `preds` must be the predicate that holds for entry i of `values`; the loops rely on
  // it by expecting true exactly where v == p.
  const Pred preds[] = {&Term::is_fp_value_pos_zero,
                        &Term::is_fp_value_neg_zero, &Term::is_fp_value_pos_inf,
                        &Term::is_fp_value_neg_inf, &Term::is_fp_value_nan};
  const Term values[] = {d_tm.mk_fp_pos_zero(d_fp32),
                         d_tm.mk_fp_neg_zero(d_fp32),
                         d_tm.mk_fp_pos_inf(d_fp32), d_tm.mk_fp_neg_inf(d_fp32),
                         d_tm.mk_fp_nan(d_fp32)};
  for (size_t v = 0; v < 5; ++v)
  {
    const Term& value = values[v];
    EXPECT_TRUE(value.is_value());
    EXPECT_FALSE(value.is_bv_value_zero());
    for (size_t p = 0; p < 5; ++p)
    {
      Pred pred = preds[p];
      bool got = (value.*pred)();
      EXPECT_EQ(got, v == p) << v << " " << p;
    }
  }
  // A constant of floating-point sort is no value, and the predicate answers false instead of
  // raising.
  EXPECT_FALSE(d_f.is_fp_value_nan());
}

TEST_F(FpValueTest, Makers)
{
  Term sign = d_tm.mk_bv_zero(d_bv1);
  Term exp = d_tm.mk_bv_value_uint64(d_bv8, 127);
  Term sig = d_tm.mk_bv_zero(d_tm.mk_bv_sort(23));
  Term one = d_tm.mk_fp_value(sign, exp, sig);
  EXPECT_TRUE(one.is_value());
  EXPECT_EQ(one.sort(), d_fp32);
  Term rne = d_tm.mk_rm_value(RoundingMode::RNE);
  EXPECT_EQ(d_tm.mk_fp_value(d_fp32, rne, "1"), one);
  // Numerator and denominator: 3/3 is exactly 1, so it gives the same term as the bit fields.
  EXPECT_EQ(d_tm.mk_fp_value(d_fp32, rne, "3", "3"), one);
  // The sign of a zero is not kept: "-0" gives positive zero, as does 0/5.
  EXPECT_EQ(d_tm.mk_fp_value(d_fp32, rne, "-0"), d_tm.mk_fp_pos_zero(d_fp32));
  EXPECT_EQ(d_tm.mk_fp_value(d_fp32, rne, "0", "5"),
            d_tm.mk_fp_pos_zero(d_fp32));
  for (const char* no_digit : {"", "-", "."})
  {
    EXPECT_EQ(d_tm.mk_fp_value(d_fp32, rne, no_digit),
              d_tm.mk_fp_pos_zero(d_fp32));
  }
  // Every NaN encoding gives the one NaN.
  Term nan = d_tm.mk_fp_value(sign, d_tm.mk_bv_ones(d_bv8),
                              d_tm.mk_bv_one(d_tm.mk_bv_sort(23)));
  EXPECT_EQ(nan, d_tm.mk_fp_nan(d_fp32));
  // 0.1 is not exact: rounding down and up give neighbours.
  Term rtn =
      d_tm.mk_fp_value(d_fp32, d_tm.mk_rm_value(RoundingMode::RTN), "0.1");
  Term rtp =
      d_tm.mk_fp_value(d_fp32, d_tm.mk_rm_value(RoundingMode::RTP), "0.1");
  // The two patterns differ by one in the last place, ending in 1100 and 1101, with 0.1 strictly
  // between them.
  EXPECT_EQ(rtn.value<std::string>(), "00111101110011001100110011001100");
  EXPECT_EQ(rtp.value<std::string>(), "00111101110011001100110011001101");

  // With a symbolic rounding mode the result cannot be one value, so it is an ITE chain choosing
  // among the roundings.
  Term ite = d_tm.mk_fp_value(d_fp32, d_r, "0.1");
  EXPECT_EQ(ite.kind(), Kind::ITE);
  EXPECT_FALSE(ite.is_value());
  // RTZ has no condition of its own: it is the final else branch, checked after the loop.
  const RoundingMode order[] = {RoundingMode::RNA, RoundingMode::RNE,
                                RoundingMode::RTN, RoundingMode::RTP};
  Term cur = ite;
  for (RoundingMode rm : order)
  {
    ASSERT_EQ(cur.kind(), Kind::ITE);
    Term cond = cur[0];
    EXPECT_EQ(cond.kind(), Kind::EQUAL);
    EXPECT_EQ(cond[0], d_r);
    EXPECT_EQ(cond[1], d_tm.mk_rm_value(rm));
    EXPECT_EQ(cur[1], d_tm.mk_fp_value(d_fp32, d_tm.mk_rm_value(rm), "0.1"));
    // Child 2 is the else branch, which holds the test for the next mode.
    cur = cur[2];
  }
  EXPECT_EQ(cur, d_tm.mk_fp_value(d_fp32, d_tm.mk_rm_value(RoundingMode::RTZ),
                                  "0.1"));
}

}  // namespace vorlanix::test
