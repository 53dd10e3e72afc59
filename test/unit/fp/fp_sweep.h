// Compares every floating-point operation of the template entry points with
// the exact reference, on one format at a time. Each case is right, refused
// (Unsupported), wrong, or ill-sorted (an operation of impossible width, or a
// result that is not a well-formed value of its format).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bv/bitvector.h"
#include "fp/symfpu_ops.h"
#include "fp_reference.h"
#include "solver/unsupported.h"
#include "util/error.h"

namespace vorx::fp::test {

struct Tally
{
  // Each case raises exactly one of the four counters, so their sum is the number of cases run.
  uint64_t right = 0;
  uint64_t refused = 0;
  uint64_t wrong = 0;
  uint64_t ill_sorted = 0;
  std::vector<std::string> failures;  // the first few wrong or ill-sorted cases

  void add(const Tally& o)
  {
    right += o.right;
    refused += o.refused;
    wrong += o.wrong;
    ill_sorted += o.ill_sorted;
    for (const auto& f : o.failures)
    {
      // Merging keeps the cap of eight messages while the counters still include every case.
      if (failures.size() < 8) failures.push_back(f);
    }
  }
};

/** How many operands a sweep draws per operation and rounding mode. */
struct SweepSize
{
  uint32_t unary;    // random operands per unary operation
  uint32_t binary;   // random operand pairs per binary operation
  uint32_t targets;  // random operands per conversion target
  bool all_targets;  // convert into every format of the grid (else neighbours)
  uint32_t
      exhaustive;  // formats up to this IEEE width take every unary operand
  uint32_t exhaustive_binary = 0;  // ... and every pair (every triple for fma
                                   // up to two bits less)
};

// Each operation is given as two functions on raw bit patterns, one through the template entry
// points and one through the reference. The drivers unary, binary and fma choose modes and
// operands and pass each case to record, which compares the two and tallies the outcome.
template <class t>
class FpSweep
{
 public:
  using Ops = SymFpuOps<t>;
  using uf = typename Ops::uf;
  using fpt = typename t::fpt;
  using ubv = typename t::ubv;
  using sbv = typename t::sbv;

  // The seed fixes the operand sequence, so the same format, seed, sizes and grid repeat the same
  // cases.
  FpSweep(const Fmt& f, uint64_t seed, const SweepSize& size)
      : d_fmt(f), d_rng(seed), d_size(size)
  {
  }

