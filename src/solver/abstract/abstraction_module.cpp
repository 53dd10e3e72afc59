/*
 * Sets up the abstraction module and answers lookups between terms and the abstractions that stand
 * for them. The maps from term to abstraction and back live as long as the module, while the lists
 * of active abstractions and assertions follow the backtrack manager of the solver state.
 * Abstractions registered here are the ones the refinement check later compares with the model.
 */
#include "solver/abstract/abstraction_module.h"

#include <algorithm>

#include "env/env.h"
#include "option/options.h"
#include "solver/solver_state.h"
#include "util/histogram_statistic.h"
#include "util/statistics.h"
#include "util/timer_statistic.h"

namespace vorx::abstract {

AbstractionModule::Statistics::Statistics(util::Statistics& stats,
                                          const std::string& prefix)
    : num_terms(stats.register_statistic<uint64_t>(prefix + "terms::total")),
      num_checks(stats.register_statistic<uint64_t>(prefix + "num_checks")),
      terms(
          stats.register_statistic<util::HistogramStatistic>(prefix + "terms")),
      lemmas(stats.register_statistic<util::HistogramStatistic>(prefix
                                                                + "lemmas")),
      time_check(
          stats.register_statistic<util::TimerStatistic>(prefix + "time_check"))
{
}

// The abstraction width is at least 3 whatever the option says: 1 becomes 3, 32 stays 32. The
// lemma lists are built last, from the node manager and the options.
AbstractionModule::AbstractionModule(Env& env, SolverState& state)
    : d_env(env),
      d_logger(env.logger()),
      d_solver_state(state),
      d_rewriter(env.rewriter()),
      d_active_abstractions(state.backtrack_mgr()),
      d_processed_assertions(state.backtrack_mgr()),
      d_active_assertions(state.backtrack_mgr()),
      d_refined_assertions(state.backtrack_mgr()),
      d_added_lemmas(state.backtrack_mgr()),
      d_minimum_size(
          std::max<uint64_t>(env.options().abstraction_bv_size(), 3)),
      d_opt_eager_refine(env.options().abstraction_eager_refine()),
      d_opt_value_inst_limit(env.options().abstraction_value_limit()),
      d_opt_value_inst_only(env.options().abstraction_value_only()),
      d_opt_abstract_assertions(env.options().abstraction_assert()),
      d_opt_assertion_refinements(env.options().abstraction_assert_refs()),
      d_opt_inc_bitblast(env.options().abstraction_inc_bitblast()),
      d_stats(env.statistics(), "solver::abstract::")
{
  d_abstr_lemmas = mk_lemma_lists(env.nm(), env.options());
}

AbstractionModule::~AbstractionModule() = default;

bool
AbstractionModule::is_abstraction(const Node& n) const
{
  return d_abstractions_rev.contains(n);
}

void
AbstractionModule::register_abstraction(const Node& abstr)
{
  d_active_abstractions.push_back(abstr);
}

// An assertion recorded as its own original was not changed by processing and does not count.
bool
AbstractionModule::is_processed_assertion(const Node& n) const
{
  const Node* original = d_processed_assertions.find(n);
  return original && *original != n;
}

const Node&
AbstractionModule::get_original_assertion(const Node& n) const
{
  return *d_processed_assertions.find(n);
}

// Throws std::out_of_range if the term has no abstraction.
const Node&
AbstractionModule::get_abstraction(const Node& term) const
{
  return d_abstractions.at(term);
}

// Only childless nodes can qualify, since operator abstractions are applications with children.
Node
AbstractionModule::abstracted_assertion(const Node& n) const
{
  if (n.num_children() != 0) return Node();
  auto it = d_abstractions_rev.find(n);
  if (it == d_abstractions_rev.end()) return Node();
  auto back = d_assertion_abstractions.find(it->second);
  // Being in the reverse map is not enough: the Boolean constants for slices of an equality are
  // there too. Only a constant that its term maps back to as an assertion abstraction is accepted.
  if (back == d_assertion_abstractions.end() || back->second != n)
  {
    return Node();
  }
  return it->second;
}

}  // namespace vorx::abstract
