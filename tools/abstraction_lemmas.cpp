// Developer tools for the abstraction lemma schemas, over an environment of
// their own (default options, so the lists of the default abstraction):
//   vorlanix-lemma-tools print             the first product schemas at width 4
//   vorlanix-lemma-tools score KIND WIDTH  the wrong triples each schema of an
//                                          operator (BV_MUL, ...) excludes
//   vorlanix-lemma-tools rank-score        scores of BV_MUL, BV_UDIV, BV_UREM
//                                          at width 6, as source text
//   vorlanix-lemma-tools rank-size         schemas ranked by circuit size at
//                                          width 32, then scored at width 6
// Width 6 takes minutes.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/abstract/lemma_lists.h"
#include "solver/bv/aig_term_bitblaster.h"

namespace vorx::abstract {
namespace {

using node::Kind;
using Scores = std::unordered_map<LemmaKind, uint64_t>;

// Holds the environment and lemma lists that the commands share. The int methods return the
// program's exit status. Ranking by circuit size reorders the lists in place, so a later scoring
// on the same object would see the new order.
class LemmaTools
{
 public:
  LemmaTools()
      : d_env(d_nm, option::Options()),
        d_lists(mk_lemma_lists(d_nm, d_env.options())),
        d_out(std::cout.rdbuf())
  {
  }

  int print_initial_lemmas();
  /** Returns false (after a message) for an operator without a list. */
  bool score_lemmas(Kind kind, uint64_t bw, Scores& scores);
  int rank_lemmas_by_score();
  int rank_lemmas_by_circuit_size();

 private:
  // Returns a pointer into d_lists, or null after a message when the operator has no list.
  const LemmaVector* list(Kind kind)
  {
    auto it = d_lists.find(kind);
    if (it != d_lists.end()) return &it->second;
    std::cerr << "no lemma list for " << kind << std::endl;
    return nullptr;
  }
  // Flushes after each line, so that a run of minutes shows its results as they come.
  void end_line() { d_out << "\n" << std::flush; }
  // Writes an SMT-LIB function over three 4-bit arguments. The formula's free constants must be
  // named x, s and t, since the function's parameters bind them by name.
  void define(const std::string& name, const Node& formula)
  {
    d_out << "(define-fun lemma_" << name
          << " ((x (_ BitVec 4)) (s (_ BitVec 4)) (t (_ BitVec 4))) Bool "
          << formula << ")";
    end_line();
  }
  // The formula must contain no free constants, so that evaluation ends in a Boolean value.
  bool value(const Node& formula)
  {
    return d_env.rewriter().eval(formula).value<bool>();
  }
  /** Whether the schema holds on (x, s, t); true where it does not apply. */
  bool holds(const AbstractionLemma& lemma, const Node& x, const Node& s,
             const Node& t, bool& applies)
  {
    Node f = lemma.instance(x, s, t);
    // Some schemas give null for three arguments and need the six-argument form, which takes the
    // values and the terms they belong to. Here both are the same concrete values.
    if (f.is_null()) f = lemma.instance(x, s, t, x, s, t);
    applies = !f.is_null();
    return !applies || value(f);
  }
  void print_rank_map(const Scores& scores);
  Node bv(uint64_t width, uint64_t v)
  {
    return d_nm.mk_value(BitVector::from_ui(width, v));
  }

