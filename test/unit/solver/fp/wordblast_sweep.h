// Compares the word-blasted translation of every floating-point operator
// with the values it must compute. One translation per operator, format and
// conversion target, over fresh leaves, is bit-blasted once and simulated on
// the components of many operand values at once; a few operand tuples are
// also translated as values and rewritten, which must give the value. The
// references are FloatingPoint, the exact integer conversions of
// fp/fp_reference.h, and for fp.min / fp.max a minimum built on comparison.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "../../fp/fp_reference.h"
#include "../../fp/fp_sweep.h"
#include "aig_simulator.h"
#include "bv/bitvector.h"
#include "env/env.h"
#include "fp/floating_point.h"
#include "fp/symfpu_nm.h"
#include "fp/symfpu_traits.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/bv/aig_term_bitblaster.h"
#include "solver/fp/word_blaster.h"
#include "solver/solver_engine.h"
#include "solver/solving_context.h"
#include "term_walk.h"

namespace vorx::fp::test {

/** How much of each operator a sweep tries. */
struct WordBlastPlan
{
  /** Operand tuples up to this many are all tried; beyond, a sample. */
  uint64_t exhaustive_tuples;
  /** Random and special operand tuples per translation otherwise. */
  uint32_t samples;
  /** Tuples per translation also checked as rewritten value translations. */
  uint32_t value_samples;
  /** Conversion targets: formats, and integer widths. */
  std::vector<Fmt> targets;
  // Each width serves both ways, as the source of a conversion to floating point and as the result
  // of a conversion to an integer, signed and unsigned.
  std::vector<uint32_t> widths;
  /** Operators to leave out (by name), e.g. the slowest in wide formats. */
  std::vector<std::string> skip = {};
};

/** The integer widths of the conversions of a format: 1, 2, s - 1, s, s +
 * 1, 64. */
inline std::vector<uint32_t>
conversion_widths(const Fmt& f)
{
  // Small formats give the same width twice: s = 2 lists 1, 2, 1, 2, 3, 64 and ends as 1, 2, 3,
  // 64. Sorting has to come first because unique drops only neighbours. The format needs s of at
  // least 2, or s - 1 would be a width of zero.
  std::vector<uint32_t> widths{1, 2, f.s - 1, f.s, f.s + 1, 64};
  std::sort(widths.begin(), widths.end());
  widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
  return widths;
}

// Run goes through the operators, and each goes through check: translate builds the term over
// fresh leaves and turns it into an AIG, tuples picks the operands, set_lane places their
// components on the AIG inputs, and the outputs are compared with what the operator's reference
// allows. Then check_values repeats a few tuples with the operands as values. Every outcome lands
// in the tallies. All random choices come from one generator, so the order of the calls is part of
// what a seed determines.
class WordBlastSweep
{
 public:
  /** What a sweep measured of one translation (for the benchmark). */
  struct Size
  {
    uint64_t nodes = 0;  // nodes of the translation as built
    uint64_t gates = 0;  // and-gates of its rewritten, bit-blasted form
    double seconds = 0;  // time to translate
  };

  // The generator runs on from one run to the next, so a format's sample depends on the seed and
  // on the runs before it in the same object.
  WordBlastSweep(uint64_t seed) : d_rng(seed) {}

  /** Runs every operator of format f; tallies keyed by operator name. */
  std::map<std::string, Tally> run(const Fmt& f, const WordBlastPlan& plan)
  {
    // The format and plan are kept as members because the helpers read them; results of an earlier
    // run are dropped.
    d_fmt = f;
    d_plan = plan;
    d_tallies.clear();
    d_sizes.clear();
    // Translations are kept for the word blaster's life: one per format
    // keeps the memory of a sweep bounded.
    d_session = std::make_unique<Session>(d_nm, d_options);
    // The flag says whether the operator takes a rounding mode as its first operand. Where it is
    // false, the reference is handed RNE and ignores it.
    unary_fp("fp.abs", Kind::FP_ABS, false,
             [](Rm, const FloatingPoint& x) { return x.fpabs(); });
    unary_fp("fp.neg", Kind::FP_NEG, false,
             [](Rm, const FloatingPoint& x) { return x.fpneg(); });
    unary_fp("fp.sqrt", Kind::FP_SQRT, true,
             [](Rm r, const FloatingPoint& x) { return x.fpsqrt(rm(r)); });
    unary_fp("fp.roundToIntegral", Kind::FP_RTI, true,
             [](Rm r, const FloatingPoint& x) { return x.fprti(rm(r)); });
    binary_fp("fp.add", Kind::FP_ADD, true,
              [](Rm r, const FloatingPoint& x, const FloatingPoint& y) {
                return x.fpadd(rm(r), y);
              });
    binary_fp("fp.mul", Kind::FP_MUL, true,
              [](Rm r, const FloatingPoint& x, const FloatingPoint& y) {
                return x.fpmul(rm(r), y);
              });
    binary_fp("fp.div", Kind::FP_DIV, true,
              [](Rm r, const FloatingPoint& x, const FloatingPoint& y) {
                return x.fpdiv(rm(r), y);
              });
    binary_fp("fp.rem", Kind::FP_REM, false,
              [](Rm, const FloatingPoint& x, const FloatingPoint& y) {
                return x.fprem(y);
              });
    fma();
    predicates();
    min_max();
    if_then_else();
    conversions();
    return d_tallies;
  }

