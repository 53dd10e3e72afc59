/*
 * Passes on the branch its condition selects, and works out which operand can bring the result to
 * a target t. Inversion asks whether a branch already holds t or whether the enabled one can take
 * it, and is_essential puts that question to the other two operands. select_path collects the
 * movable operands through select_path_non_const and, when the configured draw says so, narrows
 * them to the essential ones.
 */
#include "ls/bitvector_ite.h"

#include "util/rng.h"

namespace vorx::ls {

BitVectorIte::BitVectorIte(RNG* rng, const BitVectorDomain& domain,
                           BitVectorNode* cond, BitVectorNode* then_branch,
                           BitVectorNode* else_branch)
    : BitVectorNode(rng, domain, cond, then_branch, else_branch)
{
  evaluate_and_set_domain();
}

BitVectorIte::BitVectorIte(RNG* rng, uint64_t size, BitVectorNode* cond,
                           BitVectorNode* then_branch,
                           BitVectorNode* else_branch)
    : BitVectorIte(rng, BitVectorDomain(size), cond, then_branch, else_branch)
{
}

void
BitVectorIte::evaluate()
{
  d_assignment.iset(child(cond() ? 1 : 2)->assignment());
}

bool
BitVectorIte::is_invertible(const BitVector& t, uint64_t pos_x,
                            bool is_essential_check)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  bool then_reaches = child(1)->assignment() == t;
  bool else_reaches = child(2)->assignment() == t;
  if (pos_x == 0)
  {
    if (d.is_fixed())
    {
      if (!(d.lo().is_true() ? then_reaches : else_reaches)) return false;
      store_inverse(is_essential_check, d.lo());
      return true;
    }
    if (!then_reaches && !else_reaches) return false;
    if (is_essential_check) return true;
    // When just one branch holds t the condition is forced: with then 3, else 7 and t 7,
    // then_reaches is false and so is the value.
    bool value =
        then_reaches && else_reaches ? d_rng->flip_coin() : then_reaches;
    d_inverse = value ? BitVector::mk_true() : BitVector::mk_false();
    return true;
  }
  // The branch itself can take t when enabled; when disabled, the other
  // branch must have t already and this one keeps its value.
  if (is_enabled(pos_x))
  {
    return invertible_if_matches(pos_x, is_essential_check, t);
  }
  if (!(pos_x == 1 ? else_reaches : then_reaches)) return false;
  store_inverse(is_essential_check,
                d.get_copy_with_fixed_bits(child(pos_x)->assignment()));
  return true;
}

bool
BitVectorIte::is_essential(const BitVector& t, uint64_t pos_x)
{
  // a and b are the other two operands: 1 and 2 for position 0, 0 and 2 for position 1, 0 and 1
  // for position 2.
  uint64_t a = pos_x == 0 ? 1 : 0;
  uint64_t b = pos_x == 2 ? 1 : 2;
  return !is_invertible(t, a, true) && !is_invertible(t, b, true);
}

bool
BitVectorIte::is_consistent(const BitVector& t, uint64_t pos_x)
{
  reset_stored();
  const BitVectorDomain& d = child(pos_x)->domain();
  if (pos_x == 0)
  {
    if (d.is_fixed())
      d_consistent = d.lo();
    else
      d_consistent = d_rng->flip_coin() ? BitVector::mk_one(d.size())
                                        : BitVector::mk_zero(d.size());
    return true;
  }
  // A disabled branch has no effect on the result, and an enabled one may have fixed bits that
  // rule t out; both keep their value, adjusted to the fixed bits.
  if (!is_enabled(pos_x) || !d.match_fixed_bits(t))
    d_consistent = d.get_copy_with_fixed_bits(child(pos_x)->assignment());
  else
    d_consistent = t;
  return true;
}

// Appends without clearing, so inputs must arrive empty for a size of one to mean a single choice.
uint64_t
BitVectorIte::select_path_non_const(std::vector<uint64_t>& inputs) const
{
  for (uint64_t i = 0; i < 3; ++i)
  {
    if (child(i)->is_value() || (i > 0 && !is_enabled(i))) continue;
    inputs.push_back(i);
  }
  return inputs.size() == 1 ? inputs[0] : s_no_single;
}

SelectedPath
BitVectorIte::select_path(const BitVector& t, std::vector<uint64_t>& ess_inputs)
{
  ess_inputs.clear();
  d_candidates.clear();
  uint64_t single = select_path_non_const(d_candidates);
  if (single != s_no_single) return {single, true, false};
  bool listed = d_path_sel->path_sel_essential
                && d_rng->pick_with_prob(d_path_sel->prob_pick_ess_input);
  if (listed)
  {
    for (uint64_t i : d_candidates)
    {
      if (is_essential(t, i)) ess_inputs.push_back(i);
    }
    if (!ess_inputs.empty()) return {pick(ess_inputs), false, true};
  }
  // Every enabled operand is a value: only the disabled branch can move.
  if (d_candidates.empty()) return {cond() ? 2u : 1u, false, listed};
  // listed is passed on even when no operand proved essential, which tells a list that was checked
  // and came out empty from one that was never filled.
  return {pick(d_candidates), false, listed};
}

}  // namespace vorx::ls