  /** Runs every operation; the tallies are keyed by operation name. */
  std::map<std::string, Tally> run(const std::vector<Fmt>& grid)
  {
    // The final flag tells the driver whether the operation rounds; without it a single mode is
    // run. The expected value is canonical(a) because a NaN comes back as the one pattern of
    // nan_bits, not with its own payload.
    unary(
        "unpack/pack", [&](Rm, uint64_t a) { return pack(unpack(a)); },
        [&](Rm, uint64_t a) { return canonical(a); }, false);
    unary(
        "fp.neg",
        [&](Rm, uint64_t a) {
          return pack(symfpu::negate<t>(fmt(), unpack(a)));
        },
        [&](Rm, uint64_t a) { return ref_neg(d_fmt, a); }, false);
    unary(
        "fp.sqrt",
        [&](Rm r, uint64_t a) {
          return pack(Ops::sqrt(fmt(), rm(r), unpack(a)));
        },
        [&](Rm r, uint64_t a) { return ref_sqrt(d_fmt, r, a); }, true);
    unary(
        "fp.roundToIntegral",
        [&](Rm r, uint64_t a) {
          return pack(Ops::round_to_integral(fmt(), rm(r), unpack(a)));
        },
        [&](Rm r, uint64_t a) { return ref_rti(d_fmt, r, a); }, true);
    unary(
        "classify", [&](Rm, uint64_t a) { return classify(unpack(a)); },
        [&](Rm, uint64_t a) { return ref_classify(a); }, false);
    binary(
        "fp.add",
        [&](Rm r, uint64_t a, uint64_t b) {
          return pack(Ops::add(fmt(), rm(r), unpack(a), unpack(b), true));
        },
        [&](Rm r, uint64_t a, uint64_t b) { return ref_add(d_fmt, r, a, b); },
        true);
    // Subtraction goes through the same entry point as addition with the last argument false. The
    // reference adds the negated second operand instead.
    binary(
        "fp.sub",
        [&](Rm r, uint64_t a, uint64_t b) {
          return pack(Ops::add(fmt(), rm(r), unpack(a), unpack(b), false));
        },
        [&](Rm r, uint64_t a, uint64_t b) {
          return ref_add(d_fmt, r, a, ref_neg(d_fmt, b));
        },
        true);
    binary(
        "fp.mul",
        [&](Rm r, uint64_t a, uint64_t b) {
          return pack(Ops::multiply(fmt(), rm(r), unpack(a), unpack(b)));
        },
        [&](Rm r, uint64_t a, uint64_t b) { return ref_mul(d_fmt, r, a, b); },
        true);
    binary(
        "fp.div",
        [&](Rm r, uint64_t a, uint64_t b) {
          return pack(Ops::divide(fmt(), rm(r), unpack(a), unpack(b)));
        },
        [&](Rm r, uint64_t a, uint64_t b) { return ref_div(d_fmt, r, a, b); },
        true);
    binary(
        "fp.rem",
        [&](Rm, uint64_t a, uint64_t b) {
          return pack(Ops::remainder(fmt(), unpack(a), unpack(b)));
        },
        [&](Rm, uint64_t a, uint64_t b) { return ref_rem(d_fmt, a, b); },
        false);
    binary(
        "fp.leq/lt",
        [&](Rm, uint64_t a, uint64_t b) {
          uf x(unpack(a)), y(unpack(b));
          // Packs both comparisons into one number, so one case checks them together: 3 for less,
          // 2 for equal, 0 for greater or unordered.
          return uint64_t{symfpu::ordering<t>(fmt(), x, y, true)} * 2
                 + uint64_t{symfpu::ordering<t>(fmt(), x, y, false)};
        },
        [&](Rm, uint64_t a, uint64_t b) {
          return uint64_t{ref_lt(d_fmt, a, b, true)} * 2
                 + uint64_t{ref_lt(d_fmt, a, b, false)};
        },
        false);
    fma();
    to_fp(grid);
    int_conversions();
    // The tallies are not cleared between runs, so a second call on the same object adds to the
    // first.
    return d_tallies;
  }

 private:
  using Eval1 = std::function<uint64_t(Rm, uint64_t)>;
  using Eval2 = std::function<uint64_t(Rm, uint64_t, uint64_t)>;

  fpt fmt() const { return fpt(d_fmt.e, d_fmt.s); }
  static typename t::rm rm(Rm r)
  {
    // Relies on the mode type of t having the same numbering as Rm.
    return static_cast<typename t::rm>(static_cast<int>(r));
  }

  uf unpack(uint64_t bits) const
  {
    return Ops::unpack(fmt(), ubv(BitVector::from_ui(d_fmt.width(), bits)));
  }

  /** The IEEE bits of a result, which must be a well-formed value. */
  uint64_t pack(const uf& x) const
  {
    fpt f(fmt());
    // The widths are compared first, so valid and the packing see only a value whose fields have
    // the proper size. The exception leaves the evaluation of this one case, and the sweep goes
    // on.
    if (x.getExponent().getWidth() != uf::exponentWidth(f)
        || x.getSignificand().getWidth() != uf::significandWidth(f)
        || !x.valid(f))
    {
      throw Error("result is not a well-formed value of its format");
    }
    return Ops::pack(f, x).getBv().to_uint64();
  }

  uint64_t canonical(uint64_t a) const
  {
    return decode(d_fmt, a).cls == Val::NAN_ ? nan_bits(d_fmt) : a;
  }

  uint64_t classify(const uf& x) const
  {
    fpt f(fmt());
    // Gives each predicate its own bit, in the same positions as ref_classify; a change in one
    // must be made in the other. The value -0 sets bits 2 and 5, hence 0x24.
    return uint64_t{symfpu::isNormal<t>(f, x)}
           | uint64_t{symfpu::isSubnormal<t>(f, x)} << 1
           | uint64_t{symfpu::isZero<t>(f, x)} << 2
           | uint64_t{symfpu::isInfinite<t>(f, x)} << 3
           | uint64_t{symfpu::isNaN<t>(f, x)} << 4
           | uint64_t{symfpu::isNegative<t>(f, x)} << 5
           | uint64_t{symfpu::isPositive<t>(f, x)} << 6;
  }

