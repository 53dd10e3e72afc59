// print_formula: an assertion stack as an SMT-LIB script with declarations,
// definitions of shared terms, push lines and assertions.
#include "printer/printer.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "backtrack/assertion_view.h"
#include "node/node.h"
#include "printer/symbol.h"
#include "util/stream_settings.h"

namespace vorx {

namespace {

using Assertions = std::vector<std::pair<const Node*, uint64_t>>;

constexpr std::string_view s_def_prefix = "@def";

bool
is_binder(node::Kind kind)
{
  return kind == node::Kind::EXISTS || kind == node::Kind::FORALL
         || kind == node::Kind::LAMBDA;
}

/**
 * Terms with at least two children that occur at least twice outside
 * binders, in ascending id order. Function-sorted terms are left out: no
 * nullary definition can hold them.
 */
std::vector<const Node*>
definition_candidates(const Assertions& assertions)
{
  std::vector<const Node*> candidates;
  std::unordered_set<uint64_t> marked;
  std::unordered_map<uint64_t, uint64_t> refs;
  std::vector<const Node*> visit;
  for (const auto& assertion : assertions)
  {
    visit.push_back(assertion.first);
    while (!visit.empty())
    {
      const Node* node = visit.back();
      visit.pop_back();
      if (!marked.insert(node->id()).second) continue;
      if (is_binder(node->kind())) continue;
      for (const Node& child : *node)
      {
        visit.push_back(&child);
        if (++refs[child.id()] == 2 && child.num_children() >= 2
            && !child.type().is_fun())
        {
          candidates.push_back(&child);
        }
      }
    }
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Node* a, const Node* b) { return a->id() < b->id(); });
  return candidates;
}

/** Theories, constants and sorts that the script must declare. */
class Vocabulary
{
 public:
  explicit Vocabulary(const Assertions& assertions);

  /** The logic name that covers every theory found. */
  std::string logic() const;
  /** Free constants in ascending id order. */
  const std::map<uint64_t, const Node*>& constants() const
  {
    return d_constants;
  }
  /** Uninterpreted sorts in ascending id order. */
  const std::map<uint64_t, Type>& sorts() const { return d_sorts; }
  /** Whether a symbol of the formula is this definition name. */
  bool is_taken(const std::string& name) const
  {
    return d_def_like_symbols.count(name) > 0;
  }

 private:
  enum Theory
  {
    ARRAYS = 1,
    UF = 2,
    BV = 4,
    FP = 8,
  };
  /** The theories of a sort and its component sorts. */
  unsigned theories_of(const Type& type);
  void add_kind(node::Kind kind);

