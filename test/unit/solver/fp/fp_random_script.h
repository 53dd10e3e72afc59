// Random floating-point scripts (every operator, rounding-mode values and
// constants, formats from (2, 3) to Float64, conversions, if-then-else,
// push and pop) and the checks of their answers that need no other solver:
// a sat answer's model makes every assertion true, evaluated by the tests'
// oracle (FloatingPoint, and the exact integer conversions); an unsat answer
// on a script small
// enough to enumerate has no satisfying assignment. Where SMT-LIB leaves a
// result open (fp.min / fp.max of zeros of opposite sign, fp.to_ubv /
// fp.to_sbv of NaN, infinities and out-of-range values) the result is a free
// choice, one per operator and argument values.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../../common/oracle.h"
#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "solver/solving_context.h"
#include "util/result.h"

namespace vorx::fp::test {

// Generates random scripts, replays them in a SolvingContext and checks the answers. The generator
// turns a configuration and a seeded engine into a list of constants and a list of commands; the
// runner executes the commands and mirrors push and pop in its own stack of assertion levels, so
// it knows what is active at a check. After sat it evaluates the assertions under the model. After
// unsat it tries the assignments of small domains with the evaluator, which throws when it meets
// an undecided open result; the runner's search catches that and branches over the options. An
// answer it cannot settle goes to a callback.
struct FpScriptConfig
{
  /** Formats of the constants; conversions may reach the others. */
  std::vector<std::pair<uint32_t, uint32_t>> formats;
  // May be empty, and formats is then used instead. When fp constants exist, some_fp_type gets
  // here with probability 1/16: 1/4 to skip the type of a constant, times 1/4 to prefer this list.
  std::vector<std::pair<uint32_t, uint32_t>> other_formats;
  // May be 0: types then come from the format lists only, and the leaves of fp terms are values.
  uint32_t fp_consts;
  /** At most this many fp constants of IEEE width 8 or less, a rounding
   * mode and a Boolean: every assignment can be tried. */
  bool enumerable;
  // Nesting budget of an asserted formula: operands are drawn with depth - 1, and at 0 the term
  // methods make leaves, or fp.isNaN over a leaf, which ends the recursion.
  uint32_t depth;
  /** fp.min, fp.max, fp.to_ubv and fp.to_sbv, whose results may be free. */
  bool free_results;
};

// A constant is listed even if no assertion mentions it. It then still needs a model value and
// still multiplies the number of assignments to enumerate.
struct FpScript
{
  // ASSERT carries its formula in the pair; the other commands are stored with a null node.
  enum class Cmd
  {
    ASSERT,
    PUSH,
    POP,
    CHECK
  };
  std::vector<Node> consts;
  std::vector<std::pair<Cmd, Node>> commands;
};

/** A free choice that the evaluation met without an entry. */
struct NeedChoice
{
  Node key;  // the operator over the argument values
  // Empty means that the options cannot be tried exhaustively, so the search has to give up
  // instead of concluding that nothing satisfies the assertions.
  std::vector<Node> options;
};

/**
 * Evaluates the assertions of a script over and over (every assignment of an
 * enumeration) with the tests' oracle, one operator over values at a time,
 * remembering what it computed. A free result comes from `choices`, keyed by
 * the operator over the argument values; one without an entry throws
 * NeedChoice with its options (none when there are too many to try).
 */
class FpScriptEvaluator
{
 public:
  using Map = std::unordered_map<Node, Node>;

  explicit FpScriptEvaluator(NodeManager& nm) : d_nm(nm), d_oracle(nm) {}

  /** Terms in post order, children by position. */
  struct Compiled
  {
    std::vector<Node> nodes;
    // The positions in children[i] are smaller than i, so one pass from the front finds the
    // operands already computed.
    std::vector<std::vector<size_t>> children;
    // One position per compiled term, in the order of the terms. They need not increase: a later
    // term may be a subterm of an earlier one.
    std::vector<size_t> roots;
  };