  uint64_t ref_classify(uint64_t a) const
  {
    Val v = decode(d_fmt, a);
    return uint64_t{ref_is_normal(d_fmt, a)}
           | uint64_t{ref_is_subnormal(d_fmt, a)} << 1
           | uint64_t{v.cls == Val::ZERO} << 2
           | uint64_t{v.cls == Val::INF} << 3
           | uint64_t{v.cls == Val::NAN_} << 4
           | uint64_t{v.cls != Val::NAN_ && v.neg} << 5
           | uint64_t{v.cls != Val::NAN_ && !v.neg} << 6;
  }

  /** A random operand, often one of the values at the edges of the format. */
  uint64_t operand(const Fmt& f)
  {
    uint64_t trail = (uint64_t{1} << (f.s - 1)) - 1;
    // The bias in the exponent field with no trailing bits is the pattern of 1.0.
    uint64_t one = static_cast<uint64_t>(f.bias()) << (f.s - 1);
    // In order: zero, the least and the largest subnormal, the least normal, the largest finite
    // value, infinity, NaN, then 1, 1.5, 3 and the value just below 1.
    uint64_t edges[] = {
        0,
        1,
        trail,
        trail + 1,
        max_bits(f, false),
        inf_bits(f, false),
        nan_bits(f),
        one,
        one | (uint64_t{1} << (f.s - 2)),
        one + (uint64_t{1} << (f.s - 1)) + (uint64_t{1} << (f.s - 2)),
        one - 1};
    uint64_t sign = (d_rng() & 1) ? uint64_t{1} << (f.width() - 1) : 0;
    // About a third of the draws come from the edge list, since uniform patterns would seldom hit
    // these values in the wider formats.
    if (d_rng() % 3 == 0)
      return (edges[d_rng() % std::size(edges)] | sign) & f.mask();
    return d_rng() & f.mask();
  }

  void record(const std::string& op, const std::function<uint64_t()>& eval,
              uint64_t expected, const std::function<std::string()>& describe)
  {
    // Looking up the name creates the entry on first use, before the evaluation, so an operation
    // that is always refused still appears in the result.
    Tally& tally = d_tallies[op];
    try
    {
      uint64_t got = eval();
      if (got == expected)
      {
        ++tally.right;
        return;
      }
      ++tally.wrong;
      // The description is passed as a function and built only for a case that is reported, which
      // spares the string work for the others.
      if (tally.failures.size() < 8)
      {
        tally.failures.push_back(describe() + ": got " + hex(got)
                                 + ", expected " + hex(expected));
      }
    }
    catch (const Unsupported&)
    {
      // Handlers are tried in order, so a refusal ends here and does not reach the general handler
      // below.
      ++tally.refused;
    }
    catch (const std::exception& e)
    {
      // Any other standard exception, including the one thrown by pack, counts as ill-sorted, and
      // its message is kept.
      ++tally.ill_sorted;
      if (tally.failures.size() < 8)
        tally.failures.push_back(describe() + ": " + e.what());
    }
  }

  std::string name(const std::string& op, Rm r,
                   std::initializer_list<uint64_t> args) const
  {
    std::string s = op + " (" + std::to_string(d_fmt.e) + ","
                    + std::to_string(d_fmt.s) + ") " + rm_name(r);
    // The operands are printed in hex, so a reported case can be replayed from its message.
    for (uint64_t a : args) s.append(" ").append(hex(a));
    return s;
  }

  void unary(const std::string& op, const Eval1& eval, const Eval1& ref,
             bool rounds)
  {
    std::vector<uint64_t> operands;
    if (d_fmt.width() <= d_size.exhaustive)
    {
      // The loop ends only when a exceeds the mask, so the exhaustive limit must stay below 64
      // bits, and in practice far lower since every pattern is stored.
      for (uint64_t a = 0; a <= d_fmt.mask(); ++a) operands.push_back(a);
    }
    else
    {
      for (uint32_t i = 0; i < d_size.unary; ++i)
        operands.push_back(operand(d_fmt));
    }
    // The operands are chosen once, so all modes see the same ones. An operation that does not
    // round runs under RNE alone, which then serves only as a label.
    for (Rm r :
         rounds ? std::vector<Rm>(std::begin(s_all_rms), std::end(s_all_rms))
                : std::vector<Rm>{Rm::RNE})
    {
      for (uint64_t a : operands)
      {
        // The reference is evaluated before record is entered, so an exception from it is not
        // tallied but leaves the sweep. The lambdas may capture by reference because record calls
        // them before it returns.
        record(
            op, [&] { return eval(r, a); }, ref(r, a),
            [&] { return name(op, r, {a}); });
      }
    }
  }

