/*
 * Translation runs in three layers: word_blast answers from the caches, _word_blast walks the
 * untranslated part below a term, and translate adds the entry of one node from the entries of its
 * operands. The layers share the term-keyed maps in Internal. Floats stay unpacked between
 * operators, and packed derives their IEEE bits when a caller or an operator asks for them. A leaf
 * must have its validity lemma sent before its entry is cached, because a cached term is not
 * translated again.
 */
#include "solver/fp/word_blaster.h"

#include <vector>

#include "env/env.h"
#include "fp/floating_point.h"
#include "fp/floating_point_type_info.h"
#include "fp/symfpu_ops.h"
#include "fp/symfpu_traits.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "node/theory_of.h"
#include "solver/fp/word_blaster_internal.h"
#include "solver/solver_state.h"

namespace vorx::fp {

using node::Kind;
using prop = SymFpuSymProp;
using sbv = SymFpuSymTraits::sbv;
using ubv = SymFpuSymTraits::ubv;

namespace {

// Terms of these theories are opaque to the walk: their children are not entered. An application
// of float type, for instance, becomes a leaf with fresh components, whatever its arguments are.
bool
is_foreign_leaf(const Node& term)
{
  const node::Theory theory = node::theory_of(term);
  return theory == node::Theory::ARRAY || theory == node::Theory::FUN
         || theory == node::Theory::QUANT;
}

}  // namespace

WordBlaster::WordBlaster(Env& env, SolverState& state)
    : d_internal(std::make_unique<Internal>()),
      d_env(env),
      d_solver_state(state)
{
}

WordBlaster::~WordBlaster() = default;

Node
WordBlaster::word_blast(const Node& term)
{
  Internal& in = *d_internal;
  if (auto it = in.d_packed_float_map.find(term);
      it != in.d_packed_float_map.end())
  {
    return it->second.getNode();
  }
  const Type& type = term.type();
  if (type.is_bool())
  {
    if (auto it = in.d_prop_map.find(term); it != in.d_prop_map.end())
      return it->second.getNode();
  }
  if (type.is_rm())
  {
    if (auto it = in.d_rm_map.find(term); it != in.d_rm_map.end())
      return it->second.getNode();
  }
  // A float met so far as an operand has an unpacked entry but perhaps no packed one, so packing
  // is the one step left.
  if (in.d_unpacked_float_map.contains(term)) return packed(term);
  // A cached conversion to a bit-vector also gets here, since its maps are not consulted above;
  // its walk then ends at the first pop.
  return _word_blast(term);
}

bool
WordBlaster::is_word_blasted(const Node& term) const
{
  const Internal& in = *d_internal;
  if (in.d_packed_float_map.contains(term)
      || in.d_unpacked_float_map.contains(term))
    return true;
  const Type& type = term.type();
  if (type.is_bool()) return in.d_prop_map.contains(term);
  if (type.is_rm()) return in.d_rm_map.contains(term);
  return false;
}

Node
WordBlaster::packed(const Node& term)
{
  Internal& in = *d_internal;
  if (auto it = in.d_packed_float_map.find(term);
      it != in.d_packed_float_map.end())
  {
    return it->second.getNode();
  }
  // Throws when the term has no unpacked entry, so callers translate it first. _word_blast relies
  // on this to report a term that ended up in none of its maps.
  const SymUnpackedFloat& uf = Internal::operand(in.d_unpacked_float_map, term);
  ubv bits(SymOps::pack(FloatingPointTypeInfo(term.type()), uf));
  return in.d_packed_float_map.emplace(term, bits).first->second.getNode();
}

Node
WordBlaster::_word_blast(const Node& term)
{
  Internal& in = *d_internal;
  auto translated = [&in](const Node& t) {
    return in.d_prop_map.contains(t) || in.d_rm_map.contains(t)
           || in.d_sbv_map.contains(t) || in.d_ubv_map.contains(t)
           || in.d_unpacked_float_map.contains(t);
  };
  std::vector<Node> visit{term};
  // False once a term's children are pushed, true once translate has seen it. The true mark is
  // needed for terms that get no cache entry, such as plain bit-vector operands: translated()
  // cannot recognise those when they are popped again.
  std::unordered_map<Node, bool> visited;
  while (!visit.empty())
  {
    Node cur = std::move(visit.back());
    visit.pop_back();
    if (translated(cur)) continue;
    auto [it, inserted] = visited.try_emplace(cur, false);
    if (inserted)
    {
      // The term goes back below its children, so its second pop comes after they are done. For
      // fp.add(rm, a, b) the stack becomes add, rm, a, b, and the translations happen in the order
      // b, a, rm, add.
      visit.push_back(cur);
      if (!is_foreign_leaf(cur))
        visit.insert(visit.end(), cur.begin(), cur.end());
      continue;
    }
    if (it->second) continue;
    translate(cur);
    it->second = true;
  }
  if (auto it = in.d_prop_map.find(term); it != in.d_prop_map.end())
    return it->second.getNode();
  if (auto it = in.d_rm_map.find(term); it != in.d_rm_map.end())
    return it->second.getNode();
  if (auto it = in.d_sbv_map.find(term); it != in.d_sbv_map.end())
    return it->second.getNode();
  if (auto it = in.d_ubv_map.find(term); it != in.d_ubv_map.end())
    return it->second.getNode();
  return packed(term);
}

// The case is chosen by kind and by operand type. Nodes that no case covers, such as Boolean
// connectives, reach translate_operator, whose false result is not treated as an error: they
// simply stay without an entry.
void
WordBlaster::translate(const Node& cur)
{
  Internal& in = *d_internal;
  NodeManager& nm = d_env.nm();
  const Type& type = cur.type();
  Kind kind = cur.kind();
  if (kind == Kind::ITE && cur[1].type().is_rm())
  {
    const SymFpuSymRM& a = Internal::operand(in.d_rm_map, cur[1]);
    const SymFpuSymRM& b = Internal::operand(in.d_rm_map, cur[2]);
    in.d_rm_map.emplace(cur, symfpu::ITE(prop(cur[0]), a, b));
    return;
  }
  if (kind == Kind::ITE && cur[1].type().is_fp())
  {
    const SymUnpackedFloat& a =
        Internal::operand(in.d_unpacked_float_map, cur[1]);
    const SymUnpackedFloat& b =
        Internal::operand(in.d_unpacked_float_map, cur[2]);
    // The condition goes in as the original Boolean term; the branches alone need translations.
    // Both branches have the same format, so choosing each of the six components separately gives
    // an unpacked float without packing or rounding.
    auto ite = [&](const Node& t, const Node& e) {
      return nm.mk_node(Kind::ITE, {cur[0], t, e});
    };
    in.d_unpacked_float_map.emplace(
        cur, SymUnpackedFloat(
                 prop(ite(a.getNaN().getNode(), b.getNaN().getNode())),
                 prop(ite(a.getInf().getNode(), b.getInf().getNode())),
                 prop(ite(a.getZero().getNode(), b.getZero().getNode())),
                 prop(ite(a.getSign().getNode(), b.getSign().getNode())),
                 sbv(ite(a.getExponent().getNode(), b.getExponent().getNode())),
                 ubv(ite(a.getSignificand().getNode(),
                         b.getSignificand().getNode()))));
    return;
  }
  if (type.is_rm())
  {
    if (cur.is_value())
    {
      in.d_rm_map.emplace(cur, SymFpuSymRM(cur));
    }
    else if (cur.is_const() || is_foreign_leaf(cur))
    {
      translate_rm_leaf(cur);
    }
    return;
  }
  if (type.is_fp())
  {
    // The components of a value are literals, so it needs neither fresh constants nor a lemma.
    if (cur.is_value())
    {
      const FloatingPoint::UnpackedFloat& uf =
          cur.value<FloatingPoint>().unpacked();
      in.d_unpacked_float_map.emplace(
          cur, SymUnpackedFloat(prop(uf.getNaN()), prop(uf.getInf()),
                                prop(uf.getZero()), prop(uf.getSign()),
                                sbv(uf.getExponent().getBv()),
                                ubv(uf.getSignificand().getBv())));
      return;
    }
    if (cur.is_const() || is_foreign_leaf(cur))
    {
      translate_fp_leaf(cur);
      return;
    }
  }
  // SMT-LIB equality is identity of values, unlike fp.eq: NaN equals NaN, and +0 differs from -0.
  if (kind == Kind::EQUAL && cur[0].type().is_fp())
  {
    const SymUnpackedFloat& a =
        Internal::operand(in.d_unpacked_float_map, cur[0]);
    const SymUnpackedFloat& b =
        Internal::operand(in.d_unpacked_float_map, cur[1]);
    in.d_prop_map.emplace(cur, symfpu::smtlibEqual<SymFpuSymTraits>(
                                   FloatingPointTypeInfo(cur[0].type()), a, b));
    return;
  }
  if (kind == Kind::EQUAL && cur[0].type().is_rm())
  {
    const SymFpuSymRM& a = Internal::operand(in.d_rm_map, cur[0]);
    const SymFpuSymRM& b = Internal::operand(in.d_rm_map, cur[1]);
    in.d_prop_map.emplace(cur, a == b);
    return;
  }
  translate_operator(cur);
}

// The term itself is wrapped, with no fresh constant. Three bits have eight patterns for five
// rounding modes, so the lemma has to exclude the rest.
void
WordBlaster::translate_rm_leaf(const Node& cur)
{
  SymFpuSymRM rm(cur);
  // Cached only once its lemma is sent: a check stopped while sending must
  // not leave a leaf without it.
  send_validity_lemma(rm.valid().getNode());
  d_internal->d_rm_map.emplace(cur, rm);
}

void
WordBlaster::translate_fp_leaf(const Node& cur)
{
  NodeManager& nm = d_env.nm();
  FloatingPointTypeInfo format(cur.type());
  // The node id keeps the symbols of different leaves apart: the infinity flag of the term with id
  // 17 is named _fp_var_17inf_component_.
  std::string prefix = "_fp_var_" + std::to_string(cur.id());
  auto component = [&](const char* tag, uint64_t width) {
    return nm.mk_const(nm.mk_bv_type(width), prefix + tag + "_component_");
  };
  Node inf = component("inf", 1);
  Node nan = component("nan", 1);
  Node sign = component("sign", 1);
  Node zero = component("zero", 1);
  // The unpacked exponent can be wider than the format's, because subnormals are stored
  // normalized. Float16 reaches down to 2^-24, while five signed bits end at -16, so the widths
  // must come from the template.
  Node exp = component("exp", SymUnpackedFloat::exponentWidth(format));
  Node sig = component("sig", SymUnpackedFloat::significandWidth(format));
  // NaN comes before infinity here, unlike in the declarations above. The four flags have the same
  // type, so the compiler would accept a swapped order.
  SymUnpackedFloat uf{prop(nan),  prop(inf), prop(zero),
                      prop(sign), sbv(exp),  ubv(sig)};
  // The six constants are independent, so without this constraint the solver could pick
  // combinations that encode no float, such as NaN and infinity at once.
  prop valid(uf.valid(format));
  if (format.exponentWidth() == 2 && format.significandWidth() == 3)
  {
    // The templates' check lets three significands through at the lowest
    // exponent of (2, 3), where only the smallest subnormal exists.
    valid = valid
            && (!(uf.getExponent() == sbv(2, 2))
                || uf.getSignificand() == ubv(3, 4));
  }
  send_validity_lemma(valid.getNode());  // before caching, as for modes
  d_internal->d_unpacked_float_map.emplace(cur, uf);
}

// Predicates are 1-bit vectors here while a lemma is a Boolean term, hence the conversion.
void
WordBlaster::send_validity_lemma(const Node& prop)
{
  d_solver_state.lemma(node::utils::bv1_to_bool(d_env.nm(), prop));
}

}  // namespace vorx::fp