  // Walks the terms with an explicit stack and gives a subterm shared within or between terms a
  // single position. For the terms (and p q) and p, with p and q constants, q gets 0, p gets 1 and
  // the conjunction 2, so the roots are 2 and 1.
  static Compiled compile(const std::vector<Node>& terms)
  {
    Compiled c;
    std::unordered_map<Node, size_t> index;
    for (const Node& term : terms)
    {
      std::vector<std::pair<Node, bool>> visit{{term, false}};
      while (!visit.empty())
      {
        // Copied out, because pop_back destroys the entry.
        auto [cur, done] = visit.back();
        visit.pop_back();
        // Several parents can push the same node before it has a position; the later copies are
        // dropped here.
        if (index.contains(cur)) continue;
        // An inner node seen for the first time goes back on the stack below its children, so it
        // is numbered only after them and index.at finds each child.
        if (!done && cur.num_children() > 0)
        {
          visit.emplace_back(cur, true);
          for (const Node& child : cur) visit.emplace_back(child, false);
          continue;
        }
        std::vector<size_t> kids;
        for (const Node& child : cur) kids.push_back(index.at(child));
        index.emplace(cur, c.nodes.size());
        c.nodes.push_back(cur);
        c.children.push_back(std::move(kids));
      }
      c.roots.push_back(index.at(term));
    }
    return c;
  }

  /** Whether every root is true; stops at the first false one. */
  bool all_true(const Compiled& c, const Map& assignment, const Map& choices)
  {
    d_values.assign(c.nodes.size(), Node());
    // Shared by the roots: the positions below next are already computed. With roots 2 and 1, the
    // first root computes 0 to 2 and the second only reads its value.
    size_t next = 0;
    for (size_t root : c.roots)
    {
      for (; next <= root; ++next)
      {
        const Node& cur = c.nodes[next];
        if (cur.is_value())
        {
          d_values[next] = cur;
          continue;
        }
        if (cur.is_const())
        {
          // The assignment has to cover each constant below the roots; at throws for one that is
          // missing.
          d_values[next] = assignment.at(cur);
          continue;
        }
        d_args.clear();
        for (size_t k : c.children[next]) d_args.push_back(d_values[k]);
        d_values[next] = apply(cur, d_args, choices);
      }
      // Returning here leaves the remaining positions unevaluated, so free results that occur only
      // in later assertions cause no branching for this assignment.
      if (!d_values[root].value<bool>()) return false;
    }
    return true;
  }

  /** The options of a free result: either zero, or every value of at most
   * three bits. */
  std::vector<Node> options(const Node& key)
  {
    if (key.kind() == node::Kind::FP_MIN || key.kind() == node::Kind::FP_MAX)
    {
      // The key is open only when its operands are zeros of opposite sign, so the operands
      // themselves are the two options.
      return {key[0], key[1]};
    }
    std::vector<Node> res;
    uint64_t w = key.type().bv_size();
    // The width test is part of the loop condition: width 3 lists the values 0 to 7, width 4
    // leaves the list empty.
    for (uint64_t v = 0; w <= 3 && v < (uint64_t{1} << w); ++v)
    {
      res.push_back(d_nm.mk_value(BitVector::from_ui(w, v)));
    }
    return res;
  }

 private:
  // Rebuilds the operator over the values of its arguments and uses that node as the key of both
  // maps. Different subterms, and the same subterm under different assignments, thus share one
  // oracle call when their argument values agree.
  Node apply(const Node& term, const std::vector<Node>& args,
             const Map& choices)
  {
    Node key = d_nm.mk_node(term.kind(), args, term.indices());
    if (auto it = d_memo.find(key); it != d_memo.end()) return it->second;
    // Tested before anything enters the memo: an open result depends on the choices of the current
    // branch, and a remembered one would leak into the other branches.
    if (vorx::test::Oracle::is_open_fp_result(key, args))
    {
      auto it = choices.find(key);
      if (it == choices.end()) throw NeedChoice{key, options(key)};
      return it->second;
    }
    // The key has only values below it, so the oracle gets an empty assignment.
    return d_memo.emplace(key, d_oracle.value(key, {})).first->second;
  }

