/*
 * Checks the array terms of the current model by moving accesses through the term graph.
 * Registration collects reads and equalities; check first records the parents of terms below
 * equalities, then starts an access from each read and from the stores met under true equalities.
 * An access travels down through stores and if-then-else terms and up through the recorded
 * parents, and d_accesses keeps one access per array and index value. Two accesses that meet with
 * different elements produce a lemma. Array-valued elements that cannot be decided as terms are
 * set aside in d_meetings and compared by value at the end.
 */
#include "solver/array/array_solver.h"

#include "env/env.h"
#include "env/terminator_poll.h"
#include "node/kind.h"
#include "node/theory_of.h"
#include "solver/solver_state.h"
#include "type/type.h"
#include "util/logger.h"
#include "util/scoped_flag.h"
#include "util/statistics.h"

namespace vorx::array {

using node::Kind;

// The hash comes from the index value alone, matching operator==, so an AccessSet holds at most
// one access per index value and a lookup finds the access that a new one must agree with.
ArraySolver::Access::Access(const Node& access, const Node& index_value,
                            const Node& element_value)
    : d_access(access),
      d_hash(index_value.id()),
      d_element_value(element_value),
      d_index_value(index_value)
{
}

// Tested by the kind that has the child, not by the other one: with the
// kind known, the optimizer sees that the record has children, where it
// otherwise follows a childless path to a null child list and warns.
const Node&
ArraySolver::Access::element() const
{
  return d_access.kind() == Kind::STORE ? d_access[2] : d_access;
}

const Node&
ArraySolver::Access::array() const
{
  return d_access.kind() == Kind::SELECT ? d_access[0] : d_access;
}

size_t
ArraySolver::HashPair::operator()(const NodePair& pair) const
{
  // The sum does not depend on the order: ids (3, 5) and (5, 3) both hash to 8. Unrelated pairs
  // such as (2, 6) collide there too and are told apart by KeyEqualPair, which must stay symmetric
  // as well.
  return static_cast<size_t>(pair.first.id() + pair.second.id());
}

bool
ArraySolver::KeyEqualPair::operator()(const NodePair& a,
                                      const NodePair& b) const
{
  return (a.first == b.first && a.second == b.second)
         || (a.first == b.second && a.second == b.first);
}

ArraySolver::Statistics::Statistics(util::Statistics& stats)
    : num_checks(
        stats.register_statistic<uint64_t>("solver::array::num_checks")),
      propagations(
          stats.register_statistic<uint64_t>("solver::array::propagations")),
      propagations_up(
          stats.register_statistic<uint64_t>("solver::array::propagations_up")),
      propagations_down(stats.register_statistic<uint64_t>(
          "solver::array::propagations_down")),
      lemma_size(stats.register_statistic<util::HistogramStatistic>(
          "solver::array::lemma_size")),
      time_check(stats.register_statistic<util::TimerStatistic>(
          "solver::array::time_check"))
{
}

// The containers given the backtrack manager follow push and pop. The others are plain members:
// accesses, checked terms and cached model values are rebuilt by each check instead.
ArraySolver::ArraySolver(Env& env, SolverState& state)
    : Solver(env, state),
      d_selects(state.backtrack_mgr()),
      d_equalities(state.backtrack_mgr()),
      d_parents(state.backtrack_mgr()),
      d_parents_visited(state.backtrack_mgr()),
      d_diseq_sent(state.backtrack_mgr()),
      d_registered_elements(state.backtrack_mgr()),
      d_stats(env.statistics())
{
}

ArraySolver::~ArraySolver() = default;

bool
ArraySolver::is_theory_leaf(const Node& term)
{
  return node::theory_of(term) == node::Theory::ARRAY;
}

void
ArraySolver::register_term(const Node& term)
{
  if (term.kind() == Kind::SELECT)
  {
    d_selects.push_back(term);
  }
  else if (term.kind() == Kind::EQUAL)
  {
    d_equalities.push_back(term);
  }
}

bool
ArraySolver::check()
{
  if (d_logger.is_log_enabled(1))
  {
    d_logger.log(1);
    d_logger.log(1) << "*** check arrays";
  }
  // These two go before the early return, so a call with nothing registered does not leave the
  // accesses or values of an earlier model behind.
  d_accesses.clear();
  d_model_values.clear();
  if (d_selects.empty() && d_equalities.empty()) return true;

  util::Timer timer(d_stats.time_check);
  d_checked.clear();
  d_lemma_cache.clear();
  ++d_stats.num_checks;
  d_active_equalities.clear();
  d_meetings.clear();
  d_nested = false;
  d_unsupported = false;
  d_num_sent = 0;
  util::ScopedFlag scope(d_in_check);

  bool log = d_logger.is_log_enabled(2);
  if (log) d_logger.log(2) << "active equalities:";
  // Asking for values may register terms, which appends to the vectors:
  // every walk over them goes by position and copies the element.
  for (size_t i = 0; i < d_equalities.size(); ++i)
  {
    Node equality = d_equalities[i];
    bool value = bool_value(equality);
    d_active_equalities[{equality[0], equality[1]}] = value;
    if (log)
    {
      d_logger.log(2) << "  " << (value ? "true" : "false") << ": " << equality;
    }
    compute_parents(equality);
  }

  size_t select_pos = 0, equality_pos = 0;
  // Checking a read can register equalities and checking an equality can register reads, so the
  // two lists are drained in turn until neither has grown. The positions only advance, so no entry
  // is handled twice in one check.
  while (select_pos < d_selects.size() || equality_pos < d_equalities.size())
  {
    for (; select_pos < d_selects.size(); ++select_pos)
    {
      check_access(Node(d_selects[select_pos]));
    }
    for (; equality_pos < d_equalities.size(); ++equality_pos)
    {
      check_equality(Node(d_equalities[equality_pos]));
    }
  }
  // Values of a model that lemmas already refute would only add more.
  if (d_num_sent > 0) return true;
  if (d_unsupported)
  {
    d_solver_state.unsupported(
        "Equality over constant arrays not fully supported yet");
  }
  // This runs last because it compares values built from the accesses, which are complete only
  // once both lists are drained.
  if (d_nested) check_values();
  return true;
}

void
ArraySolver::compute_parents(const Node& equality)
{
  std::vector<Node> visit{equality};
  while (!visit.empty())
  {
    d_env.poll().step();
    Node cur = std::move(visit.back());
    visit.pop_back();
    // The mark and the parent entries are undone by the same pops. A term marked while its entries
    // were gone would lose its upward propagation, and entries without the mark would be added a
    // second time. On later checks an equality already walked stops here at once.
    if (!d_parents_visited.insert(cur)) continue;
    switch (cur.kind())
    {
      case Kind::EQUAL:
        d_parents.add(cur[0], cur);
        d_parents.add(cur[1], cur);
        visit.push_back(cur[0]);
        visit.push_back(cur[1]);
        break;
      case Kind::STORE:
        // Only the array below the store is followed; its index and element are not arrays above
        // or below it in this chain.
        d_parents.add(cur[0], cur);
        visit.push_back(cur[0]);
        break;
      case Kind::ITE:
        d_parents.add(cur[1], cur);
        d_parents.add(cur[2], cur);
        visit.push_back(cur[1]);
        visit.push_back(cur[2]);
        break;
      default: break;
    }
  }
}

ArraySolver::Access
ArraySolver::make_access(const Node& term)
{
  Node index_value = model_value(term[1]);
  const Node& element = term.kind() == Kind::SELECT ? term : term[2];
  // Array elements are compared as terms; their values are built after the
  // check from the complete accesses, so only their registration is due.
  if (element.type().is_array())
  {
    d_nested = true;
    // For a read the element is the term itself, already being checked here; only a stored element
    // may hold reads that nobody has registered yet.
    if (element != term) register_element(element);
    return Access(term, index_value, Node());
  }
  return Access(term, index_value, model_value(element));
}

void
ArraySolver::check_access(const Node& term)
{
  // A store can be reached from several equalities, and a read both from its list and as the side
  // of an equality; one walk per check is enough.
  if (!d_checked.insert(term).second) return;
  // Reported once the check is done, unless a lemma refutes the model: the
  // answer must not depend on the order in which the equalities are met.
  if (term.kind() == Kind::CONST_ARRAY)
  {
    d_unsupported = true;
    return;
  }
  bool log = d_logger.is_log_enabled(2);
  if (log) d_logger.log(2);
  if (d_logger.is_log_enabled(1)) d_logger.log(1) << "check: " << term;

  Access access = make_access(term);
  if (log)
  {
    d_logger.log(2) << "index:   " << access.index_value();
    d_logger.log(2) << "element: " << access.element_value();
  }

  uint64_t propagations = 0, down = 0;
  // A read starts at the array it reads, a store at itself. There the store meets its own index
  // and element, agrees with them, and moves on to its parents only.
  std::vector<Node> visit{access.array()};
  while (!visit.empty())
  {
    d_env.poll().step();
    Node array = std::move(visit.back());
    visit.pop_back();
    if (log) d_logger.log(2) << "> array: " << array;
    ++propagations;

    AccessSet& accesses = d_accesses[array];
    auto it = accesses.find(access);
    if (it != accesses.end())
    {
      // An agreeing access was here before and has already been propagated from this array, so
      // this path can end.
      if (is_equal(access, *it)) continue;
      // A null element value marks an array element. Not being known equal as terms does not prove
      // a difference, so no lemma is sent yet and the rest of the walk continues.
      if (access.element_value().is_null())
      {
        defer(array, access, &*it);
        continue;
      }
      Access existing = *it;
      if (log)
      {
        d_logger.log(2) << "✖ congruence lemma";
        d_logger.log(2) << "access1: " << access.get();
        d_logger.log(2) << "access2: " << existing.get();
      }
      add_congruence_lemma(array, access, existing);
      // The lemma already refutes the model for this access, so the arrays still to visit are
      // dropped.
      break;
    }
    // Recorded before moving on, which makes the walk end on cycles: with a = b true, an access
    // going from a to b and back to a finds itself and stops.
    accesses.insert(access);

    bool conflict = false;
    switch (array.kind())
    {
      case Kind::STORE: {
        Node index = model_value(array[1]);
        if (log) d_logger.log(2) << "index: " << index;
        // A read at index 2 passes a store at index 1 and continues in the array below. At index 1
        // the store decides the element: if it writes 7 and the read has value 5, the model is
        // inconsistent and a lemma follows.
        if (index != access.index_value())
        {
          visit.push_back(array[0]);
          ++down;
          if (log) d_logger.log(2) << "D store: " << array[0];
        }
        else if (access.element_value().is_null())
        {
          if (!is_equal(access, array[2])) defer(array, access, nullptr);
        }
        else if (!is_equal(access, array[2]))
        {
          if (log)
          {
            d_logger.log(2) << "✖ access store lemma";
            d_logger.log(2) << "access: " << access.get();
            d_logger.log(2) << "store: " << array;
          }
          add_access_store_lemma(access, array);
          conflict = true;
        }
        break;
      }
      case Kind::CONST_ARRAY:
        if (access.element_value().is_null())
        {
          if (!is_equal(access, array[0])) defer(array, access, nullptr);
        }
        else if (!is_equal(access, array[0]))
        {
          add_access_const_array_lemma(access, array);
          conflict = true;
        }
        break;
      case Kind::ITE: {
        const Node& branch = bool_value(array[0]) ? array[1] : array[2];
        visit.push_back(branch);
        ++down;
        if (log) d_logger.log(2) << "D ite: " << branch;
        break;
      }
      // A read of an array of arrays is checked later in this call; going
      // through the engine keeps it from being listed again every check.
      case Kind::SELECT:
      case Kind::APPLY: d_solver_state.process_term(array); break;
      default: break;
    }
    if (conflict) break;
    // Also done after a store at the same index has agreed, since terms above that store can still
    // see this element.
    propagate_up(access, array, visit);
  }
  d_stats.propagations += propagations;
  d_stats.propagations_down += down;
}

void
ArraySolver::propagate_up(const Access& access, const Node& array,
                          std::vector<Node>& visit)
{
  // Parents are recorded only for terms reached from an equality; for others there is nothing
  // above to visit.
  if (!d_parents_visited.contains(array)) return;
  bool log = d_logger.is_log_enabled(2);
  const std::vector<Node>& parents = d_parents.get(array);
  uint64_t up = 0;
  for (size_t i = 0; i < parents.size(); ++i)
  {
    Node parent = parents[i];
    switch (parent.kind())
    {
      case Kind::STORE:
        // A store that writes the same index hides the read.
        if (model_value(parent[1]) != access.index_value())
        {
          visit.push_back(parent);
          ++up;
          if (log) d_logger.log(2) << "U store: " << parent;
        }
        break;
      case Kind::ITE:
        // The element is visible through the if-then-else only if the model selects this branch.
        // Both branches list it as a parent, so the choice has to be tested here.
        if ((bool_value(parent[0]) ? parent[1] : parent[2]) == array)
        {
          visit.push_back(parent);
          ++up;
          if (log) d_logger.log(2) << "U ite: " << parent;
        }
        break;
      case Kind::EQUAL:
        // A false equality says nothing about a single index, so the access crosses to the other
        // side only when the equality is true.
        if (bool_value(parent))
        {
          const Node& other = parent[0] == array ? parent[1] : parent[0];
          visit.push_back(other);
          ++up;
          if (log) d_logger.log(2) << "U eq: " << other;
        }
        break;
      default: break;
    }
  }
  d_stats.propagations_up += up;
}

void
ArraySolver::check_equality(const Node& equality)
{
  if (!bool_value(equality))
  {
    // The two sides must differ somewhere: the lemma supplies a pair of reads as witness, and
    // checking them now puts their accesses into the current propagation.
    NodePair reads = add_disequality_lemma(equality);
    check_access(reads.first);
    check_access(reads.second);
    return;
  }
  // Each side is followed along one path, since a store leads to its base and an if-then-else to
  // its selected branch. The walk therefore ends in at most two distinct leaves, or one if the
  // sides share a term.
  std::vector<Node> visit{equality[0], equality[1]};
  std::unordered_set<Node> visited;
  std::vector<Node> const_arrays;
  bool non_const = false;
  while (!visit.empty())
  {
    d_env.poll().step();
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (!visited.insert(cur).second) continue;
    switch (cur.kind())
    {
      case Kind::STORE:
        check_access(cur);
        visit.push_back(cur[0]);
        break;
      case Kind::ITE:
        visit.push_back(bool_value(cur[0]) ? cur[1] : cur[2]);
        break;
      case Kind::SELECT:
        check_access(cur);
        non_const = true;
        break;
      case Kind::CONST_ARRAY: const_arrays.push_back(cur); break;
      // Any other array (a constant, an array returned by a function)
      // leaves the indices outside its reads free: equal to a constant
      // array, it would keep a value that contradicts the equality.
      // An application equal to another array is one of its function's
      // values: the function solver must know it.
      case Kind::APPLY:
        d_solver_state.process_term(cur);
        non_const = true;
        break;
      default: non_const = true; break;
    }
  }
  // Two different constant arrays at the ends are accepted if their elements have the same value.
  // With elements 0 and 1 they are passed to check_access, which flags them as unsupported, as is
  // a single constant array facing a leaf of another kind. If both sides end in the same constant
  // array, neither branch applies.
  if (const_arrays.size() == 2)
  {
    if (model_value(const_arrays[0][0]) != model_value(const_arrays[1][0]))
    {
      check_access(const_arrays[0]);
      check_access(const_arrays[1]);
    }
  }
  else if (!const_arrays.empty() && non_const)
  {
    check_access(const_arrays[0]);
  }
}

void
ArraySolver::register_element(const Node& element)
{
  // For store(a, i, e) with a non-array e, i and e go to the engine and a is walked further; if a
  // is neither a store, an if-then-else nor a constant array, it goes to the engine itself.
  std::vector<Node> visit{element};
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    // The mark lasts until its level is popped, so elements shared between accesses or seen in
    // earlier checks are not walked again.
    if (!d_registered_elements.insert(cur)) continue;
    Kind k = cur.kind();
    if (k != Kind::STORE && k != Kind::ITE && k != Kind::CONST_ARRAY)
    {
      d_solver_state.process_term(cur);
      continue;
    }
    for (const Node& child : cur)
    {
      if (child.type().is_array())
      {
        visit.push_back(child);
      }
      else
      {
        d_solver_state.process_term(child);
      }
    }
  }
}