  /** The sizes of the translations made by the last run, by name. */
  const std::map<std::string, Size>& sizes() const { return d_sizes; }

  NodeManager& nm() { return d_nm; }

 private:
  using Kind = node::Kind;

  /** The kinds of leaves a translation is made over. */
  enum class LeafKind
  {
    RM,
    FP,
    BV,
    BOOL
  };
  struct Leaf
  {
    // Must agree with the type. The choice and width of operands go by the kind, while placing
    // them on the inputs and turning them into values go by the type.
    LeafKind kind;
    Type type;
  };
  /** One operand per leaf: an rm code, IEEE bits, or a bit-vector. */
  using Tuple = std::vector<BitVector>;
  /** The allowed results of a tuple (more than one where SMT-LIB leaves
   * the choice open), given the values of the free applications. */
  using Expect = std::function<std::vector<BitVector>(
      const Tuple&, const std::vector<BitVector>&)>;

  // Converts by number, so both enumerations must number the modes alike. The 3-bit operand codes
  // 0 to 4 rest on the same numbering.
  static RoundingMode rm(Rm r)
  {
    return static_cast<RoundingMode>(static_cast<int>(r));
  }

  /* --- the translation ------------------------------------------------- */

  struct Translation
  {
    std::vector<Node> leaves;
    // Kept unrewritten, so that check_values can put values in place of the leaves and translate
    // it again.
    Node term;
    Node bits;  // the rewritten translation
    // Owns the bits that the pointers in inputs refer to. Being held by pointer, it stays where it
    // is when the Translation is moved, and it is destroyed after the simulator.
    std::unique_ptr<bv::AigTermBitblaster> blaster;
    std::unique_ptr<AigSimulator> sim;
    // Per leaf, the AIG inputs of its parts (components or bits) in order.
    std::vector<std::vector<const bv::AigTermBitblaster::Bits*>> inputs;
    // In the order of the walk; the random values drawn for a lane follow the same order.
    std::vector<Node> applies;
  };

  Node mk_leaf(const Leaf& leaf) { return d_nm.mk_const(leaf.type); }

  /** Every node of the translation must be well sorted. */
  void check_sorts(const std::string& op, const Node& root)
  {
    std::vector<Node> nodes = nodes_below(root);
    for (const Node& cur : nodes)
    {
      // Leaves have no operator to check, and applications are passed over.
      if (cur.num_children() == 0 || cur.kind() == Kind::APPLY) continue;
      std::vector<Node> children(cur.begin(), cur.end());
      std::vector<uint64_t> indices = cur.indices();
      auto [ok, msg] = d_nm.check_type(cur.kind(), children, indices);
      if (!ok)
      {
        // One ill-sorted node counts as one wrong result and ends the check, but the translation
        // is still simulated afterwards.
        fail(op, "ill-sorted node in the translation: " + msg);
        return;
      }
    }
    // Reached only when no node was rejected, so a failed check leaves the count as it was.
    d_sizes[op].nodes = nodes.size();
  }

  Translation translate(
      const std::string& op, const std::vector<Leaf>& leaves,
      const std::function<Node(const std::vector<Node>&)>& build)
  {
    // The order matters: sorts are checked on the translation as built, before rewriting can
    // remove a bad node, and the inputs are looked up after bit-blasting, when their bits exist.
    Translation t;
    for (const Leaf& leaf : leaves) t.leaves.push_back(mk_leaf(leaf));
    t.term = build(t.leaves);
    // The clock covers the word blaster alone, not the building of the term, the rewriting or the
    // bit-blasting. Where several translations share an operator name, as the conversions do, the
    // sizes of the last one stay.
    auto start = std::chrono::steady_clock::now();
    Node raw = word_blast(t.term);
    d_sizes[op].seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    check_sorts(op, raw);
    t.bits = rewrite(raw);
    t.blaster = std::make_unique<bv::AigTermBitblaster>();
    t.blaster->bitblast(t.bits);
    // The constants below the rewritten translation, by symbol.
    std::unordered_map<std::string, Node> by_symbol;
    // The rewritten form is walked, not the raw one, since only what is left in it has been
    // bit-blasted. Applications count as free inputs from here on.
    for (const Node& cur : nodes_below(t.bits))
    {
      if (cur.kind() == Kind::APPLY) t.applies.push_back(cur);
      if (cur.is_const() && cur.symbol())
        by_symbol.emplace(cur.symbol()->get(), cur);
    }
    auto bits_of =
        [&](const std::string& symbol) -> const bv::AigTermBitblaster::Bits* {
      auto it = by_symbol.find(symbol);
      if (it == by_symbol.end())
        return nullptr;  // rewritten away: no influence
      return &t.blaster->bits(it->second);
    };
    // Finds the inputs by name: the word blaster puts the id of a leaf into the symbols of its
    // components, so the id and the tag lead to the right constant.
    for (const Node& leaf : t.leaves)
    {
      std::vector<const bv::AigTermBitblaster::Bits*> parts;
      std::string id = std::to_string(leaf.id());
      if (leaf.type().is_fp())
      {
        // set_lane relies on this order: parts 0 to 5 are nan, inf, zero, sign, exp and sig.
        for (const char* tag : {"nan", "inf", "zero", "sign", "exp", "sig"})
        {
          parts.push_back(bits_of("_fp_var_" + id + tag + "_component_"));
        }
      }
      else if (leaf.type().is_rm())
      {
        parts.push_back(bits_of("_rm_var_" + id + "_"));
      }
      else
      {
        // Bit-vector and Boolean leaves stand in the translation as themselves, so their own bits
        // are the inputs. No bits means the leaf was rewritten away, marked by a null pointer as
        // for the named constants.
        const auto& bits = t.blaster->bits(leaf);
        parts.push_back(bits.empty() ? nullptr : &bits);
      }
      t.inputs.push_back(parts);
    }
    std::vector<const bv::AigTermBitblaster::Bits*> outputs{
        &t.blaster->bits(t.bits)};
    t.sim = std::make_unique<AigSimulator>(outputs);
    d_sizes[op].gates = t.sim->num_gates();
    return t;
  }