  NodeManager& d_nm;
  vorx::test::Oracle d_oracle;
  // Kept across assignments and scripts, which is valid because the entries depend on nothing but
  // their key.
  Map d_memo;
  // Buffers reused between calls to avoid allocating for each assignment; they carry no result
  // from one call to the next.
  std::vector<Node> d_values, d_args;
};

// Draws terms top down with one method per sort. These methods call each other, and they read the
// configuration and constants that make has stored in the members, so make has to set those before
// it draws a formula.
class FpScriptGenerator
{
 public:
  FpScriptGenerator(NodeManager& nm, uint64_t seed) : d_nm(nm), d_rng(seed) {}

  // Draws the constants first, then 3 to 8 random commands, then a final assertion and check. The
  // members are overwritten on each call, while the random engine runs on, so repeated calls with
  // one configuration draw new scripts.
  FpScript make(const FpScriptConfig& config)
  {
    d_config = config;
    d_fp_consts.clear();
    FpScript script;
    for (uint32_t i = 0; i < config.fp_consts; ++i)
    {
      // Needs at least one format: with an empty list, size() - 1 would wrap around.
      auto [e, s] = config.formats[pick(0, config.formats.size() - 1)];
      d_fp_consts.push_back(d_nm.mk_const(
          d_nm.mk_fp_type(e, s), std::string("x").append(std::to_string(i))));
    }
    // Absent in one script of three on average. A null node stands for an absent constant, and the
    // term methods test for it before use.
    d_rm_const =
        pick(0, 2) == 0 ? Node() : d_nm.mk_const(d_nm.mk_rm_type(), "r");
    d_bool_const =
        pick(0, 2) == 0 ? Node() : d_nm.mk_const(d_nm.mk_bool_type(), "c");
    // Left out of enumerable scripts, because enumerate has no domain for bit-vector constants and
    // would give up on the script.
    d_bv_const = config.enumerable || pick(0, 1) == 0
                     ? Node()
                     : d_nm.mk_const(d_nm.mk_bv_type(pick(1, 16)), "b");
    script.consts = d_fp_consts;
    for (const Node& c : {d_rm_const, d_bool_const, d_bv_const})
    {
      if (!c.is_null()) script.consts.push_back(c);
    }
    // Number of open pushes, which keeps a pop from being drawn without a matching push. Levels
    // may still be open when the script ends.
    uint64_t levels = 0;
    for (uint64_t i = 0, n = pick(3, 8); i < n; ++i)
    {
      // Of the ten outcomes, 0 to 4 assert, 5 and 6 push, 7 pops, 8 and 9 check. A 7 without an
      // open level becomes a check.
      uint64_t r = pick(0, 9);
      if (r < 5)
        script.commands.emplace_back(FpScript::Cmd::ASSERT,
                                     formula(config.depth));
      else if (r < 7)
      {
        script.commands.emplace_back(FpScript::Cmd::PUSH, Node());
        ++levels;
      }
      else if (r < 8 && levels > 0)
      {
        script.commands.emplace_back(FpScript::Cmd::POP, Node());
        --levels;
      }
      else
      {
        script.commands.emplace_back(FpScript::Cmd::CHECK, Node());
      }
    }
    // Guarantees that a script has at least one check, and that this last one has at least one
    // active assertion.
    script.commands.emplace_back(FpScript::Cmd::ASSERT, formula(config.depth));
    script.commands.emplace_back(FpScript::Cmd::CHECK, Node());
    return script;
  }

 private:
  using Kind = node::Kind;

  // Both bounds are inclusive and lo must not exceed hi. The standard does not fix the algorithm
  // of uniform_int_distribution, so one seed may give different scripts with different standard
  // libraries.
  uint64_t pick(uint64_t lo, uint64_t hi)
  {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(d_rng);
  }

  Node formula(uint32_t depth) { return bool_term(depth); }

  Type some_fp_type()
  {
    // Favors the types of existing constants: a term of a type that no constant has can only end
    // in values at its fp leaves.
    if (!d_fp_consts.empty() && pick(0, 3) != 0)
    {
      return d_fp_consts[pick(0, d_fp_consts.size() - 1)].type();
    }
    const auto& formats = pick(0, 3) == 0 && !d_config.other_formats.empty()
                              ? d_config.other_formats
                              : d_config.formats;
    auto [e, s] = formats[pick(0, formats.size() - 1)];
    return d_nm.mk_fp_type(e, s);
  }