  /** Operand tuples of the given arity: every one in the smallest formats. */
  std::vector<std::vector<uint64_t>> tuples(uint32_t arity)
  {
    std::vector<std::vector<uint64_t>> result;
    uint32_t bits = d_fmt.width() * arity;
    // Pairs are exhaustive up to the given width, triples up to two bits less. The cap on bits
    // holds the list below 2^20 entries: triples of width 6 take 18 bits and are allowed, those of
    // width 7 take 21 and are drawn at random.
    if (d_fmt.width() + 2 * (arity - 2) <= d_size.exhaustive_binary
        && bits < 20)
    {
      for (uint64_t code = 0; code < (uint64_t{1} << bits); ++code)
      {
        std::vector<uint64_t> tuple;
        for (uint32_t i = 0; i < arity; ++i)
          tuple.push_back((code >> (i * d_fmt.width())) & d_fmt.mask());
        result.push_back(tuple);
      }
      return result;
    }
    for (uint32_t i = 0; i < d_size.binary; ++i)
    {
      std::vector<uint64_t> tuple;
      for (uint32_t j = 0; j < arity; ++j) tuple.push_back(operand(d_fmt));
      // For one triple in four the addend is the negated rounded product. The sum is exactly zero
      // when the product is representable, and otherwise just its rounding error, which shows
      // whether the operation rounds only once.
      if (arity == 3 && i % 4 == 0)
      {
        // Cancelling addends exercise the exact zero and the sign rules.
        tuple[2] = (ref_mul(d_fmt, Rm::RNE, tuple[0], tuple[1])
                    ^ (uint64_t{1} << (d_fmt.width() - 1)))
                   & d_fmt.mask();
      }
      result.push_back(tuple);
    }
    return result;
  }

  void binary(const std::string& op, const Eval2& eval, const Eval2& ref,
              bool rounds)
  {
    for (Rm r :
         rounds ? std::vector<Rm>(std::begin(s_all_rms), std::end(s_all_rms))
                : std::vector<Rm>{Rm::RNE})
    {
      // The tuples are made anew for each mode, so random pairs differ between modes, unlike the
      // operands in unary.
      for (const auto& ab : tuples(2))
      {
        uint64_t a = ab[0], b = ab[1];
        record(
            op, [&] { return eval(r, a, b); }, ref(r, a, b),
            [&] {
              return name(op, r, {a, b});
            });
      }
    }
  }

  void fma()
  {
    for (Rm r : s_all_rms)
    {
      // A loop of its own, because Eval2 carries only two operands.
      for (const auto& abc : tuples(3))
      {
        uint64_t a = abc[0], b = abc[1], c = abc[2];
        record(
            "fp.fma",
            [&] {
              return pack(
                  Ops::fma(fmt(), rm(r), unpack(a), unpack(b), unpack(c)));
            },
            ref_fma(d_fmt, r, a, b, c),
            [&] {
              return name("fp.fma", r, {a, b, c});
            });
      }
    }
  }

  void to_fp(const std::vector<Fmt>& grid)
  {
    for (const Fmt& to : grid)
    {
      // Neighbours differ by at most 1 in e and 2 in s: from (3, 5) these are e from 2 to 4 and s
      // from 3 to 7. The offsets are added on both sides because unsigned subtraction could wrap
      // below zero.
      bool near = to.e + 1 >= d_fmt.e && to.e <= d_fmt.e + 1
                  && to.s + 2 >= d_fmt.s && to.s <= d_fmt.s + 2;
      if (!d_size.all_targets && !near) continue;
      for (Rm r : s_all_rms)
      {
        for (uint32_t i = 0; i < d_size.targets; ++i)
        {
          uint64_t a = operand(d_fmt);
          std::string op = "to_fp";
          record(
              op,
              [&] {
                fpt tf(to.e, to.s);
                uf x(Ops::convert_float_to_float(fmt(), tf, rm(r), unpack(a)));
                // The member pack checks against the format of the sweep, so the result is checked
                // and packed here against the target format.
                if (!x.valid(tf)) throw Error("ill-formed result");
                return Ops::pack(tf, x).getBv().to_uint64();
              },
              ref_fp_to_fp(d_fmt, to, r, a),
              [&] {
                return name(op, r, {a}) + " to (" + std::to_string(to.e) + ","
                       + std::to_string(to.s) + ")";
              });
        }
      }
    }
  }

