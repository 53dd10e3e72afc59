/*
 * Decides bit-vector assertions by local search. Registering an assertion translates its terms
 * bottom-up into search nodes and makes the top one a root; solving then moves until the engine
 * answers or a limit ends the loop. Two maps link the sides: d_node_map leads from terms to node
 * ids and must hold a term's operands before the term is translated, and d_root_map leads from
 * root ids back to assertions for the model check and the core. With constant bits in use, the
 * bit-blaster has to process an assertion before its translation starts. A SAT answer of the
 * engine is passed on only after the assertions evaluate to true.
 */
#include "solver/bv/bv_prop_solver.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "env/env.h"
#include "ls/bitvector_node.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "rewrite/rewriter.h"
#include "solver/bv/bv_bitblast_solver.h"
#include "solver/bv/bv_solver.h"
#include "solver/solver_state.h"
#include "util/logger.h"

namespace vorx::bv {

using node::Kind;

namespace {

const char* const s_prefix = "solver::bv::prop::";

/** option + counter, or 0 (no limit) for an option of 0; saturates, so that
 *  a huge option never wraps into a limit that is already reached. */
uint64_t
limit(uint64_t option, uint64_t counter)
{
  if (option == 0) return 0;
  uint64_t max = std::numeric_limits<uint64_t>::max();
  // Compared by subtraction, as the sum itself could wrap: with the counter 5 below the maximum
  // and an option of 10, 10 > 5 yields the maximum.
  return option > max - counter ? max : option + counter;
}

/** The local-search kind of a term kind; CONST for an input. */
ls::NodeKind
ls_kind(Kind kind)
{
  switch (kind)
  {
    // Both compare two operands and give one bit; mk_node makes Booleans one bit wide, so one
    // search kind serves both.
    case Kind::EQUAL:
    case Kind::BV_COMP: return ls::NodeKind::EQ;
    case Kind::NOT: return ls::NodeKind::NOT;
    case Kind::AND: return ls::NodeKind::AND;
    case Kind::ITE: return ls::NodeKind::ITE;
    case Kind::BV_ADD: return ls::NodeKind::BV_ADD;
    case Kind::BV_AND: return ls::NodeKind::BV_AND;
    case Kind::BV_ASHR: return ls::NodeKind::BV_ASHR;
    case Kind::BV_CONCAT: return ls::NodeKind::BV_CONCAT;
    case Kind::BV_EXTRACT: return ls::NodeKind::BV_EXTRACT;
    case Kind::BV_MUL: return ls::NodeKind::BV_MUL;
    case Kind::BV_NOT: return ls::NodeKind::BV_NOT;
    case Kind::BV_SHL: return ls::NodeKind::BV_SHL;
    case Kind::BV_SHR: return ls::NodeKind::BV_SHR;
    case Kind::BV_SLT: return ls::NodeKind::BV_SLT;
    case Kind::BV_UDIV: return ls::NodeKind::BV_UDIV;
    case Kind::BV_ULT: return ls::NodeKind::BV_ULT;
    case Kind::BV_UREM: return ls::NodeKind::BV_UREM;
    case Kind::BV_XOR: return ls::NodeKind::BV_XOR;
    // An operator without a search counterpart becomes an input that the search sets without
    // regard to its operands, so its value can contradict theirs. model_holds() catches that.
    default: return ls::NodeKind::CONST;
  }
}

}  // namespace

BvPropSolver::LsBacktrack::LsBacktrack(backtrack::BacktrackManager* mgr)
    : Backtrackable(mgr)
{
  enroll();
}

void
BvPropSolver::LsBacktrack::push()
{
  // Null until the constructor of BvPropSolver hands over the engine; until then there are no root
  // scopes to keep.
  if (d_ls) d_ls->push();
}

void
BvPropSolver::LsBacktrack::pop()
{
  if (d_ls) d_ls->pop();
}

BvPropSolver::Statistics::Statistics(util::Statistics& stats)
    : num_checks(stats.register_statistic<uint64_t>(std::string(s_prefix)
                                                    + "num_checks")),
      num_assertions(stats.register_statistic<uint64_t>(std::string(s_prefix)
                                                        + "num_assertions")),
      num_bits_fixed(stats.register_statistic<uint64_t>(std::string(s_prefix)
                                                        + "num_bits_fixed")),
      num_bits_total(stats.register_statistic<uint64_t>(std::string(s_prefix)
                                                        + "num_bits_total")),
      time_mk_node(stats.register_statistic<util::TimerStatistic>(
          std::string(s_prefix) + "time_mk_node")),
      time_check(stats.register_statistic<util::TimerStatistic>(
          std::string(s_prefix) + "time_check"))
{
}

BvPropSolver::BvPropSolver(Env& env, SolverState& state,
                           BvBitblastSolver& bb_solver)
    : Solver(env, state),
      d_bb_solver(bb_solver),
      d_backtrack(state.backtrack_mgr()),
      d_stats(env.statistics())
{
  const option::Options& opts = env.options();
  d_nprops = opts.prop_nprops();
  d_nupdates = opts.prop_nupdates();
  d_ls = std::make_unique<ls::LocalSearchBV>(
      d_nprops, d_nupdates, static_cast<uint32_t>(opts.seed()),
      static_cast<uint32_t>(opts.log_level()),
      static_cast<uint32_t>(opts.verbosity()), s_prefix, &env.statistics());
  ls::LocalSearchBV::Options& ls_opts = d_ls->d_options;
  ls_opts.use_ineq_bounds = opts.prop_ineq_bounds();
  ls_opts.use_opt_lt_concat_sext = opts.prop_opt_lt_concat_sext();
  ls_opts.path_sel_essential =
      opts.prop_path_sel() == option::PropPathSelection::ESSENTIAL;
  ls_opts.prob_pick_inv_value =
      static_cast<uint32_t>(opts.prop_prob_pick_inv_value());
  // The option gives the chance of a random input in parts per 1000, the engine takes that of an
  // essential one: 10 becomes 990.
  ls_opts.prob_pick_ess_input =
      static_cast<uint32_t>(1000 - opts.prop_prob_pick_rand_input());
  d_ls->init();
  // The callback keeps a reference to env, which therefore has to outlive the engine.
  d_ls->set_terminate([&env]() { return env.terminate(); });
  // d_backtrack keeps a bare pointer to the engine. It is declared after d_ls and so destroyed
  // before it; keep that order of the members.
  d_backtrack.set_engine(d_ls.get());
  d_use_const_bits = opts.prop_const_bits();
  d_use_sext = opts.prop_sext();
  d_normalize = opts.prop_normalize();
}

BvPropSolver::~BvPropSolver() = default;

void
BvPropSolver::register_assertion(const Node& assertion, bool top_level,
                                 bool is_lemma)
{
  (void)is_lemma;
  ++d_stats.num_assertions;
  // Must come before the translation: mk_node() reads the bits of each term that is not a value,
  // and they exist only once the assertion is bit-blasted.
  if (d_use_const_bits) d_bb_solver.bitblaster().bitblast(assertion);
  // Bottom-up: a term is translated after its operands (theory leaves are
  // not looked into); awaiting[t] while its operands are pending.
  std::vector<Node> visit{assertion};
  std::unordered_map<Node, bool> awaiting;
  while (!visit.empty())
  {
    Node cur = visit.back();
    // A shared term can be on the stack more than once, or be known from an earlier assertion. For
    // and(a, a), the upper a is translated and the lower one is dropped here.
    if (d_node_map.count(cur))
    {
      visit.pop_back();
      continue;
    }
    auto [it, inserted] = awaiting.emplace(cur, true);
    if (inserted)
    {
      // A leaf stays on the stack with nothing above it, so the next round finds it awaiting and
      // translates it.
      if (BvSolver::is_leaf(cur)) continue;
      // Pushed from last to first, so that operand 0 is on top and gets translated first.
      for (size_t i = cur.num_children(); i-- > 0;) visit.push_back(cur[i]);
      continue;
    }
    visit.pop_back();
    if (!it->second) continue;
    it->second = false;
    d_node_map.emplace(cur, mk_node(cur));
  }
  uint64_t id = d_node_map.at(assertion);
  d_ls->register_root(id, top_level);
  // Entries are not removed on a pop; readers look up only ids that the engine names as roots.
  d_root_map[id] = assertion;
}

uint64_t
BvPropSolver::mk_node(const Node& term)
{
  util::Timer timer(d_stats.time_mk_node);
  const Type& type = term.type();
  // The search knows bit-vectors only, so a Boolean becomes a vector of width 1.
  uint64_t width = type.is_bool() ? 1 : type.bv_size();
  BitVectorDomain domain(width);
  if (term.is_value())
  {
    if (type.is_bool())
      domain.fix_bit(0, term.value<bool>());
    else
      domain.fix(term.value<BitVector>());
  }
  else if (d_use_const_bits)
  {
    const AigTermBitblaster::Bits& bits = d_bb_solver.bitblaster().bits(term);
    for (size_t i = 0; i < bits.size(); ++i)
    {
      // Only bits that bit-blasting reduced to a constant are fixed; the search has to find the
      // others.
      if (!bits[i].is_true() && !bits[i].is_false()) continue;
      // The two sides number bits in opposite directions: at width 8, bits[0] goes to domain bit 7
      // and bits[7] to bit 0.
      domain.fix_bit(width - 1 - i, bits[i].is_true());
      ++d_stats.num_bits_fixed;
    }
    d_stats.num_bits_total += width;
  }
  std::optional<std::string> symbol;
  if (Node::SymbolRef s = term.symbol())
    symbol = s->get();
  else
    symbol = "@t" + std::to_string(term.id());

  // A leaf is an input whatever its kind: its operands were not visited, so looking them up in
  // d_node_map below would throw.
  ls::NodeKind kind =
      BvSolver::is_leaf(term) ? ls::NodeKind::CONST : ls_kind(term.kind());
  // An input starts at the lower bound of its domain, which agrees with the fixed bits and, for a
  // value, is the value itself.
  if (kind == ls::NodeKind::CONST)
    return d_ls->mk_node(domain.lo(), domain, symbol);
  std::vector<uint64_t> children;
  std::vector<uint64_t> indices;
  Node x;
  if (kind == ls::NodeKind::BV_CONCAT && d_use_sext
      && node::utils::is_bv_sext(term, x))
  {
    // A concatenation that only repeats the sign bit of x is handed over as one operand and the
    // number of added bits: extending 8 bits to 32 gives the child x and the index 24.
    kind = ls::NodeKind::BV_SEXT;
    children.push_back(d_node_map.at(x));
    indices.push_back(term[0].type().bv_size());
  }
  else
  {
    for (const Node& child : term) children.push_back(d_node_map.at(child));
    for (size_t i = 0; i < term.num_indices(); ++i)
      indices.push_back(term.index(i));
  }
  return d_ls->mk_node(kind, domain, children, indices, symbol);
}

Result
BvPropSolver::solve()
{
  util::Timer timer(d_stats.time_check);
  ++d_stats.num_checks;
  if (d_normalize) d_ls->normalize();
  // The engine's counters run on from one solve to the next, so the option is a budget for this
  // call: 10000 with 2500 steps already done stops at 12500.
  uint64_t max_nprops = limit(d_nprops, d_ls->num_props());
  uint64_t max_nupdates = limit(d_nupdates, d_ls->num_updates());
  d_ls->set_max_nprops(max_nprops);
  d_ls->set_max_nupdates(max_nupdates);
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1) << "set propagation limit to " << max_nprops;
    d_logger.log(1) << "set cone update limit to " << max_nupdates;
  }
  Result res = Result::UNKNOWN;
  uint64_t interval = 100, threshold = 1000;
  bool progress = d_env.options().verbosity() != 0;
  for (uint64_t i = 0;; ++i)
  {
    // Tested before each move. Leaving here keeps the answer UNKNOWN, and a maximum of 0 switches
    // its test off.
    if (d_env.terminate()
        || (max_nprops != 0 && d_ls->num_props() >= max_nprops)
        || (max_nupdates != 0 && d_ls->num_updates() >= max_nupdates))
    {
      break;
    }
    if (progress && i % interval == 0)
    {
      print_progress();
      // Reports thin out as the search goes on: every 100 moves up to 1000, then every 1000 up to
      // 10000, and so on until the interval stays at 1000000.
      if (i <= 1000000 && i >= threshold)
      {
        interval = threshold;
        threshold *= 10;
      }
    }
    int32_t r = d_ls->move();
    if (r == ls::LocalSearchBV::s_unsat)
    {
      res = Result::UNSAT;
      break;
    }
    if (r == ls::LocalSearchBV::s_sat)
    {
      res = Result::SAT;
      break;
    }
  }
  print_progress();
  // A root's value comes from the graph; a model of the assertions needs
  // their leaves' values to make them true (inputs of kinds the search
  // does not know take any value).
  if (res == Result::SAT && !model_holds()) res = Result::UNKNOWN;
  return res;
}