  Node rm_term(uint32_t depth)
  {
    if (!d_rm_const.is_null() && pick(0, 2) == 0) return d_rm_const;
    if (depth > 0 && pick(0, 7) == 0)
    {
      return d_nm.mk_node(Kind::ITE, {bool_term(depth - 1), rm_term(depth - 1),
                                      rm_term(depth - 1)});
    }
    // Relies on the five rounding modes being numbered 0 to 4, as enumerate does.
    return d_nm.mk_value(static_cast<RoundingMode>(pick(0, 4)));
  }

  // Builds the vector from 64-bit pieces, starting at the low end. Width 100 takes a 64-bit piece
  // and then puts one of min(36, 64) = 36 bits in front of it.
  BitVector random_bits(uint64_t width)
  {
    BitVector res = BitVector::from_ui(std::min<uint64_t>(width, 64), d_rng());
    for (uint64_t w = 64; w < width; w += 64)
    {
      res = BitVector::from_ui(std::min<uint64_t>(width - w, 64), d_rng())
                .bvconcat(res);
    }
    return res;
  }

  // Half of the draws are special values or short decimals, since uniform bits rarely hit a zero
  // or an infinity in a wide format. The other half are uniform bits.
  Node fp_value(const Type& type)
  {
    switch (pick(0, 7))
    {
      case 0:
        return d_nm.mk_value(FloatingPoint::fpzero(type, pick(0, 1) == 1));
      case 1: return d_nm.mk_value(FloatingPoint::fpinf(type, pick(0, 1) == 1));
      case 2: return d_nm.mk_value(FloatingPoint::fpnan(type));
      case 3: {
        // Chosen values also exercise rounding: -0.1 has no finite binary expansion, and 1000.0
        // overflows to infinity in a format such as (3, 3), whose largest finite value is 14.
        static const char* reals[] = {"1.0", "-1.5", "0.25",
                                      "3.0", "-0.1", "1000.0"};
        return d_nm.mk_value(FloatingPoint::from_real(
            d_nm, type, RoundingMode::RNE, reals[pick(0, 5)]));
      }
      default:
        return d_nm.mk_value(
            FloatingPoint(type, random_bits(type.fp_ieee_bv_size())));
    }
  }

  Node fp_term(const Type& type, uint32_t depth)
  {
    if (depth == 0 || pick(0, 4) == 0)
    {
      std::vector<Node> same;
      for (const Node& c : d_fp_consts)
      {
        // Only constants of exactly the requested type fit; other formats enter a term through the
        // conversions.
        if (c.type() == type) same.push_back(c);
      }
      if (!same.empty() && pick(0, 3) != 0)
        return same[pick(0, same.size() - 1)];
      return fp_value(type);
    }
    uint32_t d = depth - 1;
    auto x = [&]() { return fp_term(type, d); };
    // The significand size counts the hidden bit. For (5, 11) the IEEE width is 5 + 11 = 16, and
    // the three parts of fp.fp have 1, 5 and 10 bits.
    uint64_t e = type.fp_exp_size(), s = type.fp_sig_size();
    // The draws 16 to 18 reach the default, which uses up a level of depth without adding an
    // operator.
    switch (pick(0, 18))
    {
      case 0: return d_nm.mk_node(Kind::FP_ABS, {x()});
      case 1: return d_nm.mk_node(Kind::FP_NEG, {x()});
      case 2: return d_nm.mk_node(Kind::FP_ADD, {rm_term(d), x(), x()});
      case 3: return d_nm.mk_node(Kind::FP_SUB, {rm_term(d), x(), x()});
      case 4: return d_nm.mk_node(Kind::FP_MUL, {rm_term(d), x(), x()});
      case 5: return d_nm.mk_node(Kind::FP_DIV, {rm_term(d), x(), x()});
      case 6: return d_nm.mk_node(Kind::FP_FMA, {rm_term(d), x(), x(), x()});
      case 7: return d_nm.mk_node(Kind::FP_SQRT, {rm_term(d), x()});
      case 8: return d_nm.mk_node(Kind::FP_REM, {x(), x()});
      case 9: return d_nm.mk_node(Kind::FP_RTI, {rm_term(d), x()});
      case 10:
        // Replaced by a plain operand, so that a script without free results does not contain the
        // operator at all.
        if (!d_config.free_results) return x();
        return d_nm.mk_node(pick(0, 1) ? Kind::FP_MIN : Kind::FP_MAX,
                            {x(), x()});
      case 11: return d_nm.mk_node(Kind::ITE, {bool_term(d), x(), x()});
      case 12: {
        Type from = some_fp_type();
        return d_nm.mk_node(Kind::FP_TO_FP_FROM_FP,
                            {rm_term(d), fp_term(from, d)}, {e, s});
      }
      case 13:
        return d_nm.mk_node(Kind::FP_TO_FP_FROM_BV, {bv_term(e + s, d)},
                            {e, s});
      case 14:
        return d_nm.mk_node(
            pick(0, 1) ? Kind::FP_TO_FP_FROM_SBV : Kind::FP_TO_FP_FROM_UBV,
            {rm_term(d), bv_term(pick(1, 12), d)}, {e, s});
      case 15:
        return d_nm.mk_node(Kind::FP_FP,
                            {bv_term(1, d), bv_term(e, d), bv_term(s - 1, d)});
      default: return x();
    }
  }