  /* --- operands ---------------------------------------------------------- */

  BitVector random_bits(uint32_t width)
  {
    // Draws one 64-bit word for each 64 bits begun and puts later words in front. A width of 100
    // takes the low 64 bits from the first draw and the top 36 from the second. For narrow widths
    // the surplus bits of the draw are cut off.
    BitVector res = BitVector::from_ui(std::min(width, 64u), d_rng());
    for (uint32_t w = 64; w < width; w += 64)
    {
      res = BitVector::from_ui(std::min(width - w, 64u), d_rng()).bvconcat(res);
    }
    return res;
  }

  /** IEEE bits of a format: often a value at an edge of the format. */
  BitVector fp_operand(const Type& type)
  {
    uint32_t e = type.fp_exp_size(), s = type.fp_sig_size();
    // Two operands in three are plain random bits, which in a wide format would hardly ever hit
    // zero, infinity or the border of the subnormals; the third is taken from the table.
    if (d_rng() % 3 != 0) return random_bits(e + s);
    BitVector sign = BitVector::from_ui(1, d_rng() & 1);
    BitVector ones = BitVector::mk_ones(e), zeros = BitVector::mk_zero(e);
    // The exponent field of 1.0: a zero followed by ones, 01111 for e = 5.
    BitVector bias = BitVector::mk_ones(e - 1).bvzext(1);
    BitVector t0 = BitVector::mk_zero(s - 1), t1 = BitVector::mk_one(s - 1);
    BitVector tmax = BitVector::mk_ones(s - 1),
              thalf = BitVector::mk_min_signed(s - 1);
    // Exponent and fraction fields. In order: zero, the smallest and largest subnormal, the
    // smallest normal, the largest finite number, infinity, two NaNs, then 1, 1.5, 3, the number
    // just below 1 and the one just above it. With s = 2 the fraction is a single bit and several
    // rows coincide.
    const BitVector fields[][2] = {{zeros, t0},
                                   {zeros, t1},
                                   {zeros, tmax},
                                   {zeros.bvinc(), t0},
                                   {ones.bvdec(), tmax},
                                   {ones, t0},
                                   {ones, thalf},
                                   {ones, t1},
                                   {bias, t0},
                                   {bias, thalf},
                                   {bias.bvinc(), thalf},
                                   {bias.bvdec(), tmax},
                                   {bias, t1}};
    const auto& pick = fields[d_rng() % std::size(fields)];
    return sign.bvconcat(pick[0]).bvconcat(pick[1]);
  }

  BitVector operand(const Leaf& leaf)
  {
    switch (leaf.kind)
    {
      // Only the codes 0 to 4 are drawn, since the other three 3-bit patterns stand for no
      // rounding mode.
      case LeafKind::RM: return BitVector::from_ui(3, d_rng() % 5);
      case LeafKind::FP: return fp_operand(leaf.type);
      case LeafKind::BOOL: return BitVector::from_ui(1, d_rng() & 1);
      case LeafKind::BV: {
        uint32_t w = leaf.type.bv_size();
        // Extremes and numbers near a power of two round and overflow.
        switch (d_rng() % 4)
        {
          case 0:
            // All ones is the largest unsigned number and -1 when signed; the other choice is the
            // largest signed number.
            return d_rng() & 1 ? BitVector::mk_ones(w)
                               : BitVector::mk_max_signed(w);
          case 1:
            // Gives 2^k - 1 for a random k below w, from 0 for k = 0 up to 2^(w-1) - 1. When it
            // has more bits than the significand holds, rounding carries it up to the next power
            // of two.
            return BitVector::mk_one(w)
                .bvshl(BitVector::from_ui(w, d_rng() % w))
                .bvdec();
          default: return random_bits(w);
        }
      }
    }
    return BitVector();
  }

  // The width of the operand in a tuple, which for a rounding mode is 3 bits although only five
  // codes are used.
  static uint32_t width(const Leaf& leaf)
  {
    switch (leaf.kind)
    {
      case LeafKind::RM: return 3;
      case LeafKind::BOOL: return 1;
      case LeafKind::FP: return leaf.type.fp_ieee_bv_size();
      case LeafKind::BV: return leaf.type.bv_size();
    }
    return 0;
  }

  /** The number of operands of a leaf; 0 for too many to count. */
  static uint64_t domain(const Leaf& leaf)
  {
    // Five, not eight, so that counting through the domain yields valid codes only.
    if (leaf.kind == LeafKind::RM) return 5;
    uint32_t w = width(leaf);
    // Widths above 32 are reported as uncountable, which also keeps the shift well inside 64 bits.
    return w > 32 ? 0 : uint64_t{1} << w;
  }