  std::vector<uint32_t> int_widths() const
  {
    std::vector<uint32_t> widths;
    // The full sweep takes each width up to s + 4. Otherwise only 1 to 3 and the widths around the
    // significand are used, where integers stop being exact: for s = 11 these are 1, 2, 3, 10, 11,
    // 12 and 13.
    uint32_t top = d_size.all_targets ? d_fmt.s + 4 : 3;
    for (uint32_t w = 1; w <= top; ++w) widths.push_back(w);
    if (!d_size.all_targets)
    {
      for (uint32_t w : {d_fmt.s - 1, d_fmt.s, d_fmt.s + 1, d_fmt.s + 2})
      {
        // Skips widths already listed: for s = 2 the candidates are 1 to 4 and only 4 is added.
        if (w > top) widths.push_back(w);
      }
    }
    return widths;
  }

  void int_conversions()
  {
    for (uint32_t w : int_widths())
    {
      uint64_t wmask = w == 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1;
      for (Rm r : s_all_rms)
      {
        for (uint32_t i = 0; i < d_size.targets; ++i)
        {
          uint64_t x = d_rng() & wmask;
          // Every third draw is replaced by all ones, which is the largest unsigned value or -1,
          // or by the largest signed value.
          if (i % 3 == 0) x = (d_rng() & 1) ? wmask : (wmask >> 1);
          // The same pattern is converted under both readings, so a set top bit is tested as a
          // large number and as a negative one.
          for (bool is_signed : {false, true})
          {
            std::string op = is_signed ? "to_fp (signed)" : "to_fp_unsigned";
            record(
                op,
                [&] {
                  BitVector bv(BitVector::from_ui(w, x));
                  uf res(
                      is_signed
                          ? Ops::convert_sbv_to_float(fmt(), rm(r), sbv(bv))
                          : Ops::convert_ubv_to_float(fmt(), rm(r), ubv(bv)));
                  return pack(res);
                },
                ref_int_to_fp(d_fmt, r, x, w, is_signed),
                [&] {
                  return name(op, r, {x}) + " from width " + std::to_string(w);
                });
          }
          uint64_t a = operand(d_fmt);
          // A random pattern stands in for the result of an undefined conversion, so the test sees
          // whether that argument is really returned for NaN, infinities and values out of range.
          uint64_t undef = d_rng() & wmask;
          for (bool is_signed : {false, true})
          {
            std::string op = is_signed ? "fp.to_sbv" : "fp.to_ubv";
            // Preset to the undefined result; ref_fp_to_int overwrites it only when the conversion
            // is defined, which is why its return value is not needed.
            uint64_t expected = undef;
            ref_fp_to_int(d_fmt, r, a, w, is_signed, expected);
            record(
                op,
                [&] {
                  BitVector u(BitVector::from_ui(w, undef));
                  uf x(unpack(a));
                  BitVector res = is_signed ? Ops::convert_float_to_sbv(
                                                  fmt(), rm(r), x, w, sbv(u))
                                                  .getBv()
                                            : Ops::convert_float_to_ubv(
                                                  fmt(), rm(r), x, w, ubv(u))
                                                  .getBv();
                  // Checked before the comparison, since the integer alone would not show a result
                  // of another width.
                  if (res.size() != w) throw Error("result of the wrong width");
                  return res.to_uint64();
                },
                expected,
                [&] {
                  return name(op, r, {a}) + " to width " + std::to_string(w);
                });
          }
        }
      }
    }
  }

  Fmt d_fmt;
  // Shared by all operations, so adding, removing or reordering one changes the operands of those
  // that follow.
  std::mt19937_64 d_rng;
  SweepSize d_size;
  std::map<std::string, Tally> d_tallies;
};

/** The formats of the sweep: exponent 2 to 5, significand 2 to 14. */
inline std::vector<Fmt>
sweep_grid()
{
  // Four exponent widths times thirteen significand widths give 52 formats, from 4 to 19 bits
  // wide.
  std::vector<Fmt> grid;
  for (uint32_t e = 2; e <= 5; ++e)
  {
    for (uint32_t s = 2; s <= 14; ++s) grid.push_back(Fmt{e, s});
  }
  return grid;
}

}  // namespace vorx::fp::test
