/*
 * Builds the shared state of nodes with zero to three operands and chooses the operand a descent
 * follows. select_path gathers the operands that are not values, returns a lone one without a
 * draw, and otherwise draws, with a configurable preference for those that is_essential reports.
 * The tests and the value getters meet in d_inverse and d_consistent: a derived node's test stores
 * a value there and the getter returns it, so the test has to run first.
 */
#include "ls/node.h"

#include <cassert>
#include <ostream>
#include <sstream>

#include "bv/bitvector.h"
#include "util/rng.h"

namespace vorx::ls {

namespace {
constexpr PathSelectionSettings s_default_path_sel{};
}

template <class VALUE>
Node<VALUE>::Node(RNG* rng, const VALUE& assignment, bool is_value,
                  const std::optional<std::string>& symbol)
    : d_rng(rng),
      d_path_sel(&s_default_path_sel),
      d_assignment(assignment),
      d_arity(0),
      d_is_value(is_value),
      d_all_value(is_value),
      d_symbol(symbol)
{
}

// child0 is read here, so it must be non-null and already built; the node keeps the pointer
// without owning it. d_all_value is computed once, from the operand's flag at this moment.
template <class VALUE>
Node<VALUE>::Node(RNG* rng, const VALUE& assignment, Node* child0,
                  bool is_value, const std::optional<std::string>& symbol)
    : d_children{child0},
      d_rng(rng),
      d_path_sel(&s_default_path_sel),
      d_assignment(assignment),
      d_arity(1),
      d_is_value(is_value),
      d_all_value(child0->is_value()),
      d_symbol(symbol)
{
}

template <class VALUE>
Node<VALUE>::Node(RNG* rng, const VALUE& assignment, Node* child0, Node* child1,
                  bool is_value, const std::optional<std::string>& symbol)
    : d_children{child0, child1},
      d_rng(rng),
      d_path_sel(&s_default_path_sel),
      d_assignment(assignment),
      d_arity(2),
      d_is_value(is_value),
      d_all_value(child0->is_value() && child1->is_value()),
      d_symbol(symbol)
{
}

template <class VALUE>
Node<VALUE>::Node(RNG* rng, const VALUE& assignment, Node* child0, Node* child1,
                  Node* child2, bool is_value,
                  const std::optional<std::string>& symbol)
    : d_children{child0, child1, child2},
      d_rng(rng),
      d_path_sel(&s_default_path_sel),
      d_assignment(assignment),
      d_arity(3),
      d_is_value(is_value),
      d_all_value(child0->is_value() && child1->is_value()
                  && child2->is_value()),
      d_symbol(symbol)
{
}

// Overwrites any earlier normalized id, so set_normalized_id has to come after this call.
template <class VALUE>
void
Node<VALUE>::set_id(uint64_t id)
{
  d_id = id;
  d_normalized_id = id;
}

template <class VALUE>
bool
Node<VALUE>::is_essential(const VALUE& t, uint64_t pos_x)
{
  // 1 - pos_x names the other operand only for positions 0 and 1, so a node with three operands
  // needs its own rule.
  assert(d_arity == 2 && "the default rule is for two operands");
  return !is_invertible(t, 1 - pos_x, true);
}

template <class VALUE>
bool
Node<VALUE>::is_invertible(const VALUE&, uint64_t, bool)
{
  // The default stores nothing, so a derived node whose inverse_value is read has to override this
  // test and fill d_inverse.
  return true;
}

template <class VALUE>
bool
Node<VALUE>::is_consistent(const VALUE&, uint64_t)
{
  return true;
}

template <class VALUE>
const VALUE&
Node<VALUE>::inverse_value(const VALUE&, uint64_t)
{
  assert(d_inverse && "no inverse value stored");
  // The reference points into the node and holds its value only until the next test replaces it;
  // the arguments are not looked at.
  return *d_inverse;
}

template <class VALUE>
const VALUE&
Node<VALUE>::consistent_value(const VALUE&, uint64_t)
{
  assert(d_consistent && "no consistent value stored");
  return *d_consistent;
}

template <class VALUE>
uint64_t
Node<VALUE>::pick(const std::vector<uint64_t>& list)
{
  return d_rng->pick_from_set(list);
}

template <class VALUE>
SelectedPath
Node<VALUE>::select_path(const VALUE& t, std::vector<uint64_t>& ess_inputs)
{
  ess_inputs.clear();
  d_candidates.clear();
  uint64_t single = select_path_non_const(d_candidates);
  if (single != s_no_single) return {single, true, false};
  assert(!d_candidates.empty() && "an operand that is not a value");
  // The probability is drawn only when the preference is on, so switching it off also shifts the
  // later random draws.
  if (!d_path_sel->path_sel_essential
      || !d_rng->pick_with_prob(d_path_sel->prob_pick_ess_input))
  {
    return {pick(d_candidates), false, false};
  }
  for (uint64_t i : d_candidates)
  {
    if (is_essential(t, i)) ess_inputs.push_back(i);
  }
  // With candidates 0 and 1 and only 1 essential, this picks 1. If none is essential, the draw
  // below is over all candidates and essentials_listed is still true, with ess_inputs empty.
  if (!ess_inputs.empty()) return {pick(ess_inputs), false, true};
  return {pick(d_candidates), false, true};
}

template <class VALUE>
uint64_t
Node<VALUE>::select_path_non_const(std::vector<uint64_t>& inputs) const
{
  for (uint32_t i = 0; i < d_arity; ++i)
  {
    if (!d_children[i]->is_value()) inputs.push_back(i);
  }
  // An empty list names no operand either.
  return inputs.size() == 1 ? inputs[0] : s_no_single;
}

template <class VALUE>
std::vector<std::string>
Node<VALUE>::log() const
{
  std::vector<std::string> lines;
  for (uint32_t i = 0; i < d_arity; ++i)
  {
    std::stringstream line;
    line << "      |- node[" << i << "]: " << d_children[i];
    lines.push_back(line.str());
  }
  return lines;
}

template <class VALUE>
std::ostream&
operator<<(std::ostream& out, const Node<VALUE>& node)
{
  return out << node.str();
}

template class Node<BitVector>;
template std::ostream& operator<<(std::ostream&, const Node<BitVector>&);

}  // namespace vorx::ls