  Node bv_term(uint64_t width, uint32_t depth)
  {
    if (depth == 0 || pick(0, 3) == 0)
    {
      // The constant has one fixed width, so it can stand in only where exactly that width is
      // asked for.
      if (!d_bv_const.is_null() && d_bv_const.type().bv_size() == width
          && pick(0, 1) == 0)
      {
        return d_bv_const;
      }
      return d_nm.mk_value(random_bits(width));
    }
    uint32_t d = depth - 1;
    switch (pick(0, 5))
    {
      case 0:
      case 1:
        // Conversions to wide integers cannot be enumerated.
        if (d_config.free_results && (!d_config.enumerable || width <= 3))
        {
          // The limit of 3 bits for enumerable scripts matches the evaluator's options, which
          // lists no values for wider results.
          return d_nm.mk_node(pick(0, 1) ? Kind::FP_TO_SBV : Kind::FP_TO_UBV,
                              {rm_term(d), fp_term(some_fp_type(), d)},
                              {width});
        }
        return d_nm.mk_value(random_bits(width));
      case 2:
        return d_nm.mk_node(Kind::BV_ADD,
                            {bv_term(width, d), bv_term(width, d)});
      case 3:
        return d_nm.mk_node(
            Kind::ITE, {bool_term(d), bv_term(width, d), bv_term(width, d)});
      case 4: {
        // A single bit cannot be split into two nonempty parts, and pick(1, 0) below would be an
        // invalid range.
        if (width == 1) return d_nm.mk_node(Kind::BV_NOT, {bv_term(width, d)});
        uint64_t hi = pick(1, width - 1);
        return d_nm.mk_node(Kind::BV_CONCAT,
                            {bv_term(hi, d), bv_term(width - hi, d)});
      }
      default: {
        // Extracts from a term up to 8 bits wider. For width 4 and wider 10, lo is 0 to 6, and lo
        // = 6 takes bits 9 down to 6.
        uint64_t wider = pick(width, width + 8);
        uint64_t lo = pick(0, wider - width);
        return d_nm.mk_node(Kind::BV_EXTRACT, {bv_term(wider, d)},
                            {lo + width - 1, lo});
      }
    }
  }