  /** Every tuple when there are few enough, else a sample. */
  std::vector<Tuple> tuples(const std::vector<Leaf>& leaves)
  {
    // The product stops at one above the limit, so it cannot overflow. With a limit of 1300, an
    // addition in (2, 2) has 5 * 16 * 16 = 1280 tuples and all are tried, while (2, 3) has 5 * 32
    // * 32 = 5120 and is sampled. A limit of 0 always samples.
    uint64_t total = 1;
    for (const Leaf& leaf : leaves)
    {
      uint64_t d = domain(leaf);
      total = d == 0 || d > d_plan.exhaustive_tuples
                      || total > d_plan.exhaustive_tuples
                  ? d_plan.exhaustive_tuples + 1
                  : total * d;
    }
    std::vector<Tuple> res;
    if (total <= d_plan.exhaustive_tuples)
    {
      for (uint64_t code = 0; code < total; ++code)
      {
        Tuple t;
        uint64_t c = code;
        for (const Leaf& leaf : leaves)
        {
          // Reads the code as a number with one digit per leaf, the first leaf changing fastest.
          // For a rounding mode and a 4-bit float, code 7 gives mode 7 % 5 = 2, and the remaining
          // 1 gives the bits 0001.
          uint64_t d = domain(leaf);
          t.push_back(BitVector::from_ui(width(leaf), c % d));
          c /= d;
        }
        res.push_back(std::move(t));
      }
      return res;
    }
    // Tuples are drawn independently, so one may come up twice.
    for (uint32_t i = 0; i < d_plan.samples; ++i)
    {
      Tuple t;
      for (const Leaf& leaf : leaves) t.push_back(operand(leaf));
      res.push_back(std::move(t));
    }
    return res;
  }

  /* --- evaluation -------------------------------------------------------- */

  FloatingPoint value_of(const Node& leaf, const BitVector& bits)
  {
    return FloatingPoint(leaf.type(), bits);
  }

  /** Sets lane `lane` of the bits to the value. */
  static void put_lane(
      const bv::AigTermBitblaster::Bits* bits, const BitVector& value,
      size_t lane,
      std::vector<std::pair<const bitblast::AigNode*, uint64_t>>& lanes)
  {
    // The part was rewritten away, so there is no input to set.
    if (bits == nullptr) return;
    // The value must be as wide as the part. Only ones are recorded; a zero needs no entry because
    // the inputs are cleared before each batch.
    size_t n = bits->size();
    for (size_t i = 0; i < n; ++i)
    {
      // Bits are most significant first.
      if (value.bit(n - 1 - i))
        lanes.emplace_back(&(*bits)[i], uint64_t{1} << lane);
    }
  }

  /** Sets lane `lane` of the parts of a leaf to its operand's components. */
  void set_lane(
      const Node& leaf, const BitVector& op, size_t lane,
      const std::vector<const bv::AigTermBitblaster::Bits*>& parts,
      std::vector<std::pair<const bitblast::AigNode*, uint64_t>>& lanes)
  {
    auto put = [&](const bv::AigTermBitblaster::Bits* bits,
                   const BitVector& value) {
      put_lane(bits, value, lane, lanes);
    };
    // Rounding modes, bit-vectors and Booleans have a single part that takes the operand
    // unchanged.
    if (!leaf.type().is_fp())
    {
      put(parts[0], op);
      return;
    }
    // Going through a FloatingPoint gives components that belong together. The leaf's constraint
    // is a separate lemma and not part of the simulated circuit, so flags set freely could form a
    // combination that stands for no number.
    FloatingPoint value = value_of(leaf, op);
    const auto& uf = value.unpacked();
    // The same order as the tags in translate; a swap here would feed one component's value into
    // another.
    put(parts[0], BitVector::from_ui(1, uf.getNaN()));
    put(parts[1], BitVector::from_ui(1, uf.getInf()));
    put(parts[2], BitVector::from_ui(1, uf.getZero()));
    put(parts[3], BitVector::from_ui(1, uf.getSign()));
    put(parts[4], uf.getExponent().getBv());
    put(parts[5], uf.getSignificand().getBv());
  }

  void fail(const std::string& op, const std::string& what)
  {
    Tally& tally = d_tallies[op];
    // Every failure is counted, but only the first eight of an operator keep their text, so a
    // broken operator does not flood the report.
    ++tally.wrong;
    if (tally.failures.size() < 8)
      tally.failures.push_back(op + " " + fmt_name() + ": " + what);
  }

  std::string fmt_name() const
  {
    return std::string("(")
        .append(std::to_string(d_fmt.e))
        .append(",")
        .append(std::to_string(d_fmt.s))
        .append(")");
  }

  static std::string describe(const Tuple& t)
  {
    std::string s;
    for (const BitVector& bv : t) s.append(" #b").append(bv.str(2));
    return s;
  }