  bool d_quantified = false;
  /** Theories of free symbols, values and operators. */
  unsigned d_theories = 0;
  /** Theories met only through the sorts of bound variables or lambdas. */
  unsigned d_bound_theories = 0;
  bool d_lambda = false;
  std::map<uint64_t, const Node*> d_constants;
  std::map<uint64_t, Type> d_sorts;
  std::unordered_set<std::string> d_def_like_symbols;
};

Vocabulary::Vocabulary(const Assertions& assertions)
{
  std::unordered_set<uint64_t> seen;
  std::vector<const Node*> visit;
  for (const auto& assertion : assertions)
  {
    visit.push_back(assertion.first);
    while (!visit.empty())
    {
      const Node* node = visit.back();
      visit.pop_back();
      if (!seen.insert(node->id()).second) continue;
      for (const Node& child : *node) visit.push_back(&child);
      add_kind(node->kind());
      const node::Kind kind = node->kind();
      if ((kind == node::Kind::CONSTANT || kind == node::Kind::VARIABLE)
          && node->symbol())
      {
        std::string identity = printer::symbol_identity(*node->symbol());
        if (identity.starts_with(s_def_prefix))
        {
          d_def_like_symbols.insert(std::move(identity));
        }
      }
      if (kind == node::Kind::CONSTANT)
      {
        d_constants.emplace(node->id(), node);
      }
      if (kind == node::Kind::CONSTANT || kind == node::Kind::VALUE
          || kind == node::Kind::CONST_ARRAY)
      {
        d_theories |= theories_of(node->type());
      }
      if (kind == node::Kind::VARIABLE)
      {
        d_bound_theories |= theories_of(node->type());
      }
    }
  }
}

void
Vocabulary::add_kind(node::Kind kind)
{
  using node::Kind;
  const auto value = static_cast<unsigned>(kind);
  if (kind == Kind::EXISTS || kind == Kind::FORALL) d_quantified = true;
  if (kind == Kind::LAMBDA) d_lambda = true;
  if (value >= static_cast<unsigned>(Kind::FP_ABS)
      && value <= static_cast<unsigned>(Kind::FP_TO_UBV))
  {
    d_theories |= FP;
  }
  if (kind == Kind::FP_FP || kind == Kind::FP_TO_FP_FROM_BV
      || kind == Kind::FP_TO_FP_FROM_SBV || kind == Kind::FP_TO_FP_FROM_UBV
      || kind == Kind::FP_TO_SBV || kind == Kind::FP_TO_UBV)
  {
    d_theories |= BV;
  }
}

unsigned
Vocabulary::theories_of(const Type& type)
{
  unsigned theories = 0;
  std::vector<const Type*> visit{&type};
  while (!visit.empty())
  {
    const Type& t = *visit.back();
    visit.pop_back();
    if (t.is_bv()) theories |= BV;
    if (t.is_fp() || t.is_rm()) theories |= FP;
    if (t.is_uninterpreted())
    {
      theories |= UF;
      d_sorts.emplace(t.id(), t);
    }
    if (t.is_array())
    {
      theories |= ARRAYS;
      visit.push_back(&t.array_index());
      visit.push_back(&t.array_element());
    }
    if (t.is_fun())
    {
      theories |= UF;
      for (const Type& component : t.fun_types()) visit.push_back(&component);
    }
  }
  return theories;
}

std::string
Vocabulary::logic() const
{
  // A theory that only bound variables bring in, or a lambda, is covered by
  // no logic but ALL.
  if (d_lambda || (d_bound_theories & ~d_theories) != 0) return "ALL";
  std::string letters;
  if (d_theories & ARRAYS) letters += "A";
  if (d_theories & UF) letters += "UF";
  if (d_theories & BV) letters += "BV";
  if (d_theories & FP) letters += "FP";
  if (letters.empty()) return "ALL";
  return d_quantified ? letters : "QF_" + letters;
}

/**
 * The name a constant is declared by. Distinct constants may share a
 * symbol; all but the first of them are renamed through the definition map,
 * which the term printer consults for constants too.
 */
std::string
declared_name(const Node& constant, std::unordered_set<std::string>& declared,
              Printer::NameMap& defs)
{
  std::stringstream ss;
  Printer::print_symbol(ss, constant);
  std::string name = ss.str();
  if (declared.insert(printer::symbol_identity(name)).second) return name;
  name = "@vorx.const_" + std::to_string(constant.id());
  declared.insert(name);
  defs.emplace(constant, name);
  return name;
}

void
print_declarations(std::ostream& out, const Vocabulary& vocabulary,
                   Printer::NameMap& defs)
{
  for (const auto& [id, sort] : vocabulary.sorts())
  {
    out << "(declare-sort ";
    Printer::print(out, sort);
    out << " 0)" << std::endl;
  }
  std::unordered_set<std::string> declared;
  for (const auto& [id, constant] : vocabulary.constants())
  {
    const std::string name = declared_name(*constant, declared, defs);
    const Type& type = constant->type();
    if (type.is_fun() && type.fun_arity() > 0)
    {
      const auto& types = type.fun_types();
      out << "(declare-fun " << name << " (";
      for (size_t i = 0; i + 1 < types.size(); ++i)
      {
        if (i > 0) out << " ";
        Printer::print(out, types[i]);
      }
      out << ") ";
      Printer::print(out, types.back());
      out << ")" << std::endl;
      continue;
    }
    out << "(declare-const " << name << " ";
    Printer::print(out, type);
    out << ")" << std::endl;
  }
}

}  // namespace

void
Printer::print_script(std::ostream& out, const Assertions& assertions)
{
  const bool no_lets =
      out.iword(util::set_letify::s_stream_index_no_letify) != 0;
  const std::vector<const Node*> candidates = definition_candidates(assertions);
  const Vocabulary vocabulary(assertions);

  out << "(set-logic " << vocabulary.logic() << ")" << std::endl;
  NameMap defs;
  print_declarations(out, vocabulary, defs);

  uint64_t def_count = 0;
  for (const Node* candidate_ptr : candidates)
  {
    const Node& candidate = *candidate_ptr;
    // A user symbol of that form would be captured by the definition.
    std::string name;
    do
    {
      name = std::string(s_def_prefix) + std::to_string(def_count++);
    } while (vocabulary.is_taken(name));
    out << "(define-fun " << name << " () ";
    print(out, candidate.type());
    out << " ";
    NameMap lets;
    letify(out, candidate, defs, lets, 0, no_lets);
    out << ")" << std::endl;
    defs.emplace(candidate, std::move(name));
  }

  uint64_t level = 0;
  for (const auto& [assertion, assertion_level] : assertions)
  {
    if (assertion->is_value() && assertion->type().is_bool()
        && assertion->value<bool>())
    {
      continue;
    }
    if (assertion_level > level)
    {
      out << "(push " << assertion_level - level << ")" << std::endl;
      level = assertion_level;
    }
    out << "(assert ";
    NameMap lets;
    letify(out, *assertion, defs, lets, 0, no_lets);
    out << ")" << std::endl;
  }
  out << "(check-sat)" << std::endl << "(exit)" << std::endl;
}

void
Printer::print_formula(std::ostream& out, const backtrack::AssertionView& view)
{
  Assertions assertions;
  assertions.reserve(view.size());
  for (uint64_t i = 0, n = view.size(); i < n; ++i)
  {
    assertions.emplace_back(&view[i], view.level(i));
  }
  print_script(out, assertions);
}

void
Printer::print_formula(std::ostream& out, const std::vector<Node>& nodes)
{
  // Equivalent to a fresh assertion stack holding the nodes at level 0.
  Assertions assertions;
  assertions.reserve(nodes.size());
  for (const Node& node : nodes) assertions.emplace_back(&node, 0);
  print_script(out, assertions);
}

}  // namespace vorx
