// The refinement check: compares every relevant abstraction with the real
// operator on the model values and sends lemmas that exclude the model.
#include <algorithm>

#include "bv/bitvector.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "rewrite/rewriter.h"
#include "solver/abstract/abstraction_module.h"
#include "solver/solver_state.h"
#include "util/histogram_statistic.h"
#include "util/logger.h"
#include "util/timer_statistic.h"

namespace vorx::abstract {

using node::Kind;

// Works from cheap to costly: term abstractions first, assertion abstractions only if those added
// no lemma, and the queued fallback lemmas only if there is still none. One schema lemma for one
// term thus postpones the fallbacks of all others to a later round.
void
AbstractionModule::check()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check abstractions";
  }
  util::Timer timer(d_stats.time_check);
  ++d_stats.num_checks;
  d_added_lemma = false;
  d_found_wrong = false;
  d_pending_lemmas.clear();
  // The check registers terms it asks values for, which may append to the
  // list: read its size anew and copy each element.
  for (size_t i = 0; i < d_active_abstractions.size(); ++i)
  {
    Node t = d_active_abstractions[i];
    // Terms found in lemmas are left to the second loop, so that they are not checked twice.
    if (d_lemma_nodes.contains(t)) continue;
    if (d_solver_state.is_relevant(t)) check_term_abstraction(t);
  }
  // Lemmas of other solvers made at a popped level are still in force:
  // their terms too.
  for (size_t i = 0; i < d_lemma_abstractions.size(); ++i)
  {
    Node t = d_lemma_abstractions[i];
    if (d_solver_state.is_relevant(t)) check_term_abstraction(t);
  }
  if (!d_added_lemma && d_opt_abstract_assertions)
  {
    check_assertion_abstractions();
  }
  if (!d_added_lemma)
  {
    for (const auto& [term, lemma, kind] : d_pending_lemmas)
    {
      // Only a value lemma that was new and accepted uses up the term's budget; one dropped from
      // the queue costs nothing.
      if (lemma_no_abstract(lemma, kind) && is_lemma_kind_value(kind))
      {
        ++d_value_insts[term];
      }
    }
  }
  d_pending_lemmas.clear();
  // A wrong model must never pass for a right one.
  if (d_found_wrong && !d_added_lemma)
  {
    d_solver_state.unsupported(
        "abstraction refinement could not exclude the current model");
  }
}

// Evaluates the real operator on the model values of the operands and compares the result with the
// value of `t`. On a mismatch the schemas of the kind are tried first; only when none yields a new
// lemma does an equality go to its slices and another operator to the fallback queue.
void
AbstractionModule::check_term_abstraction(const Node& t)
{
  bool log = d_logger.is_log_enabled(2);
  if (log) d_logger.log(2) << "check abstraction: " << t;
  Node term = d_abstractions_rev.at(t);
  Kind kind = term.kind();
  if (kind == Kind::ITE)
  {
    check_term_abstraction_ite(t, term);
    return;
  }
  NodeManager& nm = d_env.nm();
  // Child 0 of the application is the abstracting function, so the operands start at 1.
  Node x = t[1], s = t[2];
  Node val_x = d_solver_state.value(x);
  Node val_s = d_solver_state.value(s);
  Node val_t = d_solver_state.value(t);
  Node expected = d_rewriter.eval(nm.mk_node(kind, {val_x, val_s}));
  if (val_t == expected)
  {
    if (log) d_logger.log(2) << "skip: assignment correct";
    return;
  }
  d_found_wrong = true;
  if (log)
  {
    d_logger.log(2) << "x: " << x;
    d_logger.log(2) << "s: " << s;
    d_logger.log(2) << "t: " << t;
    d_logger.log(2) << "val_x: " << val_x;
    d_logger.log(2) << "val_s: " << val_s;
    d_logger.log(2) << "val_t: " << val_t;
  }
  if (!d_opt_value_inst_only)
  {
    bool commutative =
        kind == Kind::BV_ADD || kind == Kind::BV_MUL || kind == Kind::EQUAL;
    bool added = false;
    for (const auto& lemma : d_abstr_lemmas.at(kind))
    {
      bool res = check_lemma(lemma.get(), val_x, val_s, val_t, x, s, t);
      // A schema need not be symmetric in x and s, so for a commutative operator the swapped
      // operands may violate it where the given order does not.
      if (!res && commutative)
      {
        res = check_lemma(lemma.get(), val_s, val_x, val_t, s, x, t);
      }
      // Without eager refinement the first lemma ends the check of this term; with it, every
      // schema gets its turn.
      if (res && !d_opt_eager_refine) return;
      added = added || res;
    }
    if (added) return;
  }
  if (kind == Kind::EQUAL)
  {
    check_equality(t, term, x, s, val_t);
    return;
  }
  queue_fallback(t, term, val_x, val_s, val_t, expected);
}