  /** Simulates the translation on every tuple, 64 at a time. */
  void check(const std::string& op, const std::vector<Leaf>& leaves,
             const std::function<Node(const std::vector<Node>&)>& build,
             const Expect& expect)
  {
    for (const std::string& s : d_plan.skip)
    {
      // Returns before a tally is made, so a skipped operator is absent from the results instead
      // of showing zero right answers.
      if (s == op) return;
    }
    Translation t = translate(op, leaves, build);
    std::vector<Tuple> all = tuples(leaves);
    const auto& out = t.blaster->bits(t.bits);
    // The reference stays valid while other entries are added, since a std::map does not move its
    // elements.
    Tally& tally = d_tallies[op];
    // Every AIG node carries a 64-bit word, one bit per tuple, so a single pass evaluates up to 64
    // tuples. A sample of 100 takes two passes, of 64 and 36.
    for (size_t base = 0; base < all.size(); base += 64)
    {
      size_t n = std::min<size_t>(64, all.size() - base);
      std::vector<std::pair<const bitblast::AigNode*, uint64_t>> lanes;
      std::vector<std::vector<BitVector>> frees(n);
      for (size_t lane = 0; lane < n; ++lane)
      {
        const Tuple& tuple = all[base + lane];
        for (size_t i = 0; i < t.leaves.size(); ++i)
        {
          set_lane(t.leaves[i], tuple[i], lane, t.inputs[i], lanes);
        }
        for (const Node& apply : t.applies)
        {
          // The result of an uninterpreted function may be anything, so each lane gives it a
          // random value. The same value goes to the reference through frees, which lets it tell
          // the open results from the computed ones.
          BitVector u = random_bits(apply.type().bv_size());
          frees[lane].push_back(u);
          put_lane(&t.blaster->bits(apply), u, lane, lanes);
        }
      }
      // Inputs are reset per batch: only set bits are listed.
      reset_inputs(t);
      // Setting an input replaces its whole word, so the lanes that use the same bit have to be
      // joined first: ones in lanes 0 and 3 become the mask 9.
      std::unordered_map<const bitblast::AigNode*, uint64_t> merged;
      for (const auto& [bit, mask] : lanes) merged[bit] |= mask;
      for (const auto& [bit, mask] : merged) t.sim->set(*bit, mask);
      t.sim->run();
      std::vector<uint64_t> words;
      // One word per output bit, most significant bit first; bit number lane of each word belongs
      // to that lane's tuple.
      for (const auto& bit : out) words.push_back(t.sim->value(bit));
      for (size_t lane = 0; lane < n; ++lane)
      {
        const Tuple& tuple = all[base + lane];
        std::vector<BitVector> allowed = expect(tuple, frees[lane]);
        bool ok = false;
        for (const BitVector& a : allowed)
        {
          // The widths are compared first, so a result of the wrong width fails without a bit
          // being read out of range.
          bool same = a.size() == out.size();
          for (size_t i = 0; same && i < out.size(); ++i)
          {
            // The outputs start with the most significant bit while BitVector counts from the
            // least, hence the reversed index.
            same = a.bit(out.size() - 1 - i) == (((words[i] >> lane) & 1) != 0);
          }
          ok = ok || same;
        }
        if (ok)
        {
          ++tally.right;
          continue;
        }
        std::string got;
        for (size_t i = 0; i < out.size(); ++i)
          got += ((words[i] >> lane) & 1) ? '1' : '0';
        fail(op, describe(tuple) + ": got #b" + got + ", expected #b"
                     + allowed[0].str(2));
      }
    }
    check_values(op, t, all, expect);
  }

  void reset_inputs(Translation& t)
  {
    // Has to cover whatever check may set, the parts of the leaves and the applications, or a one
    // from the last batch would leak into a lane that holds a zero now.
    for (const auto& parts : t.inputs)
    {
      for (const auto* bits : parts)
      {
        if (bits == nullptr) continue;
        for (const auto& bit : *bits) t.sim->set(bit, 0);
      }
    }
    for (const Node& apply : t.applies)
    {
      for (const auto& bit : t.blaster->bits(apply)) t.sim->set(bit, 0);
    }
  }

  /** The translation of the operator over value operands rewrites to the
   * value, once the applications standing for the results SMT-LIB leaves
   * open are given values. */
  void check_values(const std::string& op, const Translation& t,
                    const std::vector<Tuple>& all, const Expect& expect)
  {
    // The test for an empty list also guards the remainder below against a division by zero.
    for (uint32_t i = 0; i < d_plan.value_samples && !all.empty(); ++i)
    {
      // Picks from the tuples already simulated, so this is a second route to the same results:
      // here the rewriter evaluates the translation, not the AIG.
      const Tuple& tuple = all[d_rng() % all.size()];
      std::unordered_map<Node, Node> subst;
      for (size_t j = 0; j < t.leaves.size(); ++j)
      {
        const Node& leaf = t.leaves[j];
        const Type& type = leaf.type();
        // A rounding mode is made from its code, a Boolean from its single bit, and a bit-vector
        // is taken as it is.
        Node value =
            type.is_fp() ? d_nm.mk_value(value_of(leaf, tuple[j]))
            : type.is_rm()
                ? d_nm.mk_value(static_cast<RoundingMode>(tuple[j].to_uint64()))
            : type.is_bool() ? d_nm.mk_value(tuple[j].is_true())
                             : d_nm.mk_value(tuple[j]);
        subst.emplace(leaf, value);
      }
      std::unordered_map<Node, Node> cache;
      // The operands are replaced in the original term and not in the finished translation, so the
      // word blaster also has to handle value operands.
      Node raw =
          word_blast(node::utils::substitute(d_nm, t.term, subst, cache));
      std::unordered_map<Node, Node> frees;
      std::vector<BitVector> free_values;
      for (const Node& cur : nodes_below(raw))
      {
        if (cur.kind() != Kind::APPLY) continue;
        // The values are stored in the order of the walk, as in the simulation, so that the
        // reference can pick an application's value by position.
        free_values.push_back(random_bits(cur.type().bv_size()));
        frees.emplace(cur, d_nm.mk_value(free_values.back()));
      }
      // A fresh cache, because the first one holds results for the map from leaves to values and
      // this substitution uses another map.
      std::unordered_map<Node, Node> cache2;
      Node res = rewrite(node::utils::substitute(d_nm, raw, frees, cache2));
      std::vector<BitVector> allowed = expect(tuple, free_values);
      bool ok = false;
      // A result that is not a value counts as wrong, even if it is equivalent to the right one:
      // over values everything has to fold.
      for (const BitVector& a : allowed)
        ok = ok || (res.is_value() && res.value<BitVector>() == a);
      if (ok)
      {
        ++d_tallies[op].right;
        continue;
      }
      fail(op,
           "over values" + describe(tuple) + ": rewrites to "
               + res.str(2).substr(0, 200)
               + (allowed.empty() ? "" : ", expected #b" + allowed[0].str(2)));
    }
  }

