/*
 * Tests a rewrite rule by building terms, applying the rule and evaluating term and result under
 * the same assignment. check picks widths and formats, check_at finds the row's leaves with a
 * trial build and then enumerates or samples assignments, and visit rebuilds the term for an
 * assignment and compares. Terms are flattened once by compile and replayed by run, with d_cache
 * keeping the flattened pairs during one check call. Values are matched to leaves by position, so
 * a builder must ask for its leaves in the same order on every build.
 */
#include "rule_check.h"

#include <sstream>

namespace vorx::test {

using node::Kind;

std::string
row_name(const std::vector<RuleRow>& rows, size_t i)
{
  // Numbering starts at one and counts earlier rows of the same rule, so a row with two such
  // predecessors ends in "_3" and names stay distinct.
  size_t n = 1;
  for (size_t j = 0; j < i; ++j) n += rows[j].rule == rows[i].rule;
  return rows[i].rule + "_" + std::to_string(n);
}

RowResult
RuleChecker::check(const RuleRow& row)
{
  RowResult res;
  // The cache is keyed by the term alone, while its results belong to one rule and its programs
  // hold one row's slot numbers, so nothing may carry over to the next row.
  d_cache.clear();
  if (row.fp)
  {
    check_at(row, 1, d_nm.mk_fp_type(3, 3), true, res);
    // Eight bits give 256 patterns per leaf; passing false marks that domain incomplete, which
    // sends check_at to sampling.
    check_at(row, 1, d_nm.mk_fp_type(4, 4), false, res);
    return res;
  }
  // Widths 1 to 4 can be enumerated, the others are sampled; 65 needs more than one 64-bit draw in
  // random_bv.
  static const std::vector<uint64_t> s_widths = {1, 2, 3, 4, 8, 64, 65};
  for (uint64_t w : row.widths.empty() ? s_widths : row.widths)
  {
    check_at(row, w, d_nm.mk_fp_type(3, 3), true, res);
    if (!res.failure.empty()) break;
  }
  return res;
}

void
RuleChecker::check_at(const RuleRow& row, uint64_t width, const Type& fp_type,
                      bool exhaustive_fp, RowResult& res)
{
  d_complete_fp = exhaustive_fp;
  Slots slots(d_nm, width, fp_type);
  slots.start(nullptr);
  // This build only registers the slots; its term is dropped.
  row.build(slots);
  const std::vector<Slots::Slot> found = slots.slots();
  std::vector<std::vector<Node>> doms;
  bool complete = true;
  uint64_t total = 1;
  for (const Slots::Slot& s : found)
  {
    bool c = false;
    doms.push_back(domain(s, c));
    complete &= c;
    // The product stops growing once it passes the limit, so it cannot overflow: five slots of 16
    // values reach 2^20, and further slots leave it there.
    total = total > s_max_assignments ? total : total * doms.back().size();
  }
  Rewriter rw(d_env, 2);
  std::vector<Node> values(found.size());
  if (complete && !row.sample)
  {
    if (total > s_max_assignments)
    {
      res.failure = row.rule + ": too many assignments to enumerate at width "
                    + std::to_string(width);
      return;
    }
    std::vector<size_t> digit(found.size(), 0);
    for (uint64_t n = 0; n < total && res.failure.empty(); ++n)
    {
      for (size_t i = 0; i < found.size(); ++i) values[i] = doms[i][digit[i]];
      visit(row, rw, slots, values, width, res);
      // Counts like an odometer with the first slot fastest: for sizes 2 and 16 the digits run
      // (0,0), (1,0), (0,1). A row without leaves has total 1 and is visited once.
      for (size_t i = 0; i < digit.size() && ++digit[i] == doms[i].size(); ++i)
      {
        digit[i] = 0;
      }
    }
    return;
  }
  for (uint64_t n = 0; n < s_num_samples && res.failure.empty(); ++n)
  {
    for (size_t i = 0; i < found.size(); ++i)
    {
      values[i] = sample_value(found[i], doms[i]);
    }
    visit(row, rw, slots, values, width, res);
  }
}

void
RuleChecker::visit(const RuleRow& row, Rewriter& rw, Slots& slots,
                   const std::vector<Node>& values, uint64_t width,
                   RowResult& res)
{
  for (int swap = 0; swap <= int(row.both_orders); ++swap)
  {
    slots.start(&values);
    Node term = row.build(slots);
    if (swap)
    {
      term = d_nm.mk_node(term.kind(), {term[1], term[0]}, term.indices());
    }
    // Value operands are part of the term, free leaves are not replaced, so assignments that
    // differ only in free leaves share one entry and the rule is applied once for all of them.
    auto [it, inserted] = d_cache.try_emplace(term);
    Entry& entry = it->second;
    if (inserted)
    {
      entry.result = row.apply(rw, term);
      if (entry.result == term) continue;
      ++res.matched;
      entry.in = compile(term, slots.slots());
      entry.out = compile(entry.result, slots.slots());
    }
    // An unchanged term has empty programs in its entry, and run needs at least one node, so a
    // cached miss must leave here.
    if (entry.result == term) continue;
    ++res.checked;
    Node vin = run(entry.in, values);
    Node vout = run(entry.out, values);
    if (vin == vout) continue;
    std::ostringstream msg;
    msg << row.rule << " at width " << width << ": " << term << " ==> "
        << entry.result << "\n  under";
    for (size_t i = 0; i < values.size(); ++i)
    {
      msg << " " << (slots.slots()[i].is_value ? "v" : "x") << i << "="
          << values[i];
    }
    msg << "\n  input " << vin << " but result " << vout;
    res.failure = msg.str();
    return;
  }
}

std::vector<Node>
RuleChecker::domain(const Slots::Slot& slot, bool& complete)
{
  std::vector<Node> dom;
  complete = true;
  switch (slot.sort)
  {
    case Slots::Sort::BOOL:
      dom = {d_nm.mk_value(false), d_nm.mk_value(true)};
      break;
    case Slots::Sort::RM:
      for (uint32_t r = 0; r < 5; ++r)
      {
        dom.push_back(d_nm.mk_value(static_cast<RoundingMode>(r)));
      }
      break;
    case Slots::Sort::FP: {
      const uint64_t bits = slot.type.fp_ieee_bv_size();
      for (uint64_t v = 0; v < (uint64_t{1} << bits); ++v)
      {
        dom.push_back(d_nm.mk_value(
            FloatingPoint(slot.type, BitVector::from_ui(bits, v))));
      }
      complete = d_complete_fp;
      break;
    }
    // Four tables stand for the whole sort: complete stays true, so an array leaf alone does not
    // turn enumeration into sampling.
    case Slots::Sort::ARRAY: dom = array_values(slot.type); break;
    case Slots::Sort::BV: {
      const uint64_t w = slot.type.bv_size();
      if (w <= 4)
      {
        for (uint64_t v = 0; v < (uint64_t{1} << w); ++v)
        {
          dom.push_back(d_nm.mk_value(BitVector::from_ui(w, v)));
        }
        break;
      }
      complete = false;
      // where the rules' side conditions change: the extremes of both
      // signs, powers of two, odd and even factors, and the width itself
      // as a shift amount
      std::vector<BitVector> special = {
          BitVector::mk_zero(w),
          BitVector::mk_one(w),
          BitVector::from_ui(w, 2),
          BitVector::mk_ones(w),
          BitVector::mk_min_signed(w),
          BitVector::mk_max_signed(w),
          BitVector::from_ui(w, w),
          BitVector::from_ui(w, w - 1),
          BitVector::from_ui(w, w + 1),
          BitVector::mk_ones(w).bvsub(BitVector::mk_one(w)),
          BitVector::mk_min_signed(w).bvadd(BitVector::mk_one(w)),
          BitVector::mk_one(w).bvshl(w / 2),
          BitVector::mk_one(w).bvshl(w - 2),
          BitVector::from_ui(w, 3),
          BitVector::from_ui(w, 6)};
      for (const BitVector& v : special) dom.push_back(d_nm.mk_value(v));
      break;
    }
  }
  return dom;
}

Node
RuleChecker::sample_value(const Slots::Slot& slot, const std::vector<Node>& dom)
{
  // Small sorts draw from their full domain; wider vectors take a special value about half the
  // time and random bits otherwise.
  if (slot.sort != Slots::Sort::BV || slot.type.bv_size() <= 4
      || d_rng() % 2 == 0)
  {
    return dom[d_rng() % dom.size()];
  }
  return d_nm.mk_value(random_bv(slot.type.bv_size()));
}

BitVector
RuleChecker::random_bv(uint64_t width)
{
  const uint64_t low = std::min<uint64_t>(width, 64);
  BitVector res = BitVector::from_ui(low, d_rng(), true);
  for (uint64_t w = low; w < width; w += 64)
  {
    const uint64_t n = std::min<uint64_t>(width - w, 64);
    // Each new chunk goes above the bits so far: width 65 takes 64 low bits, then one more on top.
    res = BitVector::from_ui(n, d_rng(), true).bvconcat(res);
  }
  return res;
}

// A handful of tables with a default: a few stored entries over a default,
// drawn from the values of the index and element sorts.
std::vector<Node>
RuleChecker::array_values(const Type& type)
{
  auto values_of = [&](const Type& t) {
    Slots::Slot s{t.is_bool() ? Slots::Sort::BOOL
                  : t.is_fp() ? Slots::Sort::FP
                              : Slots::Sort::BV,
                  t, true, Node()};
    bool c;
    return domain(s, c);
  };
  std::vector<Node> idx = values_of(type.array_index());
  std::vector<Node> elem = values_of(type.array_element());
  std::mt19937_64 rng(7);
  std::vector<Node> res;
  for (size_t n = 0; n < 4; ++n)
  {
    std::vector<std::pair<Node, Node>> entries;
    for (size_t e = 0; e < n % 4; ++e)
    {
      entries.emplace_back(idx[rng() % idx.size()], elem[rng() % elem.size()]);
    }
    // Table n gets n stores. The first two defaults are elem[0] and elem[1], so one-bit elements
    // yield both an all-zero and an all-one background.
    Node a = d_nm.mk_const_array(type, elem[n < 2 ? n : rng() % elem.size()]);
    for (const auto& [i, e] : entries) a = d_nm.mk_node(Kind::STORE, {a, i, e});
    res.push_back(a);
  }
  return res;
}

RuleChecker::Program
RuleChecker::compile(const Node& term, const std::vector<Slots::Slot>& slots)
{
  std::unordered_map<Node, int64_t> slot_of;
  for (size_t i = 0; i < slots.size(); ++i)
  {
    if (!slots[i].is_value) slot_of.emplace(slots[i].leaf, int64_t(i));
  }
  Program prog;
  std::unordered_map<Node, size_t> place;
  std::vector<std::pair<Node, bool>> visit{{term, false}};
  // A node is pushed back as done beneath its children, so they are placed first. AND(x, NOT x)
  // gives x place 0, NOT x place 1 and AND place 2; the second x is skipped. The root comes last,
  // which is where run reads its answer.
  while (!visit.empty())
  {
    auto [cur, done] = visit.back();
    visit.pop_back();
    if (place.count(cur)) continue;
    auto s = slot_of.find(cur);
    if (!done && s == slot_of.end() && cur.num_children() > 0)
    {
      visit.emplace_back(cur, true);
      for (const Node& child : cur) visit.emplace_back(child, false);
      continue;
    }
    place.emplace(cur, prog.nodes.size());
    prog.nodes.push_back(cur);
    prog.slot.push_back(s == slot_of.end() ? -1 : s->second);
    std::vector<size_t> kids;
    if (s == slot_of.end())
    {
      for (const Node& child : cur) kids.push_back(place.at(child));
    }
    prog.children.push_back(std::move(kids));
  }
  return prog;
}

Node
RuleChecker::run(const Program& prog, const std::vector<Node>& values)
{
  std::vector<Node> val(prog.nodes.size());
  Oracle::Args args;
  for (size_t i = 0; i < prog.nodes.size(); ++i)
  {
    if (prog.slot[i] >= 0)
    {
      val[i] = values[prog.slot[i]];
      continue;
    }
    args.clear();
    for (size_t c : prog.children[i]) args.push_back(val[c]);
    val[i] = d_oracle.apply(prog.nodes[i], args);
  }
  return val.back();
}

}  // namespace vorx::test