// Chooses the lemma for a term that no schema could correct. The first choice is a value instance,
// which excludes just this pair of operand values; once the budget for these is spent, the
// operator itself is brought in, in part or in full. Nothing is sent here, as `check` decides
// whether the queue is needed.
void
AbstractionModule::queue_fallback(const Node& t, const Node& term,
                                  const Node& val_x, const Node& val_s,
                                  const Node& val_t, const Node& expected)
{
  NodeManager& nm = d_env.nm();
  Kind kind = term.kind();
  const Node& x = t[1];
  const Node& s = t[2];
  uint64_t w = val_x.value<BitVector>().size();
  // Wider terms get more value instances: width 32 with a limit of 8 allows 4, while a limit of 0
  // or above the width allows none.
  uint64_t budget =
      d_opt_value_inst_limit == 0 ? 0 : w / d_opt_value_inst_limit;
  auto count = [](const std::unordered_map<Node, uint64_t>& map,
                  const Node& n) {
    auto it = map.find(n);
    return it == map.end() ? uint64_t{0} : it->second;
  };
  if (count(d_value_insts, term) < budget)
  {
    LemmaKind value_kind = lemma_kind_value(kind);
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << value_kind << " inconsistent";
    }
    queue(term,
          nm.mk_node(
              Kind::IMPLIES,
              {nm.mk_node(Kind::AND, {nm.mk_node(Kind::EQUAL, {x, val_x}),
                                      nm.mk_node(Kind::EQUAL, {s, val_s})}),
               nm.mk_node(Kind::EQUAL, {t, expected})}),
          value_kind);
    if (kind == Kind::BV_MUL && val_x == val_s) ++d_square_insts[term];
    return;
  }
  if (d_opt_inc_bitblast && (kind == Kind::BV_ADD || kind == Kind::BV_MUL))
  {
    // The lowest bit in which the model value and the right result differ. The two are known to
    // differ, so it lies below w.
    uint64_t d = val_t.value<BitVector>()
                     .bvxor(expected.value<BitVector>())
                     .count_trailing_zeros();
    // Low result bits of a sum or product depend only on the same low bits of the operands, so the
    // operator can be defined on a prefix. With w = 64 and d = 5 the lemma covers bits 36 to 0;
    // with d = 40 it covers all 64. Bit d is always included, so the current model is excluded,
    // and a later mismatch can only lie higher up.
    uint64_t h = std::min(w, d + 32) - 1;
    auto low = [&](const Node& n) {
      return nm.mk_node(Kind::BV_EXTRACT, {n}, {h, 0});
    };
    queue(term,
          nm.mk_node(Kind::EQUAL, {low(t), nm.mk_node(kind, {low(x), low(s)})}),
          d + 32 < w ? LemmaKind::BITBLAST_INC : LemmaKind::BITBLAST_FULL);
    return;
  }
  if (!d_opt_inc_bitblast && kind == Kind::BV_MUL)
  {
    uint64_t squares = count(d_square_insts, term);
    // Holds if the value instances so far went to equal operands and these are equal again, for
    // example 4 squares against 4 instances. A lemma for the case x = s is then tried before the
    // general product.
    if (squares != 0 && squares >= count(d_value_insts, term) && val_x == val_s)
    {
      queue(term,
            nm.mk_node(Kind::IMPLIES,
                       {nm.mk_node(Kind::EQUAL, {x, s}),
                        nm.mk_node(Kind::EQUAL,
                                   {t, nm.mk_node(Kind::BV_MUL, {x, x})})}),
            LemmaKind::BITBLAST_BV_MUL_SQUARE);
      // The value budget is already spent, so the count stays at 0 and the next fallback for this
      // term takes the full definition.
      d_square_insts[term] = 0;
      return;
    }
  }
  LemmaKind def = kind == Kind::BV_UDIV   ? LemmaKind::BITBLAST_BV_UDIV
                  : kind == Kind::BV_UREM ? LemmaKind::BITBLAST_BV_UREM
                  : kind == Kind::BV_MUL  ? LemmaKind::BITBLAST_BV_MUL
                                          : LemmaKind::BITBLAST_FULL;
  // The full definition settles the term for good. It contains the real operator, which stays in
  // place because `lemma_no_abstract` sends it.
  queue(term, nm.mk_node(Kind::EQUAL, {t, nm.mk_node(kind, {x, s})}), def);
}