  /* --- the operators ----------------------------------------------------- */

  Leaf rm_leaf() { return {LeafKind::RM, d_nm.mk_rm_type()}; }
  Leaf fp_leaf() { return fp_leaf(d_fmt); }
  Leaf fp_leaf(const Fmt& f)
  {
    return {LeafKind::FP, d_nm.mk_fp_type(f.e, f.s)};
  }
  Type fp_type() { return d_nm.mk_fp_type(d_fmt.e, d_fmt.s); }

  static Rm rm_of(const BitVector& code)
  {
    return static_cast<Rm>(code.to_uint64());
  }
  FloatingPoint fp_of(const BitVector& bits)
  {
    return FloatingPoint(fp_type(), bits);
  }
  // Predicates are compared as one bit, the form in which the word blaster returns a Boolean term.
  static BitVector truth(bool b) { return BitVector::from_ui(1, b); }

  using Unary = std::function<FloatingPoint(Rm, const FloatingPoint&)>;
  using Binary = std::function<FloatingPoint(Rm, const FloatingPoint&,
                                             const FloatingPoint&)>;

  void unary_fp(const std::string& op, Kind kind, bool rounds, const Unary& ref)
  {
    std::vector<Leaf> leaves{fp_leaf()};
    // The rounding mode goes in front because the leaves become the children of the node in this
    // order.
    if (rounds) leaves.insert(leaves.begin(), rm_leaf());
    // The lambdas may hold references to the arguments because check has finished with them when
    // it returns.
    check(
        op, leaves,
        [&](const std::vector<Node>& l) { return d_nm.mk_node(kind, l); },
        [&, rounds](const Tuple& t, const std::vector<BitVector>&) {
          Rm r = rounds ? rm_of(t[0]) : Rm::RNE;
          // The flag doubles as an index: the operand is t[1] behind a rounding mode and t[0]
          // without one.
          return std::vector<BitVector>{ref(r, fp_of(t[rounds])).as_bv()};
        });
  }

  void binary_fp(const std::string& op, Kind kind, bool rounds,
                 const Binary& ref)
  {
    std::vector<Leaf> leaves{fp_leaf(), fp_leaf()};
    if (rounds) leaves.insert(leaves.begin(), rm_leaf());
    check(
        op, leaves,
        [&](const std::vector<Node>& l) { return d_nm.mk_node(kind, l); },
        [&, rounds](const Tuple& t, const std::vector<BitVector>&) {
          Rm r = rounds ? rm_of(t[0]) : Rm::RNE;
          // Likewise, the operands are t[1] and t[2] behind a rounding mode, t[0] and t[1] without
          // one.
          return std::vector<BitVector>{
              ref(r, fp_of(t[rounds]), fp_of(t[rounds + 1])).as_bv()};
        });
  }

  void fma()
  {
    check(
        "fp.fma", {rm_leaf(), fp_leaf(), fp_leaf(), fp_leaf()},
        [&](const std::vector<Node>& l) {
          return d_nm.mk_node(Kind::FP_FMA, l);
        },
        [&](const Tuple& t, const std::vector<BitVector>&) {
          // Computes t[1] * t[2] + t[3] with a single rounding. A separate multiplication and
          // addition would round twice and could not serve as the reference.
          return std::vector<BitVector>{
              fp_of(t[1])
                  .fpfma(rm(rm_of(t[0])), fp_of(t[2]), fp_of(t[3]))
                  .as_bv()};
        });
  }