// Recomputes the assertions from their leaves alone. The walk also goes below operators that are
// mere inputs to the search: if it chose 5 for such a term but the operands' values give 3, the
// evaluation uses 3.
bool
BvPropSolver::model_holds()
{
  NodeManager& nm = d_env.nm();
  std::unordered_map<Node, Node> leaves;
  std::vector<Node> visit;
  std::unordered_map<Node, bool> seen;
  for (uint64_t id : d_ls->roots())
  {
    const Node& assertion = d_root_map.at(id);
    visit.push_back(assertion);
    while (!visit.empty())
    {
      Node cur = visit.back();
      visit.pop_back();
      // Shared by all roots, so a term that several assertions contain is walked once.
      if (!seen.emplace(cur, true).second) continue;
      if (BvSolver::is_leaf(cur))
      {
        if (!cur.is_value()) leaves.emplace(cur, value(cur));
        continue;
      }
      for (const Node& child : cur) visit.push_back(child);
    }
  }
  // One cache can serve all roots because the leaf values no longer change.
  std::unordered_map<Node, Node> cache;
  Rewriter& rw = d_env.rewriter();
  for (uint64_t id : d_ls->roots())
  {
    Node v =
        rw.eval(node::utils::substitute(nm, d_root_map.at(id), leaves, cache));
    // An assertion that does not evaluate to a value counts as not holding, which turns the answer
    // into UNKNOWN rather than SAT.
    if (!v.is_value() || !v.type().is_bool() || !v.value<bool>()) return false;
  }
  return true;
}