// Refines an equality in slices of 16 bits rather than at once. The first call ties `t` to the
// conjunction of one fresh Boolean per slice; each call then defines at most one of these by the
// real equality of its slice.
void
AbstractionModule::check_equality(const Node& t, const Node& term,
                                  const Node& x, const Node& s,
                                  const Node& val_t)
{
  NodeManager& nm = d_env.nm();
  auto [it, inserted] = d_fresh_consts.try_emplace(term);
  if (inserted)
  {
    uint64_t w = x.type().bv_size();
    // Width 40 gives the slices 15 to 0, 31 to 16 and 39 to 32; the last one is cut off at the top
    // bit.
    for (uint64_t lo = 0, hi = std::min<uint64_t>(15, w - 1); lo < w;
         lo += 16, hi = std::min(w - 1, hi + 16))
    {
      Node b = mk_fresh_const(nm.mk_bool_type());
      it->second.push_back(b);
      // Registered as a pair, so that the loop below can get from the Boolean back to its slice
      // equality.
      add_abstraction(nm.mk_node(Kind::EQUAL,
                                 {nm.mk_node(Kind::BV_EXTRACT, {x}, {hi, lo}),
                                  nm.mk_node(Kind::BV_EXTRACT, {s}, {hi, lo})}),
                      b);
    }
    Node conj = node::utils::mk_nary(nm, Kind::AND, it->second);
    lemma_no_abstract(nm.mk_node(Kind::EQUAL, {t, conj}),
                      LemmaKind::BITBLAST_FULL);
  }
  std::vector<Node>& slices = d_fresh_consts.at(term);
  bool v = val_t.value<bool>();
  for (auto b = slices.begin(); b != slices.end(); ++b)
  {
    const Node& e = d_abstractions_rev.at(*b);
    // If `t` is true, this finds a slice where the operands differ; if `t` is false although they
    // agree, the first slice still undefined is taken.
    if (bool_value(e) != v)
    {
      // Copied first, because erasing the element invalidates `b`. Slices left in the list are
      // those not yet defined.
      Node slice = *b;
      slices.erase(b);
      lemma_no_abstract(nm.mk_node(Kind::EQUAL, {slice, e}),
                        LemmaKind::BITBLAST_FULL);
      return;
    }
  }
}

// Refines in up to three steps, told apart by the entry in `d_fresh_consts`: no entry, one
// constant, or an empty list. A branch that no model selects is thus never brought in.
void
AbstractionModule::check_term_abstraction_ite(const Node& t, const Node& term)
{
  NodeManager& nm = d_env.nm();
  const Node& c = t[1];
  const Node& a = t[2];
  const Node& b = t[3];
  bool val_c = bool_value(c);
  Node val_t = d_solver_state.value(t);
  const Node& branch = val_c ? a : b;
  if (d_solver_state.value(branch) == val_t)
  {
    if (d_logger.is_log_enabled(2))
      d_logger.log(2) << "skip: assignment correct";
    return;
  }
  d_found_wrong = true;
  auto it = d_fresh_consts.find(term);
  if (it != d_fresh_consts.end())
  {
    if (it->second.empty())
    {
      // Both steps were sent; only the whole definition is left.
      lemma_no_abstract(
          nm.mk_node(Kind::EQUAL, {t, nm.mk_node(Kind::ITE, {c, a, b})}),
          LemmaKind::ITE_REFINE);
      return;
    }
    // The first lemma already fixes one branch, so a new mismatch means that the condition now
    // selects the other one, for which k stands.
    Node k = it->second.back();
    it->second.clear();
    lemma_no_abstract(nm.mk_node(Kind::EQUAL, {k, branch}),
                      LemmaKind::ITE_REFINE);
    return;
  }
  Node k = mk_fresh_const(term.type());
  d_fresh_consts[term].push_back(k);
  // The branch the model selects is used as it is, and k takes the place of the other: if c is
  // true, t = (ite c a k).
  Node ite = val_c ? nm.mk_node(Kind::ITE, {c, a, k})
                   : nm.mk_node(Kind::ITE, {c, k, b});
  lemma_no_abstract(nm.mk_node(Kind::EQUAL, {t, ite}), LemmaKind::ITE_EXPAND);
}