  void predicates()
  {
    using Pred1 = std::function<bool(const FloatingPoint&)>;
    const std::pair<Kind, Pred1> unary[] = {
        {Kind::FP_IS_INF, [](const FloatingPoint& x) { return x.fpisinf(); }},
        {Kind::FP_IS_NAN, [](const FloatingPoint& x) { return x.fpisnan(); }},
        {Kind::FP_IS_NEG, [](const FloatingPoint& x) { return x.fpisneg(); }},
        {Kind::FP_IS_POS, [](const FloatingPoint& x) { return x.fpispos(); }},
        {Kind::FP_IS_ZERO, [](const FloatingPoint& x) { return x.fpiszero(); }},
        {Kind::FP_IS_NORMAL,
         [](const FloatingPoint& x) { return x.fpisnormal(); }},
        {Kind::FP_IS_SUBNORMAL,
         [](const FloatingPoint& x) { return x.fpissubnormal(); }},
    };
    for (const auto& [kind, pred] : unary)
    {
      // The tally is named by the printed form of the kind, so this is also the name a plan has to
      // give to skip the predicate.
      std::stringstream name;
      name << kind;
      check(
          name.str(), {fp_leaf()},
          [&](const std::vector<Node>& l) { return d_nm.mk_node(kind, l); },
          [&](const Tuple& t, const std::vector<BitVector>&) {
            return std::vector<BitVector>{truth(pred(fp_of(t[0])))};
          });
    }
    using Pred2 =
        std::function<bool(const FloatingPoint&, const FloatingPoint&)>;
    const std::tuple<const char*, Kind, Pred2> binary[] = {
        {"fp.leq", Kind::FP_LEQ,
         [](const FloatingPoint& x, const FloatingPoint& y) {
           return x.fple(y);
         }},
        {"fp.lt", Kind::FP_LT,
         [](const FloatingPoint& x, const FloatingPoint& y) {
           return x.fplt(y);
         }},
        {"= (fp)", Kind::EQUAL,
         [](const FloatingPoint& x, const FloatingPoint& y) {
           return x.fpeq(y);
         }},
    };
    for (const auto& [name, kind, pred] : binary)
    {
      check(
          name, {fp_leaf(), fp_leaf()},
          [&](const std::vector<Node>& l) { return d_nm.mk_node(kind, l); },
          [&](const Tuple& t, const std::vector<BitVector>&) {
            return std::vector<BitVector>{
                truth(pred(fp_of(t[0]), fp_of(t[1])))};
          });
    }
    // Does not depend on the format. There are 5 * 5 = 25 pairs, so all of them are tried unless
    // the plan's limit is lower.
    check(
        "= (rm)", {rm_leaf(), rm_leaf()},
        [&](const std::vector<Node>& l) {
          return d_nm.mk_node(Kind::EQUAL, l);
        },
        [&](const Tuple& t, const std::vector<BitVector>&) {
          return std::vector<BitVector>{truth(t[0] == t[1])};
        });
  }

  /** fp.min / fp.max built on the comparison; zeros of opposite sign may
   * give either zero. */
  void min_max()
  {
    for (bool is_min : {true, false})
    {
      check(
          is_min ? "fp.min" : "fp.max", {fp_leaf(), fp_leaf()},
          [&](const std::vector<Node>& l) {
            return d_nm.mk_node(is_min ? Kind::FP_MIN : Kind::FP_MAX, l);
          },
          [&, is_min](const Tuple& t, const std::vector<BitVector>&) {
            FloatingPoint x = fp_of(t[0]), y = fp_of(t[1]);
            // A NaN operand gives the other one; if both are NaN, the result is y and so still
            // NaN.
            if (x.fpisnan()) return std::vector<BitVector>{y.as_bv()};
            if (y.fpisnan()) return std::vector<BitVector>{x.as_bv()};
            if (x.fpiszero() && y.fpiszero() && x.fpisneg() != y.fpisneg())
            {
              // Both zeros are allowed, as the translation leaves this choice to a free function
              // whose value the reference does not look at.
              return std::vector<BitVector>{x.as_bv(), y.as_bv()};
            }
            // With NaN and opposite zeros out of the way, any two operands are ordered. On a tie x
            // is taken, which makes no difference as the two are then the same value.
            bool first = is_min ? x.fple(y) : y.fple(x);
            return std::vector<BitVector>{(first ? x : y).as_bv()};
          });
    }
  }

  void if_then_else()
  {
    check(
        "ite (fp)",
        {{LeafKind::BOOL, d_nm.mk_bool_type()}, fp_leaf(), fp_leaf()},
        [&](const std::vector<Node>& l) { return d_nm.mk_node(Kind::ITE, l); },
        [&](const Tuple& t, const std::vector<BitVector>&) {
          // The chosen operand goes through FloatingPoint rather than being returned raw. Many bit
          // patterns are NaN, and the translation's result is compared with the one pattern that
          // as_bv gives.
          return std::vector<BitVector>{
              fp_of(t[0].is_true() ? t[1] : t[2]).as_bv()};
        });
    // A rounding mode has no translation of its own to compare: it is used
    // by an addition, which shows which mode was chosen.
    check(
        "ite (rm)",
        {{LeafKind::BOOL, d_nm.mk_bool_type()},
         rm_leaf(),
         rm_leaf(),
         fp_leaf(),
         fp_leaf()},
        [&](const std::vector<Node>& l) {
          // The mode is an inner node here and not a leaf, so the addition has to work with a mode
          // that is itself a choice between two.
          Node r = d_nm.mk_node(Kind::ITE, {l[0], l[1], l[2]});
          return d_nm.mk_node(Kind::FP_ADD, {r, l[3], l[4]});
        },
        [&](const Tuple& t, const std::vector<BitVector>&) {
          Rm r = rm_of(t[0].is_true() ? t[1] : t[2]);
          return std::vector<BitVector>{
              fp_of(t[3]).fpadd(rm(r), fp_of(t[4])).as_bv()};
        });
  }

