/*
 * Checks the values a TermManager makes, on accepted and on refused arguments. Accepted ones are
 * compared as terms, as printed digits or against machine arithmetic, relying on equal values
 * being the same term. Refused ones are compared as whole error texts: sig spells the called
 * method, fit words the size complaint, and framed takes the method and the complaint. The two
 * refusal tests first collect their calls as closures and run them in one loop at the end, so
 * whatever a closure refers to has to live until then.
 */
#include "fixture.h"

namespace vorlanix::test {

namespace {

// The result is compared character by character as part of an error message, so rest has to be
// spelled as the message has it, for example "const string&" without std::.
std::string
sig(const std::string& rest)
{
  return "vorlanix::Term vorlanix::TermManager::" + rest;
}

const std::string s_bv_value =
    sig("mk_bv_value(const vorlanix::Sort&, const string&, uint8_t)");
const std::string s_bv_uint64 =
    sig("mk_bv_value_uint64(const vorlanix::Sort&, uint64_t)");
const std::string s_bv_int64 =
    sig("mk_bv_value_int64(const vorlanix::Sort&, int64_t)");
// mk_fp_value is overloaded, so the parameter list alone tells which overload refused: three
// bit-vector fields, one real string, or two strings for numerator and denominator.
const std::string s_fp_fields =
    sig("mk_fp_value(const vorlanix::Term&, const vorlanix::Term&, const "
        "vorlanix::Term&)");
const std::string s_fp_real =
    sig("mk_fp_value(const vorlanix::Sort&, const vorlanix::Term&, const "
        "string&)");
const std::string s_fp_rational =
    sig("mk_fp_value(const vorlanix::Sort&, const vorlanix::Term&, const "
        "string&, const string&)");

// The value is quoted as the caller wrote it, in its own base: the binary text 100000000 appears
// with its nine digits, not as 256.
std::string
fit(const std::string& value, uint64_t size)
{
  return "value '" + value + "' does not fit into a bit-vector of size '"
         + std::to_string(size) + "'";
}

}  // namespace

TEST_F(TermManagerTest, ValuesAreHashConsed)
{
  EXPECT_EQ(d_tm.mk_true(), d_tm.mk_true());
  EXPECT_EQ(d_tm.mk_true().id(), d_tm.mk_true().id());
  EXPECT_EQ(d_tm.mk_bv_one(d_bv8), d_tm.mk_bv_value_uint64(d_bv8, 1));
  // With one bit the signed range is -1 to 0, so the smallest value is the bit 1, the same as all
  // ones, and the largest is the bit 0.
  EXPECT_EQ(d_tm.mk_bv_min_signed(d_bv1), d_tm.mk_bv_ones(d_bv1));
  EXPECT_EQ(d_tm.mk_bv_max_signed(d_bv1), d_tm.mk_bv_zero(d_bv1));
  EXPECT_EQ(d_tm.mk_rm_value(RoundingMode::RNE),
            d_tm.mk_rm_value(RoundingMode::RNE));
  EXPECT_EQ(d_tm.mk_bv_value(d_bv8, "FF", 16),
            d_tm.mk_bv_value(d_bv8, "ff", 16));
  // Nine digits are accepted for eight bits because the leading zero adds nothing: what has to fit
  // is the value, not the length of its text.
  EXPECT_EQ(d_tm.mk_bv_value(d_bv8, "011111111", 2).value<std::string>(10),
            "255");
  // Negative decimals wrap modulo 256: -1 becomes 255, and -128 becomes 128, where only the sign
  // bit is set.
  EXPECT_EQ(d_tm.mk_bv_value(d_bv8, "-1", 10), d_tm.mk_bv_ones(d_bv8));
  EXPECT_EQ(d_tm.mk_bv_value(d_bv8, "-128", 10), d_tm.mk_bv_min_signed(d_bv8));
  // The signed maker takes the unsigned range as well: 255 is above the signed maximum 127 but
  // still fits eight bits. At width 1 both -1 and 1 end up as the bit 1.
  EXPECT_EQ(d_tm.mk_bv_value_int64(d_bv8, 255), d_tm.mk_bv_ones(d_bv8));
  EXPECT_EQ(d_tm.mk_bv_value_int64(d_bv1, -1), d_tm.mk_bv_one(d_bv1));
  EXPECT_EQ(d_tm.mk_bv_value_int64(d_bv1, 1), d_tm.mk_bv_one(d_bv1));
  // This refusal surfaces as std::out_of_range, so it is checked by exception type and not by a
  // framed message.
  EXPECT_THROW(d_tm.mk_rm_value(static_cast<RoundingMode>(5)),
               std::out_of_range);
}

// Every decimal, binary and hexadecimal text of small widths against machine
// arithmetic: accepted exactly when it fits, with the value modulo 2^w.
TEST_F(TermManagerTest, BvValueTextsOfSmallWidths)
{
  for (uint64_t w = 1; w <= 5; ++w)
  {
    Sort sort = d_tm.mk_bv_sort(w);
    int64_t mod = int64_t{1} << w;
    // Runs past both ends of the accepted range so that refusals are met too: for w = 3 it tries
    // -16 to 16, of which -4 to 7 fit.
    for (int64_t v = -2 * mod; v <= 2 * mod; ++v)
    {
      std::string text = std::to_string(v);
      bool fits = v >= -(mod / 2) && v <= mod - 1;
      // The message matters only for a text that does not fit. A fitting text is made again below,
      // where an exception would fail the test.
      std::string got = error_of([&] { d_tm.mk_bv_value(sort, text, 10); });
      if (!fits)
      {
        EXPECT_EQ(got, framed(s_bv_value, fit(text, w))) << w << " " << v;
        continue;
      }
      // The C++ remainder keeps the sign of v, so mod is added before the second remainder: for w
      // = 3 and v = -4, -4 % 8 is -4, plus 8 is 4, and 4 % 8 stays 4.
      uint64_t expected = static_cast<uint64_t>(((v % mod) + mod) % mod);
      EXPECT_EQ(d_tm.mk_bv_value(sort, text, 10).value<std::string>(10),
                std::to_string(expected));
      EXPECT_EQ(d_tm.mk_bv_value_int64(sort, v),
                d_tm.mk_bv_value_uint64(sort, expected));
      if (v < 0) continue;
      std::string bin;
      // Digits come out lowest first and are put in front: 6 gives 0, then 10, then 110. For v = 0
      // the loop adds nothing, and the "0" prefixed below keeps the text from being empty, which
      // the maker refuses.
      for (int64_t x = v; x > 0; x /= 2) bin.insert(bin.begin(), '0' + x % 2);
      EXPECT_EQ(d_tm.mk_bv_value(sort, "0" + bin, 2),
                d_tm.mk_bv_value(sort, text, 10));
      std::stringstream hex;
      hex << std::hex << v;
      EXPECT_EQ(d_tm.mk_bv_value(sort, hex.str(), 16),
                d_tm.mk_bv_value(sort, text, 10));
    }
  }
}

TEST_F(TermManagerTest, WideValues)
{
  Sort wide = d_tm.mk_bv_sort(100);
  // A one and 99 zeros is 2^99, the sign bit of a 100-bit value, and too large for a machine
  // integer.
  Term v = d_tm.mk_bv_value(wide, "1" + std::string(99, '0'), 2);
  EXPECT_TRUE(v.is_bv_value_min_signed());
  // The unsigned maker fills the upper 36 bits with zeros, and printing drops leading zeros, so 16
  // digits remain of the 25 that 100 bits could need.
  EXPECT_EQ(d_tm.mk_bv_value_uint64(wide, UINT64_MAX).value<std::string>(16),
            "ffffffffffffffff");
  // The signed maker extends the sign instead, so -1 sets all 100 bits and not just the low 64.
  EXPECT_EQ(d_tm.mk_bv_value_int64(wide, -1), d_tm.mk_bv_ones(wide));
  // No sort is wider than the widest value, so no value maker meets one.
  EXPECT_EQ(error_of([&] { d_tm.mk_bv_sort(uint64_t{1} << 40); }),
            "invalid call to 'vorlanix::Sort "
            "vorlanix::TermManager::mk_bv_sort(uint64_t)', argument 'size' "
            "must be <= 2147483647");
}

TEST_F(TermManagerTest, BvValueRefusals)
{
  Sort null;
  const std::string base8 =
      "invalid base for string representations of values (must be 2 for "
      "binary, 10 for decimalor 16 for hexadecimal), is '8'";
  // Some cases also fix which complaint wins: the empty text comes with the bad base 7, and the
  // empty text has to be reported. The size cases sit right at the limits of eight bits: 256 is
  // one above the largest value, and -129 one below the smallest. The closures capture by
  // reference, which holds because they run before this test returns.
  std::vector<ErrorCase> cases = {
      {"value null", [&] { d_tm.mk_bv_value(null, "1", 2); },
       framed(s_bv_value, "expected non-null sort")},
      {"value not bv", [&] { d_tm.mk_bv_value(d_bool, "1", 2); },
       framed(s_bv_value, "expected bit-vector sort")},
      {"value empty", [&] { d_tm.mk_bv_value(d_bv8, "", 7); },
       framed(s_bv_value, "argument 'value' must not be an empty string")},
      {"value base", [&] { d_tm.mk_bv_value(d_bv8, "1", 8); },
       framed(s_bv_value, base8)},
      {"value binary", [&] { d_tm.mk_bv_value(d_bv8, "102", 2); },
       framed(s_bv_value, "invalid binary string")},
      {"value hex prefix", [&] { d_tm.mk_bv_value(d_bv8, "0xff", 16); },
       framed(s_bv_value, "invalid hexadecimal string")},
      {"value hex sign", [&] { d_tm.mk_bv_value(d_bv8, "-1", 16); },
       framed(s_bv_value, "invalid hexadecimal string")},
      {"value plus", [&] { d_tm.mk_bv_value(d_bv8, "+1", 10); },
       framed(s_bv_value, "invalid decimal string")},
      {"value blank", [&] { d_tm.mk_bv_value(d_bv8, " 1", 10); },
       framed(s_bv_value, "invalid decimal string")},
      {"value lone minus", [&] { d_tm.mk_bv_value(d_bv8, "-", 10); },
       framed(s_bv_value, "invalid decimal string")},
      {"value binary fit", [&] { d_tm.mk_bv_value(d_bv8, "100000000", 2); },
       framed(s_bv_value, fit("100000000", 8))},
      {"value foreign", [&] { d_tm.mk_bv_value(d_other_bv8, "1", 2); },
       framed(s_bv_value, "mismatching term manager for bit-vector sort")},
      {"uint64 null", [&] { d_tm.mk_bv_value_uint64(null, 1); },
       framed(s_bv_uint64, "expected non-null sort")},
      {"uint64 not bv", [&] { d_tm.mk_bv_value_uint64(d_bool, 1); },
       framed(s_bv_uint64, "expected bit-vector sort")},
      {"uint64 fit", [&] { d_tm.mk_bv_value_uint64(d_bv8, 256); },
       framed(s_bv_uint64, fit("256", 8))},
      {"uint64 foreign", [&] { d_tm.mk_bv_value_uint64(d_other_bv8, 1); },
       framed(s_bv_uint64, "mismatching term manager for bit-vector sort")},
      {"int64 null", [&] { d_tm.mk_bv_value_int64(null, 1); },
       framed(s_bv_int64, "expected non-null sort")},
      {"int64 not bv", [&] { d_tm.mk_bv_value_int64(d_bool, 1); },
       framed(s_bv_int64, "expected bit-vector sort")},
      {"int64 fit", [&] { d_tm.mk_bv_value_int64(d_bv8, -129); },
       framed(s_bv_int64, fit("-129", 8))},
      {"int64 foreign", [&] { d_tm.mk_bv_value_int64(d_other_bv8, 1); },
       framed(s_bv_int64, "mismatching term manager for bit-vector sort")},
  };
  // These makers share one signature, so a member pointer is enough to put them all through the
  // same three refusals.
  const std::pair<const char*, Term (TermManager::*)(const Sort&)> specials[] =
      {{"mk_bv_zero", &TermManager::mk_bv_zero},
       {"mk_bv_one", &TermManager::mk_bv_one},
       {"mk_bv_ones", &TermManager::mk_bv_ones},
       {"mk_bv_min_signed", &TermManager::mk_bv_min_signed},
       {"mk_bv_max_signed", &TermManager::mk_bv_max_signed},
       {"mk_fp_pos_zero", &TermManager::mk_fp_pos_zero},
       {"mk_fp_neg_zero", &TermManager::mk_fp_neg_zero},
       {"mk_fp_pos_inf", &TermManager::mk_fp_pos_inf},
       {"mk_fp_neg_inf", &TermManager::mk_fp_neg_inf},
       {"mk_fp_nan", &TermManager::mk_fp_nan}};
  for (const auto& [name, maker] : specials)
  {
    std::string s = sig(std::string(name) + "(const vorlanix::Sort&)");
    // The name decides the family, and with it the expected messages, so a maker added to the
    // table needs "bv" in its name exactly when it takes a bit-vector sort.
    bool bv = std::string(name).find("bv") != std::string::npos;
    Sort wrong = bv ? d_fp32 : d_bv8;
    // The foreign sort is of the kind the maker wants, so that the manager mismatch is what gets
    // reported and not the kind.
    Sort foreign = bv ? d_other_bv8 : d_other.mk_fp_sort(8, 24);
    // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
    auto m = maker;
    // Captured by value, since m, wrong and foreign are gone by the time the collected calls run.
    cases.push_back({name, [this, m] { (d_tm.*m)(Sort()); },
                     framed(s, "expected non-null sort")});
    cases.push_back({name, [this, m, wrong] { (d_tm.*m)(wrong); },
                     framed(s, bv ? "expected bit-vector sort"
                                  : "expected floating-point sort")});
    cases.push_back(
        {name, [this, m, foreign] { (d_tm.*m)(foreign); },
         framed(s, bv ? "mismatching term manager for bit-vector sort"
                      : "mismatching term manager for floating-point sort")});
  }
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
}

TEST_F(TermManagerTest, FpValueRefusals)
{
  Sort null;
  Term nt;
  // Well-formed fields of widths 1, 8 and 23, so that each field case below can spoil a single
  // argument and leave the others valid.
  Term s1 = d_tm.mk_bv_zero(d_bv1);
  Term e8 = d_tm.mk_bv_zero(d_bv8);
  Term m23 = d_tm.mk_bv_zero(d_tm.mk_bv_sort(23));
  Term rne = d_tm.mk_rm_value(RoundingMode::RNE);
  // Counterparts from the other manager with matching kinds and widths, so that only their origin
  // is wrong.
  Sort other_fp = d_other.mk_fp_sort(8, 24);
  Term other_rm = d_other.mk_rm_value(RoundingMode::RNE);
  Term other_s1 = d_other.mk_bv_zero(d_other.mk_bv_sort(1));
  Term other_e8 = d_other.mk_bv_zero(d_other_bv8);
  Term other_m = d_other.mk_bv_zero(d_other.mk_bv_sort(23));
  // Cases with two bad arguments pin the order of the checks. A null sort is reported before a
  // null rounding mode, a null rounding mode before a sort that is not floating-point, and that
  // sort before a term that is not a rounding mode. Real strings take neither an exponent nor a
  // fraction; a quotient goes through the overload with two strings, where a zero denominator is
  // refused in any spelling tried here, such as 0.00.
  const std::vector<ErrorCase> cases = {
      {"fields null sign", [&] { d_tm.mk_fp_value(nt, e8, m23); },
       framed(s_fp_fields, "expected non-null term")},
      {"fields null sig", [&] { d_tm.mk_fp_value(s1, e8, nt); },
       framed(s_fp_fields, "expected non-null term")},
      {"fields const", [&] { d_tm.mk_fp_value(d_tm.mk_const(d_bv1), e8, m23); },
       framed(s_fp_fields, "expected bit-vector value")},
      {"fields bool", [&] { d_tm.mk_fp_value(s1, e8, d_tm.mk_true()); },
       framed(s_fp_fields, "expected bit-vector value")},
      {"fields sign size",
       [&] { d_tm.mk_fp_value(d_tm.mk_bv_zero(d_tm.mk_bv_sort(2)), e8, m23); },
       framed(s_fp_fields,
              "invalid bit-vector size for argument 'bv_sign', expected size "
              "1")},
      {"fields exp size", [&] { d_tm.mk_fp_value(s1, s1, m23); },
       framed(s_fp_fields,
              "invalid bit-vector size for argument 'bv_exponent', expected "
              "size > 1")},
      {"fields foreign sign", [&] { d_tm.mk_fp_value(other_s1, e8, m23); },
       framed(s_fp_fields, "mismatching term manager for bv_sign")},
      {"fields foreign exp", [&] { d_tm.mk_fp_value(s1, other_e8, m23); },
       framed(s_fp_fields, "mismatching term manager for bv_exponent")},
      {"fields foreign sig", [&] { d_tm.mk_fp_value(s1, e8, other_m); },
       framed(s_fp_fields, "mismatching term manager for bv_significand")},
      {"real null sort", [&] { d_tm.mk_fp_value(null, nt, "1"); },
       framed(s_fp_real, "expected non-null sort")},
      {"real null rm", [&] { d_tm.mk_fp_value(d_bv8, nt, "1"); },
       framed(s_fp_real, "expected non-null term")},
      {"real not fp", [&] { d_tm.mk_fp_value(d_bv8, d_x, "1"); },
       framed(s_fp_real, "expected floating-point sort")},
      {"real not rm", [&] { d_tm.mk_fp_value(d_fp32, d_x, "1"); },
       framed(s_fp_real, "expected rounding-mode term")},
      {"real exponent", [&] { d_tm.mk_fp_value(d_fp32, rne, "1e5"); },
       framed(s_fp_real, "invalid real string")},
      {"real fraction", [&] { d_tm.mk_fp_value(d_fp32, rne, "1/3"); },
       framed(s_fp_real, "invalid real string")},
      {"real foreign sort", [&] { d_tm.mk_fp_value(other_fp, rne, "1"); },
       framed(s_fp_real, "mismatching term manager for floating-point sort")},
      {"real foreign rm", [&] { d_tm.mk_fp_value(d_fp32, other_rm, "1"); },
       framed(s_fp_real, "mismatching term manager for rounding mode")},
      {"rat null sort", [&] { d_tm.mk_fp_value(null, rne, "1", "2"); },
       framed(s_fp_rational, "expected non-null sort")},
      {"rat null rm", [&] { d_tm.mk_fp_value(d_fp32, nt, "1", "2"); },
       framed(s_fp_rational, "expected non-null term")},
      {"rat not fp", [&] { d_tm.mk_fp_value(d_bv8, rne, "1", "2"); },
       framed(s_fp_rational, "expected floating-point sort")},
      {"rat not rm", [&] { d_tm.mk_fp_value(d_fp32, d_a, "1", "2"); },
       framed(s_fp_rational, "expected rounding-mode term")},
      {"rat num", [&] { d_tm.mk_fp_value(d_fp32, rne, "1e", "2"); },
       framed(s_fp_rational, "invalid real string for argument 'num'")},
      {"rat den", [&] { d_tm.mk_fp_value(d_fp32, rne, "1", "x"); },
       framed(s_fp_rational, "invalid real string for argument 'den'")},
      {"rat den zero", [&] { d_tm.mk_fp_value(d_fp32, rne, "1", "0.00"); },
       framed(s_fp_rational, "invalid real string for argument 'den'")},
      {"rat den empty", [&] { d_tm.mk_fp_value(d_fp32, d_r, "1", ""); },
       framed(s_fp_rational, "invalid real string for argument 'den'")},
      {"rat foreign sort", [&] { d_tm.mk_fp_value(other_fp, rne, "1", "2"); },
       framed(s_fp_rational,
              "mismatching term manager for floating-point sort")},
      {"rat foreign rm", [&] { d_tm.mk_fp_value(d_fp32, other_rm, "1", "2"); },
       framed(s_fp_rational, "mismatching term manager for rounding mode")},
  };
  // Many cases expect the same text, so the case name is what tells a failing one apart.
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
}

}  // namespace vorlanix::test