  // Members are initialised in this order: the environment needs the node manager, and the lists
  // need both.
  NodeManager d_nm;
  Env d_env;
  LemmaLists d_lists;
  // Shares std::cout's buffer but has format flags of its own, so std::fixed stays off std::cout.
  std::ostream d_out;
};

// Prints each multiplication schema up to MUL_REF1 twice, the second time with the factors swapped
// and "_c" in the name. Schemas about powers of two are printed once per concrete power, numbered
// from 1.
int
LemmaTools::print_initial_lemmas()
{
  const LemmaVector* mul = list(Kind::BV_MUL);
  if (!mul) return 1;
  Type bv4 = d_nm.mk_bv_type(4);
  Node x = d_nm.mk_const(bv4, "x"), s = d_nm.mk_const(bv4, "s"),
       t = d_nm.mk_const(bv4, "t");
  std::vector<Node> pow2 = {bv(4, 1), bv(4, 2), bv(4, 4), bv(4, 8)};
  // In 4 bits these are -1, -2 and -4; -8 is the same pattern as 8, which pow2 already holds.
  std::vector<Node> neg_pow2 = {bv(4, 15), bv(4, 14), bv(4, 12)};
  for (const auto& lemma : *mul)
  {
    LemmaKind kind = lemma->kind();
    // Relies on the list order: MUL_REF1 and whatever follows it are left out.
    if (kind == LemmaKind::MUL_REF1) break;
    std::ostringstream text;
    text << kind;
    std::string name = text.str();
    if (kind == LemmaKind::MUL_POW2 || kind == LemmaKind::MUL_NEG_POW2)
    {
      const auto& values = kind == LemmaKind::MUL_POW2 ? pow2 : neg_pow2;
      uint64_t i = 1;
      for (const Node& v : values)
      {
        define(name + "_" + std::to_string(i),
               lemma->instance(v, s, t, x, s, t));
        // The swapped form puts the power in place of s, so x becomes the other factor.
        define(name + "_c" + std::to_string(i),
               lemma->instance(v, x, t, s, x, t));
        ++i;
      }
      continue;
    }
    define(name, lemma->instance(x, s, t));
    define(name + "_c", lemma->instance(s, x, t));
  }
  return 0;
}

// Tries each schema on all n^3 triples (x, s, t), n being 2^bw. A schema's score is the number of
// triples it holds on by itself, so lower is stronger; the running total counts the triples that
// no schema so far has excluded and thus depends on the list order.
bool
LemmaTools::score_lemmas(Kind kind, uint64_t bw, Scores& scores)
{
  uint64_t n = uint64_t{1} << bw, n2 = n * n, n3 = n2 * n;
  std::vector<Node> values;
  for (uint64_t i = 0; i < n; ++i) values.push_back(bv(bw, i));
  // Entry i stands for the triple with i = x * n2 + s * n + t and stays true until some schema
  // excludes it.
  std::vector<bool> possible(n3, true);
  const LemmaVector* lemmas = list(kind);
  if (!lemmas) return false;

  uint64_t optimal = 0;
  for (const Node& x : values)
  {
    for (const Node& s : values)
    {
      for (const Node& t : values)
      {
        // Adds 1 when t is the operator's result. One t fits each pair (x, s), so the sum should
        // come to n2, the "best" figure printed below.
        optimal +=
            value(d_nm.mk_node(Kind::EQUAL, {t, d_nm.mk_node(kind, {x, s})}));
      }
    }
  }
  d_out << std::fixed;
  d_out << "lemma score (worst: " << n3 << ", best: " << n2 << ")";
  end_line();
  uint64_t running = n3;
  for (const auto& lemma : *lemmas)
  {
    uint64_t hold = 0, previous = running;
    for (uint64_t i = 0; i < n3; ++i)
    {
      // Undoes the index: with n = 4, i = 27 gives x = 1, s = 2 and t = 3, as 16 + 8 + 3 = 27.
      const Node& x = values[i / n2];
      const Node& s = values[(i / n) % n];
      const Node& t = values[i % n];
      bool applies = false;
      bool res = holds(*lemma, x, s, t, applies);
      // Multiplication commutes, so a schema counts as holding only when it holds for both orders
      // of the factors.
      if (kind == Kind::BV_MUL)
      {
        bool res_c = holds(*lemma, s, x, t, applies);
        res = res && res_c;
      }
      if (res)
      {
        ++hold;
      }
      else if (possible[i])
      {
        // Cleared once, so a triple that several schemas exclude lowers the running total a single
        // time.
        possible[i] = false;
        --running;
      }
    }
    scores[lemma->kind()] = hold;
    // Signed, because the total can only fall and an unsigned difference would wrap around.
    int64_t diff =
        static_cast<int64_t>(running) - static_cast<int64_t>(previous);
    d_out << lemma->kind() << ": " << hold << "/" << n3
          << " (final: " << running << ", diff: " << diff << ", "
          << static_cast<double>(diff) / static_cast<double>(n3) * 100 << "%)";
    end_line();
  }
  // As long as no schema excludes a correct triple, n2 of the remaining ones are correct and the
  // rest are wrong results.
  d_out << "final score:   " << running << " "
        << static_cast<double>(running) / static_cast<double>(n3) * 100
        << "% (wrong results: " << running - n2 << ")";
  end_line();
  d_out << "optimal score: " << optimal << " "
        << static_cast<double>(optimal) / static_cast<double>(n3) * 100 << "%";
  end_line();
  return true;
}

// Writes the scores as a C++ initialiser. The entries come in hash map order, which is not sorted.
void
LemmaTools::print_rank_map(const Scores& scores)
{
  d_out << "std::unordered_map<LemmaKind, uint64_t> rank_map = {";
  for (const auto& [kind, count] : scores)
  {
    d_out << "{LemmaKind::" << kind << "," << count << "},";
    end_line();
  }
  d_out << "};";
  end_line();
}

// Collects the three operators into one map. Width 6 means 64^3 = 262144 triples per schema.
int
LemmaTools::rank_lemmas_by_score()
{
  Scores scores;
  for (Kind kind : {Kind::BV_MUL, Kind::BV_UDIV, Kind::BV_UREM})
  {
    if (!score_lemmas(kind, 6, scores)) return 1;
  }
  print_rank_map(scores);
  return 0;
}

// Measures each schema as the AND gates it adds to a circuit at width 32, sorts each operator's
// schemas by that size and scores them in the new order at width 6.
int
LemmaTools::rank_lemmas_by_circuit_size()
{
  NodeManager& nm = d_nm;
  Env env(nm, option::Options());
  // One bitblaster serves all operators, so its gate count only makes sense as a difference before
  // and after a step.
  bv::AigTermBitblaster bitblaster;
  auto num_ands = [&] {
    return bitblaster.aig_manager().statistics().num_ands;
  };
  Type bv32 = nm.mk_bv_type(32);

  std::unordered_map<Kind, std::vector<std::pair<LemmaKind, uint64_t>>> sizes;
  std::unordered_map<Kind, uint64_t> op_sizes;
  for (const auto& [op, lemmas] : d_lists)
  {
    // Only binary operators fit the (x, s, t) form used here.
    if (node::s_info[op].num_children != 2) continue;
    Node x = nm.mk_const(bv32), s = nm.mk_const(bv32), t = nm.mk_const(bv32);
    uint64_t start = num_ands();
    for (const auto& lemma : lemmas)
    {
      Node f = lemma->instance(x, s, t);
      if (f.is_null())
      {
        LemmaKind kind = lemma->kind();
        // A power-of-two schema needs a concrete power: 4 = 2^2 stands in for all of them, and -4
        // for the negated ones.
        Node four = bv(32, 4);
        if (kind == LemmaKind::MUL_POW2)
        {
          f = lemma->instance(four, s, t, x, s, t);
        }
        else if (kind == LemmaKind::MUL_NEG_POW2)
        {
          Node minus_four = nm.mk_value(BitVector::from_ui(32, 4).bvneg());
          f = lemma->instance(minus_four, s, t, x, s, t);
        }
        else
        {
          f = lemma->instance(x, s, t, x, s, t);
        }
      }
      if (f.is_null()) continue;
      uint64_t before = num_ands();
      bitblaster.bitblast(env.rewriter().rewrite(f));
      sizes[op].emplace_back(lemma->kind(), num_ands() - before);
    }
    d_out << op << " total lemma size: " << num_ands() - start;
    end_line();
    // New constants, so the operator's circuit is built on inputs that the lemmas above did not
    // use.
    Node a = nm.mk_const(bv32), b = nm.mk_const(bv32);
    uint64_t before = num_ands();
    bitblaster.bitblast(nm.mk_node(op, {a, b}));
    op_sizes[op] = num_ands() - before;
    d_out << op << " circuit size: " << op_sizes[op];
    end_line();
  }

  Scores rank;
  for (auto& [op, pairs] : sizes)
  {
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    uint64_t sum = 0;
    bool reached = false;
    for (const auto& [kind, size] : pairs)
    {
      // The sizes ascend, so a kind that occurs more than once keeps its smallest size.
      rank.try_emplace(kind, size);
      sum += size;
      d_out << size << " " << kind << " (sum: " << sum << "/" << op_sizes[op]
            << ")";
      end_line();
      // Marks once where the schemas together cost as much as the operator itself. With sizes 10,
      // 20, 40 and an operator of 30, the mark follows the second.
      if (!reached && op_sizes[op] <= sum)
      {
        d_out << "--- circuit size reached (" << op_sizes[op] << ") ---";
        end_line();
        reached = true;
      }
    }
    // Sorts the list itself, since score_lemmas walks d_lists and its running totals should follow
    // this ranking.
    LemmaVector& lemmas = d_lists.at(op);
    std::stable_sort(lemmas.begin(), lemmas.end(),
                     [&](const auto& a, const auto& b) {
                       // A kind without a measured size gets rank 0 here and moves to the front.
                       return rank[a->kind()] < rank[b->kind()];
                     });
    d_out << "score: " << op;
    end_line();
    Scores discarded;
    score_lemmas(op, 6, discarded);
  }
  d_out << "final ranking:";
  end_line();
  print_rank_map(rank);
  return 0;
}

// Returns 2, which sets a wrong command line apart from the 1 of a command that failed.
int
usage()
{
  std::cerr << "usage: vorlanix-lemma-tools print | score KIND WIDTH | "
               "rank-score | rank-size"
            << std::endl;
  return 2;
}

// The row index in the kind table is the enumerator's value. Without a match, kind is left unset.
bool
parse_kind(const std::string& name, Kind& kind)
{
  for (size_t i = 0; i < node::s_info.size; ++i)
  {
    if (name == node::s_info.rows[i].enum_name)
    {
      kind = static_cast<Kind>(i);
      return true;
    }
  }
  return false;
}

}  // namespace
}  // namespace vorx::abstract

int
main(int argc, char** argv)
{
  using namespace vorx::abstract;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  LemmaTools tools;
  if (args[0] == "print" && args.size() == 1)
    return tools.print_initial_lemmas();
  if (args[0] == "rank-score" && args.size() == 1)
  {
    return tools.rank_lemmas_by_score();
  }
  if (args[0] == "rank-size" && args.size() == 1)
  {
    return tools.rank_lemmas_by_circuit_size();
  }
  if (args[0] == "score" && args.size() == 3)
  {
    vorx::node::Kind kind;
    uint64_t width = 0;
    try
    {
      width = std::stoull(args[2]);
    }
    catch (const std::exception&)
    {
      return usage();
    }
    // The bound keeps the enumeration feasible: width 8 already means 2^24 = 16777216 triples per
    // schema.
    if (!parse_kind(args[1], kind) || width == 0 || width > 8) return usage();
    Scores scores;
    return tools.score_lemmas(kind, width, scores) ? 0 : 1;
  }
  return usage();
}