  void conversions()
  {
    Type fp = fp_type();
    // Reads the operand as IEEE bits, so there is nothing to round and the bit-vector is the only
    // leaf.
    check(
        "to_fp (bits)", {{LeafKind::BV, d_nm.mk_bv_type(d_fmt.width())}},
        [&](const std::vector<Node>& l) {
          return d_nm.mk_node(Kind::FP_TO_FP_FROM_BV, l, {d_fmt.e, d_fmt.s});
        },
        [&](const Tuple& t, const std::vector<BitVector>&) {
          return std::vector<BitVector>{fp_of(t[0]).as_bv()};
        });
    for (const Fmt& to : d_plan.targets)
    {
      Type target = d_nm.mk_fp_type(to.e, to.s);
      // All targets share one operator name: their tallies add up, and a failure message names the
      // source format but not the target.
      check(
          "to_fp (float)", {rm_leaf(), fp_leaf()},
          [&](const std::vector<Node>& l) {
            return d_nm.mk_node(Kind::FP_TO_FP_FROM_FP, l, {to.e, to.s});
          },
          [&, target](const Tuple& t, const std::vector<BitVector>&) {
            return std::vector<BitVector>{
                FloatingPoint(target, rm(rm_of(t[0])), fp_of(t[1])).as_bv()};
          });
    }
    // Each width is tried in both directions and both signs, hence four translations per width,
    // tallied under four names that all widths share.
    for (uint32_t w : d_plan.widths)
    {
      for (bool is_signed : {false, true})
      {
        Kind to_fp =
            is_signed ? Kind::FP_TO_FP_FROM_SBV : Kind::FP_TO_FP_FROM_UBV;
        check(
            is_signed ? "to_fp (signed)" : "to_fp_unsigned",
            {rm_leaf(), {LeafKind::BV, d_nm.mk_bv_type(w)}},
            [&](const std::vector<Node>& l) {
              return d_nm.mk_node(to_fp, l, {d_fmt.e, d_fmt.s});
            },
            [&, fp, is_signed](const Tuple& t, const std::vector<BitVector>&) {
              // The flag decides how the same bits are read: with 8 bits, all ones is 255 unsigned
              // and -1 signed.
              return std::vector<BitVector>{
                  FloatingPoint(fp, rm(rm_of(t[0])), t[1], is_signed).as_bv()};
            });
        Kind to_int = is_signed ? Kind::FP_TO_SBV : Kind::FP_TO_UBV;
        check(
            is_signed ? "fp.to_sbv" : "fp.to_ubv", {rm_leaf(), fp_leaf()},
            [&](const std::vector<Node>& l) {
              return d_nm.mk_node(to_int, l, {w});
            },
            [&, w, is_signed](const Tuple& t,
                              const std::vector<BitVector>& free) {
              mpz_class bits(t[1].str(10)), n;
              // Returns false where SMT-LIB leaves the result open: NaN, the infinities, and
              // numbers that do not fit once rounded. For 8 bits, 200 is a result when unsigned
              // but out of range when signed.
              if (ref_val_to_int(decode_wide(d_fmt.e, d_fmt.s, bits),
                                 rm_of(t[0]), w, is_signed, n))
              {
                // In the signed case n may be negative, and its text then starts with a minus
                // sign: -5 is written -101.
                return std::vector<BitVector>{BitVector(w, n.get_str(2), 2)};
              }
              // Undefined: the free application's value, whatever it is.
              if (free.empty()) return std::vector<BitVector>{};
              // The first value is the right one because the conversion brings in a single
              // application.
              return std::vector<BitVector>{free[0]};
            });
      }
    }
  }

  /** The solver state the word blaster sends its lemmas to. */
  struct Session
  {
    Session(NodeManager& nm, const option::Options& options)
        : context(nm, options)
    {
    }
    // Declared first because the word blaster and the rewriter are initialized from it, and
    // destroyed last for the same reason.
    SolvingContext context;
    WordBlaster blaster{context.env(), context.engine().solver_state()};
    Rewriter rewriter{context.env(), 1};
  };

  Node word_blast(const Node& term)
  {
    Node res = d_session->blaster.word_blast(term);
    // The lemmas are fetched and dropped so that they do not pile up. Nothing is lost: simulated
    // operands take their components from real values, which meet the constraints anyway.
    d_session->context.engine().take_lemmas();
    return res;
  }
  Node rewrite(const Node& term) { return d_session->rewriter.rewrite(term); }

  // Shared by the operand samples, the values of applications and the choice of value checks, so
  // one more draw anywhere changes everything drawn after it.
  std::mt19937_64 d_rng;
  Fmt d_fmt{};
  WordBlastPlan d_plan{};
  std::map<std::string, Tally> d_tallies;
  std::map<std::string, Size> d_sizes;

  // Lives across runs, while the session is replaced in each. It is declared before the guard, the
  // options and the session, so it is destroyed after them and outlasts the nodes that the
  // session's caches hold.
  NodeManager d_nm;
  SymFpuNM d_guard{d_nm};
  option::Options d_options;
  // Empty until the first run; word_blast and rewrite must not be called before that.
  std::unique_ptr<Session> d_session;
};

}  // namespace vorx::fp::test