bool
ArraySolver::is_equal(const Access& access, const Node& term)
{
  if (term.type().is_array())
  {
    register_element(term);
    if (access.element() == term) return true;
    // The pair is found whichever side comes first. A pair without an entry counts as not equal,
    // which leads callers to defer the comparison rather than to send a lemma.
    auto it = d_active_equalities.find({access.element(), term});
    return it != d_active_equalities.end() && it->second;
  }
  return model_value(term) == access.element_value();
}

bool
ArraySolver::is_equal(const Access& access1, const Access& access2)
{
  if (access1.element().type().is_array())
  {
    return is_equal(access1, access2.element());
  }
  return access1.element_value() == access2.element_value();
}

void
ArraySolver::defer(const Node& target, const Access& access,
                   const Access* existing)
{
  d_meetings.push_back({target, access,
                        existing ? std::optional<Access>(*existing)
                                 : std::optional<Access>()});
}

Node
ArraySolver::term_value(const Node& term)
{
  return d_in_check ? model_value(term) : d_solver_state.value(term);
}

Node
ArraySolver::model_value(const Node& term)
{
  // The search is finished before the value is requested and no iterator is kept across the call,
  // because computing a value may come back here and grow the map. If the entry then exists
  // already, emplace leaves it as it is.
  auto it = d_model_values.find(term);
  if (it != d_model_values.end()) return it->second;
  Node value = d_solver_state.value(term);
  d_model_values.emplace(term, value);
  return value;
}

bool
ArraySolver::bool_value(const Node& term)
{
  return model_value(term).value<bool>();
}

}  // namespace vorx::array
