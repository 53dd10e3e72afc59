// Substitution, skolemization and model-based instantiation of the
// quantifier solver.
#include <algorithm>
#include <unordered_set>

#include "env/env.h"
#include "node/kind.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "option/options.h"
#include "rewrite/rewriter.h"
#include "solver/quant/mbqi_domain.h"
#include "solver/quant/quant_solver.h"
#include "solver/solver_state.h"
#include "solver/solving_context.h"
#include "util/error.h"
#include "util/logger.h"
#include "util/result.h"
#include "util/timer_statistic.h"

namespace vorx::quant {

using node::Kind;

namespace {

bool
is_binder(Kind kind)
{
  return kind == Kind::FORALL || kind == Kind::EXISTS || kind == Kind::LAMBDA;
}

/** q0 = forall x1 ... forall xn. B and the quantifiers q1 ... q(n-1) nested
 * in it, outermost first. */
std::vector<Node>
chain(const Node& q)
{
  std::vector<Node> quantifiers{q};
  while (quantifiers.back()[1].kind() == Kind::FORALL)
  {
    quantifiers.push_back(quantifiers.back()[1]);
  }
  return quantifiers;
}

/** The distinct constants below the terms, binder bodies included, in the
 * order found. */
std::vector<Node>
constants_below(const std::vector<Node>& terms)
{
  std::unordered_set<Node> seen;
  std::vector<Node> consts;
  std::vector<Node> visit(terms.begin(), terms.end());
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!seen.insert(cur).second) continue;
    if (cur.kind() == Kind::CONSTANT) consts.push_back(cur);
    visit.insert(visit.end(), cur.begin(), cur.end());
  }
  return consts;
}

/**
 * Fixes the constant `k` to `value` in `ctx`: by an equality, or, for a
 * function, an array or an element of an uninterpreted sort, whose
 * equalities the sub-context's solvers refuse, by an entry of `values` that
 * the caller substitutes into what it asserts.
 */
void
fix_constant(SolvingContext& ctx, const Node& k, const Node& value,
             std::unordered_map<Node, Node>& values)
{
  const Type& type = k.type();
  if (type.is_fun() || type.is_array() || type.is_uninterpreted())
  {
    values.emplace(k, value);
    return;
  }
  ctx.assert_formula(ctx.env().nm().mk_node(Kind::EQUAL, {k, value}));
}

}  // namespace

class QuantSolver::TerminatorScope
{
 public:
  TerminatorScope(SolvingContext& ctx, Terminator* terminator) : d_ctx(ctx)
  {
    d_ctx.env().configure_terminator(terminator);
  }
  ~TerminatorScope() { d_ctx.env().configure_terminator(nullptr); }
  TerminatorScope(const TerminatorScope&) = delete;
  TerminatorScope& operator=(const TerminatorScope&) = delete;

 private:
  SolvingContext& d_ctx;
};

std::unique_ptr<SolvingContext>
QuantSolver::new_mbqi_context(Env& env, Terminator* terminator)
{
  option::Options options;
  options.set(option::Option::ABSTRACTION, env.options().abstraction(), false);
  options.set(option::Option::PP_NORMALIZE, false, false);
  auto ctx = std::make_unique<SolvingContext>(env.nm(), options, "mbqi", true);
  ctx->env().configure_terminator(terminator);
  return ctx;
}

Node
QuantSolver::substitute(const Node& term,
                        const std::unordered_map<Node, Node>& map)
{
  NodeManager& nm = d_env.nm();
  std::unordered_map<Node, Node> cache;
  std::vector<Node> children;
  std::vector<Node> visit{term};
  while (!visit.empty())
  {
    Node cur = visit.back();
    auto [it, inserted] = cache.try_emplace(cur);
    if (inserted)
    {
      if (auto mapped = map.find(cur); mapped != map.end())
      {
        it->second = mapped->second;
        visit.pop_back();
      }
      // Below a binder of a key the variable means the binder's own.
      else if (is_binder(cur.kind()) && map.contains(cur[0]))
      {
        it->second = cur;
        visit.pop_back();
      }
      else
      {
        visit.insert(visit.end(), cur.begin(), cur.end());
      }
      continue;
    }
    visit.pop_back();
    if (!it->second.is_null()) continue;
    children.clear();
    for (const Node& child : cur) children.push_back(cache.at(child));
    cache.at(cur) = node::utils::rebuild_node(nm, cur, children);
  }
  return cache.at(term);
}