  Node bool_term(uint32_t depth)
  {
    if (depth == 0 || pick(0, 5) == 0)
    {
      if (!d_bool_const.is_null() && pick(0, 1) == 0) return d_bool_const;
      Type type = some_fp_type();
      // Depth 0 makes the operand a constant or a value, so the recursion ends here.
      return d_nm.mk_node(Kind::FP_IS_NAN, {fp_term(type, 0)});
    }
    uint32_t d = depth - 1;
    Type type = some_fp_type();
    auto x = [&]() { return fp_term(type, d); };
    // The draws 13 to 17 reach the default, so fp.leq is more frequent than the other predicates.
    switch (pick(0, 17))
    {
      case 0: return d_nm.mk_node(Kind::NOT, {bool_term(d)});
      case 1: return d_nm.mk_node(Kind::AND, {bool_term(d), bool_term(d)});
      case 2: return d_nm.mk_node(Kind::OR, {bool_term(d), bool_term(d)});
      case 3: {
        static constexpr Kind preds[] = {
            Kind::FP_IS_INF, Kind::FP_IS_NAN,    Kind::FP_IS_NEG,
            Kind::FP_IS_POS, Kind::FP_IS_NORMAL, Kind::FP_IS_SUBNORMAL,
            Kind::FP_IS_ZERO};
        return d_nm.mk_node(preds[pick(0, 6)], {x()});
      }
      case 4:
      case 5: {
        static constexpr Kind rels[] = {Kind::FP_EQUAL, Kind::FP_LEQ,
                                        Kind::FP_LT, Kind::FP_GEQ, Kind::FP_GT};
        return d_nm.mk_node(rels[pick(0, 4)], {x(), x()});
      }
      case 6: return d_nm.mk_node(Kind::EQUAL, {x(), x()});
      case 7: return d_nm.mk_node(Kind::DISTINCT, {x(), x()});
      case 8: return d_nm.mk_node(Kind::EQUAL, {rm_term(d), rm_term(d)});
      case 9: {
        // Drawn once for both operands, which must have the same width.
        uint64_t w = pick(1, 8);
        return d_nm.mk_node(pick(0, 1) ? Kind::EQUAL : Kind::BV_ULT,
                            {bv_term(w, d), bv_term(w, d)});
      }
      case 10:
        return d_nm.mk_node(Kind::ITE,
                            {bool_term(d), bool_term(d), bool_term(d)});
      case 11: return d_nm.mk_node(Kind::IMPLIES, {bool_term(d), bool_term(d)});
      case 12: return d_nm.mk_node(Kind::XOR, {bool_term(d), bool_term(d)});
      default: return d_nm.mk_node(Kind::FP_LEQ, {x(), x()});
    }
  }

  NodeManager& d_nm;
  std::mt19937_64 d_rng;
  FpScriptConfig d_config;
  std::vector<Node> d_fp_consts;
  Node d_rm_const, d_bool_const, d_bv_const;
};

/** What the checks of a batch of scripts found. */
struct FpScriptCounts
{
  // The first counter is per script, the other three are per check, and a script can have several
  // checks.
  uint64_t scripts = 0, sat = 0, unsat = 0, unknown = 0;
  // An unsat answer that the enumeration refutes is in neither of the last two counters; it shows
  // up as a failure.
  uint64_t models_checked = 0, unsat_enumerated = 0, unsat_left = 0;
  std::vector<std::string> failures;

  void fail(const std::string& what)
  {
    // Only the first ten messages are kept to bound the output, while failed goes on counting. The
    // verdict therefore has to come from failed.
    if (failures.size() < 10) failures.push_back(what);
    ++failed;
  }
  uint64_t failed = 0;
};

/**
 * Runs scripts in a solving context and checks every answer it can: models
 * of sat answers always; unsat answers by enumeration when the script's
 * constants have at most `max_assignments` assignments and its free results
 * few options, otherwise through `on_unsat` (the caller may ask other
 * solvers).
 */
class FpScriptRunner
{
 public:
  using Unsat = std::function<void(const std::vector<Node>& assertions)>;

  FpScriptRunner(NodeManager& nm, const option::Options& options,
                 uint64_t max_assignments)
      : d_nm(nm),
        d_options(options),
        d_eval(nm),
        d_oracle(nm),
        d_max_assignments(max_assignments)
  {
    // Model values are read after sat answers. This changes the runner's own copy, not the
    // caller's options.
    d_options.set(option::Option::PRODUCE_MODELS, true);
  }

  void run(const FpScript& script, FpScriptCounts& counts,
           const Unsat& on_unsat = {})
  {
    ++counts.scripts;
    SolvingContext ctx(d_nm, d_options);
    // The first entry holds the assertions made outside any push. The commands must be balanced: a
    // pop too many would remove this entry.
    std::vector<std::vector<Node>> levels(1);
    for (const auto& [cmd, node] : script.commands)
    {
      switch (cmd)
      {
        case FpScript::Cmd::ASSERT:
          ctx.assert_formula(node);
          levels.back().push_back(node);
          break;
        case FpScript::Cmd::PUSH:
          ctx.push();
          levels.emplace_back();
          break;
        case FpScript::Cmd::POP:
          ctx.pop();
          levels.pop_back();
          break;
        case FpScript::Cmd::CHECK: {
          std::vector<Node> active;
          for (const auto& level : levels)
            active.insert(active.end(), level.begin(), level.end());
          check(ctx, script.consts, active, counts, on_unsat);
          break;
        }
      }
    }
  }

