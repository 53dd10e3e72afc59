/*
 * Turns graph nodes into clauses with an explicit stack that handles operands before the gate
 * using them. Each gate is defined once, as a multiplexer if it has that shape and otherwise as a
 * plain AND. Asserting a node first splits its top-level conjunction and sends the unit clauses
 * after all their cones are defined. The encoded flags persist between calls, so later calls add
 * just the missing definitions.
 */
#include "bitblast/aig_cnf_encoder.h"

#include <cassert>
#include <cstdlib>

namespace vorx::bitblast {

namespace {

// Both signs of an id share one slot, and id 1 maps to slot 0. An id of 0 would wrap around.
size_t
index_of(const AigNode& node)
{
  return static_cast<size_t>(std::llabs(node.get_id())) - 1;
}

}  // namespace

void
AigCnfEncoder::resize(const AigNode& node)
{
  size_t index = index_of(node);
  if (index >= d_encoded.size())
  {
    d_encoded.resize(index + 1, false);
  }
}

bool
AigCnfEncoder::is_encoded(const AigNode& node) const
{
  size_t index = index_of(node);
  return index < d_encoded.size() && d_encoded[index];
}

void
AigCnfEncoder::set_encoded(const AigNode& node)
{
  resize(node);
  d_encoded[index_of(node)] = true;
  ++d_stats.num_vars;
}

// NOT(AND(x0, x1)) AND NOT(AND(y0, y1)) where the two inner gates have no
// other parent and share a complementary pair of children: a multiplexer.
bool
AigCnfEncoder::is_ite(const AigNode& node)
{
  const AigNode& x = node[0];
  const AigNode& y = node[1];
  if (!x.is_negated() || !y.is_negated() || !x.is_and() || !y.is_and())
  {
    return false;
  }
  // The multiplexer form gives the inner gates no variable of their own, which saves nothing if
  // another gate needs them defined anyway.
  if (x.get_parents() > 1 || y.get_parents() > 1)
  {
    return false;
  }
  int64_t x0 = x[0].get_id(), x1 = x[1].get_id();
  int64_t y0 = y[0].get_id(), y1 = y[1].get_id();
  return x0 == -y0 || x0 == -y1 || x1 == -y0 || x1 == -y1;
}

// Requires is_ite(node). For inner gates over (5, 7) and (-5, 9), c is 5, t is 7 and e is 9. Both
// inner gates are complemented, so the node means: if c then NOT t, else NOT e.
AigCnfEncoder::Ite
AigCnfEncoder::ite_operands(const AigNode& node)
{
  const AigNode& x = node[0];
  const AigNode& y = node[1];
  int64_t x0 = x[0].get_id();
  bool c_is_x0 = x0 == -y[0].get_id() || x0 == -y[1].get_id();
  const AigNode& c = c_is_x0 ? x[0] : x[1];
  const AigNode& t = c_is_x0 ? x[1] : x[0];
  const AigNode& e = y[0].get_id() == -c.get_id() ? y[1] : y[0];
  return {&c, &t, &e};
}

void
AigCnfEncoder::encode_and(const AigNode& node)
{
  int64_t n = std::llabs(node.get_id());
  int64_t l = node[0].get_id();
  int64_t r = node[1].get_id();
  d_sat.add_clause({-n, l});
  d_sat.add_clause({-n, r});
  d_sat.add_clause({n, -l, -r});
  d_stats.num_clauses += 3;
  d_stats.num_literals += 7;
}

void
AigCnfEncoder::encode_ite(const AigNode& node)
{
  int64_t n = std::llabs(node.get_id());
  Ite ite = ite_operands(node);
  int64_t c = ite.c->get_id();
  int64_t t = ite.t->get_id();
  int64_t e = ite.e->get_id();
  d_sat.add_clause({-n, c, -e});
  d_sat.add_clause({-n, -c, -t});
  d_sat.add_clause({n, c, e});
  d_sat.add_clause({n, -c, t});
  d_stats.num_clauses += 4;
  d_stats.num_literals += 12;
}

void
AigCnfEncoder::_encode(const AigNode& node)
{
  d_visit.clear();
  d_visit.emplace_back(&node, false);
  while (!d_visit.empty())
  {
    if (d_poll != nullptr) d_poll->step();
    // A copy, because pushing operands below may reallocate the stack.
    auto [cur, expanded] = d_visit.back();
    resize(*cur);
    if (is_encoded(*cur))
    {
      d_visit.pop_back();
      continue;
    }
    if (!cur->is_and())
    {
      d_visit.pop_back();
      set_encoded(*cur);
      // Other inputs stay free, but the constant's variable must be forced true.
      if (cur->get_id() == 1 || cur->get_id() == -1)
      {
        d_sat.add_clause({1});
        d_stats.num_clauses += 1;
        d_stats.num_literals += 1;
      }
      continue;
    }
    if (!expanded)
    {
      // The entry stays below its operands and is met again once they are encoded.
      d_visit.back().second = true;
      if (is_ite(*cur))
      {
        // t ends on top, so it is encoded first, then e, then c.
        Ite ite = ite_operands(*cur);
        d_visit.emplace_back(ite.c, false);
        d_visit.emplace_back(ite.e, false);
        d_visit.emplace_back(ite.t, false);
      }
      else
      {
        d_visit.emplace_back(&(*cur)[0], false);
        d_visit.emplace_back(&(*cur)[1], false);
      }
      continue;
    }
    d_visit.pop_back();
    set_encoded(*cur);
    if (is_ite(*cur))
    {
      encode_ite(*cur);
    }
    else
    {
      encode_and(*cur);
    }
  }
}

void
AigCnfEncoder::encode(const AigNode& node, bool top)
{
  assert(!node.is_null());
  if (!top)
  {
    _encode(node);
    return;
  }
  // Marks that a stopped encoding left behind.
  for (size_t index : d_top_touched)
  {
    d_top_seen[index] = 0;
  }
  d_top_touched.clear();
  d_top_visit.clear();
  d_units.clear();
  d_top_visit.push_back(&node);
  while (!d_top_visit.empty())
  {
    const AigNode* cur = d_top_visit.back();
    d_top_visit.pop_back();
    size_t index = index_of(*cur);
    uint8_t bit = cur->is_negated() ? 2 : 1;
    if (index >= d_top_seen.size())
    {
      d_top_seen.resize(index + 1, 0);
    }
    // The two polarities are separate conjuncts: skipping the second would lose the contradiction
    // between x and NOT x.
    if (d_top_seen[index] & bit)
    {
      continue;
    }
    if (d_top_seen[index] == 0)
    {
      d_top_touched.push_back(index);
    }
    d_top_seen[index] |= bit;
    if (cur->is_and() && !cur->is_negated())
    {
      d_top_visit.push_back(&(*cur)[1]);
      d_top_visit.push_back(&(*cur)[0]);
      continue;
    }
    d_units.push_back(cur);
    _encode(*cur);
  }
  for (size_t index : d_top_touched)
  {
    d_top_seen[index] = 0;
  }
  d_top_touched.clear();
  // Sent last, so a stop while the cones are being encoded leaves definitions behind but no part
  // of the assertion.
  for (const AigNode* unit : d_units)
  {
    d_sat.add_clause({unit->get_id()});
  }
  d_stats.num_clauses += d_units.size();
}

int32_t
AigCnfEncoder::value(const AigNode& node)
{
  int32_t sign = node.is_negated() ? -1 : 1;
  if (std::llabs(node.get_id()) == 1)
  {
    return sign;
  }
  if (!is_encoded(node))
  {
    // The variable is taken as false, so a plain handle gives -1 and a complemented one gives 1.
    return -sign;
  }
  return d_sat.value(std::llabs(node.get_id())) ? sign : -sign;
}

}  // namespace vorx::bitblast