Node
QuantSolver::instantiate(const Node& q,
                         const std::unordered_map<Node, Node>& map)
{
  Node body = q[1];
  while (body.kind() == Kind::FORALL) body = body[1];
  return substitute(body, map);
}

Node
QuantSolver::skolemize(const Node& q)
{
  bool log = d_logger.is_log_enabled(2);
  if (log) d_logger.log(2) << "Skolemize " << q;
  std::unordered_map<Node, Node> map;
  // The innermost binder of a variable bound twice wins.
  for (const Node& qi : chain(q))
  {
    const Node& sk = skolem_const(qi);
    map[qi[0]] = sk;
    if (log) d_logger.log(2) << "  " << qi[0] << " -> " << sk;
  }
  return instantiate(q, map);
}

const Node&
QuantSolver::skolemization_lemma(const Node& q)
{
  if (auto it = d_skolemization_lemmas.find(q);
      it != d_skolemization_lemmas.end())
  {
    return it->second;
  }
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "Skolemization lemma: " << q;
  }
  NodeManager& nm = d_env.nm();
  Node lemma = nm.mk_node(
      Kind::IMPLIES,
      {nm.mk_node(Kind::NOT, {q}), nm.mk_node(Kind::NOT, {skolemize(q)})});
  Node rewritten = d_env.rewriter().rewrite(lemma);
  return d_skolemization_lemmas.insert(q, rewritten).first->second;
}

const Node&
QuantSolver::mbqi_inst(const Node& q)
{
  if (auto it = d_mbqi_insts.find(q); it != d_mbqi_insts.end())
  {
    return it->second;
  }
  std::unordered_map<Node, Node> map;
  for (const Node& qi : chain(q)) map[qi[0]] = inst_const(qi);
  Node inst = d_env.nm().mk_node(Kind::NOT, {instantiate(q, map)});
  return d_mbqi_insts.emplace(q, std::move(inst)).first->second;
}

Node
QuantSolver::ground_term(const Node& value)
{
  const Type& type = value.type();
  if (std::find(d_indexed_sorts.begin(), d_indexed_sorts.end(), type)
      == d_indexed_sorts.end())
  {
    d_indexed_sorts.push_back(type);
    // By index: a value query may register terms with the engine.
    for (size_t i = 0; i < d_ground_terms.size(); ++i)
    {
      Node t = d_ground_terms[i];
      if (t.type() != type) continue;
      d_ground_by_value.try_emplace(d_solver_state.value(t), t);
    }
  }
  auto it = d_ground_by_value.find(value);
  return it == d_ground_by_value.end() ? Node() : it->second;
}

const Node&
QuantSolver::domain_element(const Type& type)
{
  auto [it, inserted] = d_domain_elements.try_emplace(type);
  if (inserted) it->second = d_env.nm().mk_const(type);
  return it->second;
}

void
QuantSolver::ground_values(const Type& type, std::vector<Node>& values)
{
  // By index: a value query may register terms with the engine.
  for (size_t i = 0; i < d_ground_terms.size(); ++i)
  {
    Node t = d_ground_terms[i];
    if (t.type() == type) values.push_back(d_solver_state.value(t));
  }
}