 private:
  using Map = FpScriptEvaluator::Map;

  void check(SolvingContext& ctx, const std::vector<Node>& consts,
             const std::vector<Node>& active, FpScriptCounts& counts,
             const Unsat& on_unsat)
  {
    Result res = ctx.solve();
    if (res == Result::UNKNOWN)
    {
      ++counts.unknown;
      return;
    }
    if (res == Result::SAT)
    {
      ++counts.sat;
      check_model(ctx, consts, active, counts);
      return;
    }
    ++counts.unsat;
    // True means settled, either confirmed or recorded as a failure, so the callback sees only
    // answers that the enumeration could not decide.
    if (enumerate(consts, active, counts)) return;
    ++counts.unsat_left;
    if (on_unsat) on_unsat(active);
  }

  static std::string text(const std::vector<Node>& assertions)
  {
    std::string res;
    for (const Node& a : assertions) res += "\n  " + a.str(2).substr(0, 600);
    return res;
  }

  /** The model's constants and free results make every assertion true. */
  void check_model(SolvingContext& ctx, const std::vector<Node>& consts,
                   const std::vector<Node>& active, FpScriptCounts& counts)
  {
    // Starts with the constants and grows by the open terms found below, so that the oracle takes
    // the model's result for them.
    Map fixed;
    for (const Node& c : consts) fixed.emplace(c, ctx.get_value(c));
    try
    {
      // The free results the model chose, fixed where they occur, inner
      // ones first; one per operator and argument values.
      Map chosen;
      std::vector<std::pair<Node, bool>> visit;
      for (const Node& a : active) visit.emplace_back(a, false);
      std::unordered_set<Node> seen;
      while (!visit.empty())
      {
        auto [cur, done] = visit.back();
        visit.pop_back();
        if (!done)
        {
          if (!seen.insert(cur).second) continue;
          visit.emplace_back(cur, true);
          for (const Node& child : cur) visit.emplace_back(child, false);
          continue;
        }
        std::vector<Node> args;
        // The post order makes this work: open terms below cur are already in fixed when its
        // arguments are evaluated.
        for (const Node& child : cur)
          args.push_back(d_oracle.value(child, fixed));
        if (!vorx::test::Oracle::is_open_fp_result(cur, args)) continue;
        Node v = ctx.get_value(cur);
        Node key = d_nm.mk_node(cur.kind(), args, cur.indices());
        // A conversion may yield any bit-vector of its width, but fp.min and fp.max have to return
        // one of their two operands.
        bool allowed = cur.type().is_bv() || v == args[0] || v == args[1];
        // emplace keeps an existing entry, so a different v reveals two terms with the same
        // operator, indices and argument values but different results. If x = u = +0 and y = v =
        // -0, then fp.min(x, y) and fp.min(u, v) have to agree.
        auto [it, inserted] = chosen.emplace(key, v);
        if (!allowed || it->second != v)
        {
          counts.fail(
              "free result " + v.str() + " of " + cur.str() + " is "
              + (allowed ? "not a function of its arguments" : "not allowed")
              + text(active));
          return;
        }
        fixed.emplace(cur, v);
      }
      for (const Node& a : active)
      {
        if (!d_oracle.value(a, fixed).value<bool>())
        {
          std::string model;
          for (const Node& c : consts)
            model.append(" ").append(c.str()).append("=").append(
                fixed.at(c).str());
          counts.fail("model falsifies " + a.str().substr(0, 600)
                      + "\n  model:" + model + text(active));
          return;
        }
      }
      ++counts.models_checked;
    }
    catch (const std::logic_error& e)
    {
      // Recorded as a failure so that the batch goes on; exceptions of other kinds pass through.
      counts.fail(std::string("model check: ") + e.what() + text(active));
    }
  }