// Looks for active assertion constants whose processed assertion is false in the model, and ties
// each to its assertion by an equality.
bool
AbstractionModule::check_assertion_abstractions()
{
  size_t n = d_active_assertions.size();
  if (n == 0) return false;
  NodeManager& nm = d_env.nm();
  uint64_t count = 0;
  for (size_t i = 0; i < n; ++i)
  {
    Node b = d_active_assertions[i];
    if (d_refined_assertions.contains(b)) continue;
    Node p = d_abstractions_rev.at(b);
    if (bool_value(p)) continue;
    if (d_logger.is_log_enabled(2))
    {
      d_logger.log(2) << "violated assertion: " << b;
      d_logger.log(2) << "abstr assertion:    " << p;
    }
    d_found_wrong = true;
    lemma_no_abstract(nm.mk_node(Kind::EQUAL, {p, b}), LemmaKind::ASSERTION);
    d_refined_assertions.insert(b);
    // The limit is tested after a refinement, so even a limit of 0 lets one through.
    if (++count >= d_opt_assertion_refinements) break;
  }
  return count > 0;
}

// Tests a schema on the model values first and builds it over the real terms only if it evaluates
// to false there. True means that a new lemma was added, not merely that the schema was violated.
bool
AbstractionModule::check_lemma(const AbstractionLemma* lemma, const Node& val_x,
                               const Node& val_s, const Node& val_t,
                               const Node& x, const Node& s, const Node& t)
{
  Node result;
  Node probe = lemma->instance(val_x, val_s, val_t);
  if (!probe.is_null())
  {
    if (!d_rewriter.eval(probe).value<bool>())
    {
      result = lemma->instance(x, s, t);
    }
  }
  else
  {
    // A null probe means that the schema needs the values to choose its shape. They are passed
    // twice, once for the shape and once as operands, to make the formula evaluable.
    probe = lemma->instance(val_x, val_s, val_t, val_x, val_s, val_t);
    if (!probe.is_null() && !d_rewriter.eval(probe).value<bool>())
    {
      result = lemma->instance(val_x, val_s, val_t, x, s, t);
    }
  }
  if (result.is_null()) return false;
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << lemma->kind() << " inconsistent";
  }
  return lemma_no_abstract(result, lemma->kind());
}

// Sends a lemma whose operators must stay as they are. Returns false for a duplicate or if the
// solver state does not take it, so callers can go on to another lemma.
bool
AbstractionModule::lemma_no_abstract(const Node& lemma, LemmaKind kind)
{
  Node l = d_rewriter.rewrite(lemma);
  // The engine rewrites the lemma once more before it processes it, and
  // rewriting need not be idempotent: protect both forms.
  Node again = d_rewriter.rewrite(l);
  // Mapping the lemma to itself keeps processing from replacing its operators; otherwise t = x * s
  // would turn into t = t and refine nothing.
  d_abstraction_cache.try_emplace(l, l);
  d_abstraction_cache.try_emplace(again, again);
  d_own_lemmas.insert(l);
  d_own_lemmas.insert(again);
  if (!d_added_lemmas.insert(l)) return false;
  bool added = d_solver_state.lemma(l);
  // Only an accepted lemma sets the flag that ends the later stages of `check`.
  if (added)
  {
    d_added_lemma = true;
    d_stats.lemmas << kind;
  }
  return added;
}

// The term is kept with its lemma so that `check` can charge a sent value instance to it.
void
AbstractionModule::queue(const Node& term, const Node& lemma, LemmaKind kind)
{
  d_pending_lemmas.emplace_back(term, lemma, kind);
}

bool
AbstractionModule::bool_value(const Node& n)
{
  return d_solver_state.value(n).value<bool>();
}

}  // namespace vorx::abstract