Node
QuantSolver::mbqi_lemma(const Node& q, const MbqiDomain& domain)
{
  NodeManager& nm = d_env.nm();
  std::unordered_map<Node, Node> values, terms;
  for (const Node& qi : chain(q))
  {
    const Node& k = inst_const(qi);
    Node value = domain.decode(k, d_mbqi_ctx->get_value(domain.encoded(k)));
    // The one element of a sort nothing names yet: a new ground term.
    if (value.is_null()) value = domain_element(k.type());
    Node term = ground_term(value);
    values[qi[0]] = value;
    terms[qi[0]] = term.is_null() ? value : term;
  }
  // An instance at ground terms holds only while they keep their values:
  // over a finite domain the same counterexample could come back forever,
  // each time with other ground terms. The second time it is excluded by
  // its values, of which there are finitely many.
  Node at_values = nm.mk_node(Kind::IMPLIES, {q, instantiate(q, values)});
  if (!d_value_instances.insert(at_values)) return at_values;
  return nm.mk_node(Kind::IMPLIES, {q, instantiate(q, terms)});
}

bool
QuantSolver::mbqi_check(const std::vector<Node>& active)
{
  util::Timer timer(d_stats.time_mbqi);
  d_ground_by_value.clear();
  d_indexed_sorts.clear();
  d_mbqi_ctx = new_mbqi_context(d_env, d_env.terminator());
  TerminatorScope terminator(*d_mbqi_ctx, d_env.terminator());

  // Only the model constants that an instance mentions are fixed: the
  // others would be free constants with one equality each, which changes
  // no answer but costs bit-blasting, and for functions and arrays an
  // equality the sub-context may refuse.
  std::vector<Node> insts;
  for (const Node& q : active) insts.push_back(mbqi_inst(q));
  std::vector<Node> consts = constants_below(insts);
  std::unordered_set<Node> mentioned(consts.begin(), consts.end());
  std::unordered_map<Node, Node> values;
  for (size_t i = 0; i < d_model_consts.size(); ++i)
  {
    Node k = d_model_consts[i];
    if (!mentioned.contains(k)) continue;
    fix_constant(*d_mbqi_ctx, k, d_solver_state.value(k), values);
  }
  if (!values.empty())
  {
    for (Node& inst : insts) inst = substitute(inst, values);
  }
  std::unordered_set<Node> free;
  for (const Node& q : active)
  {
    for (const Node& qi : chain(q)) free.insert(inst_const(qi));
  }
  MbqiDomain domain;
  domain.encode(d_env.nm(), insts, free,
                [this](const Type& type, std::vector<Node>& values) {
                  ground_values(type, values);
                });
  for (const Node& range : domain.constraints())
  {
    d_mbqi_ctx->assert_formula(range);
  }

  bool log = d_logger.is_log_enabled(2);
  size_t settled = 0;
  for (size_t i = 0; i < active.size(); ++i)
  {
    const Node& q = active[i];
    ++d_stats.mbqi_checks;
    d_mbqi_ctx->push();
    d_mbqi_ctx->assert_formula(insts[i]);
    if (log) d_logger.log(2) << "mbqi check: " << insts[i];
    Result res = d_mbqi_ctx->solve();
    if (log) d_logger.log(2) << res;
    if (res == Result::SAT)
    {
      lemma(mbqi_lemma(q, domain), LemmaKind::MBQI_INST);
    }
    else if (res == Result::UNSAT)
    {
      ++settled;
    }
    d_mbqi_ctx->pop();
  }
  if (settled < active.size()) return false;
  if (log) d_logger.log(2) << "mbqi: all inactive";
  return true;
}

bool
QuantSolver::decide(const Node& q, Terminator* terminator,
                    const std::function<Node(const Node&)>& value_of)
{
  auto ctx = new_mbqi_context(d_env, terminator);
  std::unordered_map<Node, Node> values;
  for (const Node& k : constants_below({q}))
  {
    fix_constant(*ctx, k, value_of(k), values);
  }
  const Node& inst = mbqi_inst(q);
  ctx->assert_formula(values.empty() ? inst : substitute(inst, values));
  Result res = ctx->solve();
  if (res == Result::UNKNOWN)
  {
    throw Error("cannot determine the value of a quantified term");
  }
  return res == Result::UNSAT;
}

}  // namespace vorx::quant