Node
BvPropSolver::value(const Node& term)
{
  NodeManager& nm = d_env.nm();
  auto it = d_node_map.find(term);
  if (it == d_node_map.end())
  {
    // The search has never seen this term, so it puts no constraint on it.
    return node::utils::mk_default_value(nm, term.type());
  }
  const BitVector& v = d_ls->get_assignment(it->second);
  if (term.type().is_bool()) return nm.mk_value(v.is_true());
  return nm.mk_value(v);
}

void
BvPropSolver::unsat_core(std::vector<Node>& core) const
{
  // The engine names one root, so the core is a single assertion; at() throws for an id that was
  // never registered.
  core.push_back(d_root_map.at(d_ls->get_false_root()));
}

void
BvPropSolver::print_progress() const
{
  if (!d_logger.is_msg_enabled(2)) return;
  uint64_t roots = d_ls->get_num_roots();
  uint64_t sat = roots - d_ls->get_num_roots_unsat();
  // Without roots every one of them holds.
  double pct = roots == 0 ? 100.0 : 100.0 * static_cast<double>(sat) / roots;
  std::stringstream line;
  // Three significant digits, not three decimals: 5 of 8 roots print as 62.5%, 2 of 3 as 66.7%.
  line << sat << "/" << roots << " roots satisfied (" << std::setprecision(3)
       << pct << "%), moves: " << d_ls->num_moves()
       << ", propagation steps: " << d_ls->num_props()
       << ", updates: " << d_ls->num_updates();
  d_logger.msg(1) << line.str();
}

}  // namespace vorx::bv