  /** Tries every assignment and free choice; false when there are too many. */
  bool enumerate(const std::vector<Node>& consts,
                 const std::vector<Node>& active, FpScriptCounts& counts)
  {
    std::vector<std::vector<Node>> domains;
    uint64_t total = 1;
    for (const Node& c : consts)
    {
      std::vector<Node> domain;
      const Type& type = c.type();
      if (type.is_bool())
      {
        domain = {d_nm.mk_value(false), d_nm.mk_value(true)};
      }
      else if (type.is_rm())
      {
        for (uint32_t m = 0; m < 5; ++m)
          domain.push_back(d_nm.mk_value(static_cast<RoundingMode>(m)));
      }
      else if (type.is_fp() && type.fp_ieee_bv_size() <= 8)
      {
        uint64_t n = type.fp_ieee_bv_size();
        // Covers each bit pattern, so a format of 5 bits has 32 entries. Patterns that encode NaN
        // repeat the same value, which costs time but does not change the outcome.
        for (uint64_t bits = 0; bits < (uint64_t{1} << n); ++bits)
        {
          domain.push_back(
              d_nm.mk_value(FloatingPoint(type, BitVector::from_ui(n, bits))));
        }
      }
      else
      {
        // Bit-vector constants and fp formats wider than 8 bits have no domain here.
        return false;
      }
      total *= domain.size();
      // Checked after each factor, so the product never gets larger than the limit times one
      // domain of at most 256 entries.
      if (total > d_max_assignments) return false;
      domains.push_back(std::move(domain));
    }
    FpScriptEvaluator::Compiled compiled = FpScriptEvaluator::compile(active);
    for (uint64_t code = 0; code < total; ++code)
    {
      Map assignment;
      // Reads code as a mixed-radix number with the first constant as the lowest digit. With
      // domains of 32 and 5 values, code 70 picks entry 70 % 32 = 6 and then entry 70 / 32 = 2.
      uint64_t rest = code;
      for (size_t i = 0; i < consts.size(); ++i)
      {
        assignment.emplace(consts[i], domains[i][rest % domains[i].size()]);
        rest /= domains[i].size();
      }
      std::optional<bool> sat = satisfiable(compiled, assignment);
      // Gives up on the whole check: an untried choice might satisfy the assertions, so unsat can
      // no longer be confirmed.
      if (!sat) return false;
      if (*sat)
      {
        std::string model;
        for (const auto& [c, v] : assignment)
          model += " " + c.str() + "=" + v.str();
        counts.fail("unsat, but satisfied by" + model + text(active));
        return true;
      }
    }
    ++counts.unsat_enumerated;
    return true;
  }

  /** Whether some free choices make every assertion true; none when a
   * choice has too many options to try. */
  std::optional<bool> satisfiable(const FpScriptEvaluator::Compiled& active,
                                  const Map& assignment)
  {
    // Partial sets of choices still to explore. The search starts with none and adds a choice only
    // when the evaluation asks for it.
    std::vector<Map> pending{Map()};
    while (!pending.empty())
    {
      Map choices = std::move(pending.back());
      pending.pop_back();
      try
      {
        // A false result closes the branch for good: the evaluation finished without a missing
        // choice, so adding more choices could not change it.
        if (d_eval.all_true(active, assignment, choices)) return true;
      }
      catch (const NeedChoice& need)
      {
        if (need.options.empty()) return std::nullopt;
        for (const Node& option : need.options)
        {
          // Each option continues in its own copy with one more key. The evaluation then restarts
          // from the front, where the evaluator's memo saves the repeated oracle calls.
          Map next = choices;
          next.emplace(need.key, option);
          pending.push_back(std::move(next));
        }
      }
    }
    return false;
  }

  NodeManager& d_nm;
  option::Options d_options;
  FpScriptEvaluator d_eval;
  vorx::test::Oracle d_oracle;
  // Inclusive limit. With 16384, two 5-bit constants, a rounding mode and a Boolean fit (32 * 32 *
  // 5 * 2 = 10240), while two 6-bit ones do not (40960).
  uint64_t d_max_assignments;
};

}  // namespace vorx::fp::test
