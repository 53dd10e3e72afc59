// TermManager::mk_term: the argument, index and sort checks of every kind,
// then construction through the node manager without rewriting.
#include <unordered_set>

#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "api/cpp/solver_guard.h"
#include "bv/bitvector.h"
#include "node/node_manager.h"
#include "node/node_utils.h"
#include "vorlanix/term_manager.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig =
    "vorlanix::Term vorlanix::TermManager::mk_term(vorlanix::Kind, const "
    "std::vector<vorlanix::Term>&, const std::vector<long unsigned int>&)";

// The widest bit-vector the value layer can hold.
constexpr uint64_t s_max_width = vorx::BitVector::s_max_size;
// Used as a start position in check_args: no argument index reaches it, so the sort or equality
// test it stands for is switched off.
constexpr size_t s_never = SIZE_MAX;

enum class SortClass
{
  ANY,
  BOOL,
  BV,
  FP,
};

/** The number of arguments and indices a kind takes. */
struct Arity
{
  // An exact number, or a lower bound when at_least is set; {2, true, 0} takes two or more
  // arguments and no index.
  size_t args;
  bool at_least;
  size_t indices;
};

using detail::Handles;

// Checks and builds a single term. It stores references to the caller's arguments and indices, so
// it must not outlive them; mk_term uses it as a temporary inside one expression. The helpers are
// order dependent: counts first, so that positions exist, then the presence of an argument, then
// anything that reads its type. A check helper returns false when a check failed without throwing,
// and its caller must then stop.
class Construction
{
 public:
  Construction(vorx::NodeManager& nm, Kind kind, const std::vector<Term>& args,
               const std::vector<uint64_t>& indices)
      : d_nm(nm), d_kind(kind), d_args(args), d_indices(indices)
  {
  }

  /** Null when a check failed while another exception propagated. */
  vorx::Node build();

 private:
  // Neither accessor tests the position or the handle, so a count check and a null check have to
  // precede them.
  const vorx::Node& node(size_t i) const { return Handles::node(d_args[i]); }
  const vorx::Type& type(size_t i) const { return node(i).type(); }

  bool check_counts(const Arity& arity);
  /** N and M of argument i. */
  bool check_present(size_t i);
  /** N, M for all; S from position s_from; E from position e_from. */
  bool check_args(SortClass cls, size_t s_from, size_t e_from);
  bool check_rm_first();
  bool check_fp_format_indices();
  bool check_fp_format_width();
  bool check_binder(bool quantifier);
  bool check_apply();

  vorx::Node build_checked();
  /**
   * Whether the kind takes one or two bit-vectors of one sort, or one
   * floating-point term, without indices.
   */
  bool is_same_sort_operator() const;
  vorx::Node build_same_sort_operator();
  vorx::Node mk_nary(vorx::node::Kind kind);
  vorx::Node mk_node(vorx::node::Kind kind);

  vorx::NodeManager& d_nm;
  Kind d_kind;
  const std::vector<Term>& d_args;
  const std::vector<uint64_t>& d_indices;
};

// The exact counts' messages read "expected  '" with two blanks: that is
// the text clients match, so it stays.
bool
Construction::check_counts(const Arity& arity)
{
  size_t n = d_args.size();
  if (arity.at_least)
  {
    VORLANIX_CHECK(
        n >= arity.args, s_sig, "invalid number of arguments for kind '",
        d_kind, "', expected (at least) '", arity.args, "' but got '", n, "'");
  }
  else
  {
    VORLANIX_CHECK(n == arity.args, s_sig,
                   "invalid number of arguments for kind '", d_kind,
                   "', expected  '", arity.args, "' but got '", n, "'");
  }
  // The index count is exact even for kinds with an open number of arguments, which lets later
  // code read d_indices[0] and d_indices[1] directly.
  VORLANIX_CHECK(d_indices.size() == arity.indices, s_sig,
                 "invalid number of indices for kind '", d_kind,
                 "', expected  '", arity.indices, "' but got '",
                 d_indices.size(), "'");
  return true;
}

bool
Construction::check_present(size_t i)
{
  VORLANIX_CHECK(!d_args[i].is_null(), s_sig,
                 "expected non-null object at index ", i);
  // The ownership test reads the node, so it may run only after the null check.
  VORLANIX_CHECK(detail::owns(d_nm, node(i)), s_sig,
                 "mismatching term manager for term at index ", i);
  return true;
}

bool
Construction::check_args(SortClass cls, size_t s_from, size_t e_from)
{
  // Presence is checked for each argument, including those the sort tests skip. FP_ADD passes
  // s_from 1 and e_from 2: argument 0 is only checked for presence, 1 and 2 must be
  // floating-point, and 2 must have the type of 1.
  for (size_t i = 0; i < d_args.size(); ++i)
  {
    if (!check_present(i)) return false;
    if (i >= s_from)
    {
      const vorx::Type& t = type(i);
      bool ok = cls == SortClass::ANY || (cls == SortClass::BOOL && t.is_bool())
                || (cls == SortClass::BV && t.is_bv())
                || (cls == SortClass::FP && t.is_fp());
      VORLANIX_CHECK(ok, s_sig, "term with unexpected sort at index ", i);
    }
    // Comparing neighbours is enough, as equality carries along the list. The i >= 1 test keeps i
    // - 1 from wrapping if e_from is 0.
    if (i >= e_from && i >= 1)
    {
      VORLANIX_CHECK(type(i) == type(i - 1), s_sig,
                     "terms with mismatching sort at indices ", i - 1, " and ",
                     i);
    }
  }
  return true;
}

bool
Construction::check_rm_first()
{
  VORLANIX_CHECK(type(0).is_rm(), s_sig,
                 "expected rounding-mode term at index 0");
  return true;
}

bool
Construction::check_fp_format_indices()
{
  VORLANIX_CHECK(d_indices[0] > 1, s_sig, "argument 'indices[0]' must be > 1");
  VORLANIX_CHECK(d_indices[1] > 1, s_sig, "argument 'indices[1]' must be > 1");
  return true;
}

bool
Construction::check_fp_format_width()
{
  // A value of the format is word-blasted to a bit-vector of both widths.
  VORLANIX_CHECK(d_indices[0] <= s_max_width - 2, s_sig,
                 "argument 'indices[0]' must be <= ", s_max_width - 2);
  // The first bound leaves at least 2 here, so the subtraction cannot wrap. If the maximum were
  // 100, a first index of 98 would allow a second of 2 at most, and 99 would already be refused
  // above.
  VORLANIX_CHECK(d_indices[1] <= s_max_width - d_indices[0], s_sig,
                 "argument 'indices[1]' must be <= ", s_max_width - d_indices[0]);
  return true;
}

bool
Construction::check_binder(bool quantifier)
{
  // The last argument is the body, the ones before it are the variables. The count check demands
  // two arguments, so this cannot wrap and at least one variable is present.
  size_t last = d_args.size() - 1;
  if (quantifier)
  {
    // A quantifier's body is checked before its variables and a lambda's after them; if both break
    // a rule, this decides which one is reported.
    VORLANIX_CHECK(!d_args[last].is_null(), s_sig,
                   "expected Boolean term at index ", last);
    VORLANIX_CHECK(detail::owns(d_nm, node(last)), s_sig,
                   "mismatching term manager for term at index ", last);
    VORLANIX_CHECK(type(last).is_bool(), s_sig,
                   "expected Boolean term at index ", last);
  }
  std::unordered_set<vorx::Node> vars;
  for (size_t i = 0; i < last; ++i)
  {
    VORLANIX_CHECK(!d_args[i].is_null(), s_sig, "expected variable at index ",
                   i);
    VORLANIX_CHECK(detail::owns(d_nm, node(i)), s_sig,
                   "mismatching term manager for term at index ", i);
    VORLANIX_CHECK(node(i).kind() == vorx::node::Kind::VARIABLE, s_sig,
                   "expected variable at index ", i);
    // A variable of function sort passes here for a lambda; only the quantifiers refuse it.
    if (quantifier)
    {
      VORLANIX_CHECK(!type(i).is_fun(), s_sig,
                     "quantified variable of function sort not supported");
    }
    // The insertion fails for a node already in the set, so binding x twice, as in forall x, x, is
    // refused.
    VORLANIX_CHECK(vars.insert(node(i)).second, s_sig,
                   "expected set of distinct variables");
  }
  if (!quantifier) return check_present(last);
  return true;
}

bool
Construction::check_apply()
{
  size_t n = d_args.size();
  VORLANIX_CHECK(n >= 2, s_sig, "expected at least two arguments");
  if (!check_present(0)) return false;
  VORLANIX_CHECK(type(0).is_fun(), s_sig, "expected function term at index 0");
  const std::vector<vorx::Type>& fun = type(0).fun_types();
  // The last entry of fun_types is the result sort, so a function listed as (A, B, C) has arity 2
  // and needs three arguments: the function and two operands.
  size_t arity = fun.size() - 1;
  VORLANIX_CHECK(n >= arity + 1, s_sig,
                 "invalid number of arguments for kind '", d_kind,
                 "', expected (at least) '", arity + 1, "' but got '", n, "'");
  VORLANIX_CHECK(d_indices.empty(), s_sig,
                 "invalid number of indices for kind '", d_kind,
                 "', expected  '0' but got '", d_indices.size(), "'");
  // Too few arguments failed above, so only a surplus is caught here. The message counts operands
  // without the function itself, hence n - 1.
  VORLANIX_CHECK(n == arity + 1, s_sig,
                 "number of function arguments does not match function arity, "
                 "expected '",
                 arity, "' but got '", n - 1, "'");
  for (size_t i = 1; i <= arity; ++i)
  {
    if (!check_present(i)) return false;
    VORLANIX_CHECK(!type(i).is_fun(), s_sig,
                   "expected non-function term at index ", i);
    // Operand i sits one place after its domain sort because the function takes argument 0:
    // argument 1 is compared with fun[0].
    VORLANIX_CHECK(type(i) == fun[i - 1], s_sig, "sort of argument at index ",
                   i, " does not match sort in function domain");
  }
  return true;
}

vorx::Node
Construction::mk_nary(vorx::node::Kind kind)
{
  // Passes no indices; each kind sent here has already been checked to have none.
  return vorx::node::utils::mk_nary(d_nm, kind,
                                    Handles::term_vector_to_nodes(d_args));
}

vorx::Node
Construction::mk_node(vorx::node::Kind kind)
{
  return d_nm.mk_node(kind, Handles::term_vector_to_nodes(d_args), d_indices);
}

vorx::Node
Construction::build()
{
  return build_checked();
}

bool
Construction::is_same_sort_operator() const
{
  // Asked first because the table is looked up by internal kind, which not every public kind has.
  if (!detail::has_internal(d_kind)) return false;
  const vorx::node::KindInfo& info =
      vorx::node::s_info[detail::to_internal(d_kind)];
  // A kind rejected here goes on to the switch in build_checked and needs its own case there, or
  // it ends as an unexpected kind; a kind accepted here never reaches that switch.
  if (info.is_indexed() || info.attribute != vorx::node::KindAttribute::NONE)
  {
    return false;
  }
  if (info.theory == vorx::node::Theory::BV)
  {
    return info.num_children == 1 || info.num_children == 2;
  }
  return info.theory == vorx::node::Theory::FP && info.num_children == 1;
}

vorx::Node
Construction::build_same_sort_operator()
{
  const vorx::node::Kind kind = detail::to_internal(d_kind);
  const vorx::node::KindInfo& info = vorx::node::s_info[kind];
  const bool binary = info.num_children == 2;
  const SortClass cls =
      info.theory == vorx::node::Theory::BV ? SortClass::BV : SortClass::FP;
  if (!check_counts({info.num_children, false, 0})) return {};
  if (!check_args(cls, 0, binary ? 1 : s_never)) return {};
  return mk_node(kind);
}

// One case per kind: the counts, then the argument checks, then the node.
// The operators whose checks follow from the kind table alone come first.
vorx::Node
Construction::build_checked()
{
  using IKind = vorx::node::Kind;
  if (is_same_sort_operator()) return build_same_sort_operator();
  switch (d_kind)
  {
    // Refused whatever the arguments are, which is why substitute_terms keeps leaves as they are
    // and rebuilds CONST_ARRAY through mk_const_array.
    case Kind::CONSTANT:
    case Kind::CONST_ARRAY:
    case Kind::VALUE:
    case Kind::VARIABLE:
      VORLANIX_CHECK(false, s_sig, "unexpected operator kind '", d_kind, "'");
      return {};

    case Kind::APPLY:
      if (!check_apply()) return {};
      return mk_node(IKind::APPLY);

    case Kind::AND:
    case Kind::IFF:
    case Kind::IMPLIES:
    case Kind::OR:
    case Kind::XOR:
      if (!check_counts({2, true, 0})) return {};
      if (!check_args(SortClass::BOOL, 0, 1)) return {};
      // After the Boolean check IFF is plain equality, so it shares the internal EQUAL; the others
      // convert through to_internal.
      return mk_nary(d_kind == Kind::IFF ? IKind::EQUAL
                                         : detail::to_internal(d_kind));

    case Kind::DISTINCT:
    case Kind::EQUAL:
      if (!check_counts({2, true, 0})) return {};
      if (!check_args(SortClass::ANY, s_never, 1)) return {};
      return mk_nary(detail::to_internal(d_kind));

    case Kind::BV_ADD:
    case Kind::BV_AND:
    case Kind::BV_MUL:
    case Kind::BV_OR:
    case Kind::BV_XOR:
      if (!check_counts({2, true, 0})) return {};
      if (!check_args(SortClass::BV, 0, 1)) return {};
      return mk_nary(detail::to_internal(d_kind));

    case Kind::BV_COMP:
      // More links would join 1-bit results with the Boolean AND.
      if (!check_counts({2, false, 0})) return {};
      if (!check_args(SortClass::BV, 0, 1)) return {};
      return mk_node(IKind::BV_COMP);

    case Kind::BV_CONCAT: {
      if (!check_counts({2, true, 0})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      // Each width is at most the maximum, so the sum cannot wrap.
      uint64_t width = 0;
      // Operand widths may differ, so no equality test ran above. Widths of 8, 16 and 8 give 32,
      // which is then compared with the maximum.
      for (size_t i = 0; i < d_args.size(); ++i) width += type(i).bv_size();
      VORLANIX_CHECK(width <= s_max_width, s_sig,
                     "resulting bit-vector size exceeds maximum bit-vector "
                     "size of ",
                     s_max_width);
      return mk_nary(IKind::BV_CONCAT);
    }

    case Kind::FP_EQUAL:
    case Kind::FP_GEQ:
    case Kind::FP_GT:
    case Kind::FP_LEQ:
    case Kind::FP_LT:
      if (!check_counts({2, true, 0})) return {};
      if (!check_args(SortClass::FP, 0, 1)) return {};
      return mk_nary(detail::to_internal(d_kind));

    case Kind::EXISTS:
    case Kind::FORALL:
    case Kind::LAMBDA:
      if (!check_counts({2, true, 0})) return {};
      if (!check_binder(d_kind != Kind::LAMBDA)) return {};
      return mk_nary(detail::to_internal(d_kind));

    case Kind::NOT:
      if (!check_counts({1, false, 0})) return {};
      if (!check_args(SortClass::BOOL, 0, s_never)) return {};
      return mk_node(IKind::NOT);

    case Kind::FP_MAX:
    case Kind::FP_MIN:
    case Kind::FP_REM:
      if (!check_counts({2, false, 0})) return {};
      if (!check_args(SortClass::FP, 0, 1)) return {};
      return mk_node(detail::to_internal(d_kind));

    case Kind::FP_RTI:
    case Kind::FP_SQRT:
      if (!check_counts({2, false, 0})) return {};
      // Starting at 1 skips the rounding mode at index 0. check_args still establishes that
      // argument 0 is present, so check_rm_first has to follow it.
      if (!check_args(SortClass::FP, 1, s_never)) return {};
      if (!check_rm_first()) return {};
      return mk_node(detail::to_internal(d_kind));

    case Kind::SELECT:
      if (!check_counts({2, false, 0})) return {};
      if (!check_args(SortClass::ANY, s_never, s_never)) return {};
      // The array test must precede the next check, which asks the type for its index sort.
      VORLANIX_CHECK(type(0).is_array(), s_sig, "expected array term");
      VORLANIX_CHECK(type(1) == type(0).array_index(), s_sig,
                     "sort of index term does not match index sort of array");
      return mk_node(IKind::SELECT);

    case Kind::ITE:
      if (!check_counts({3, false, 0})) return {};
      // Only arguments 1 and 2, the two branches, are compared; the condition at 0 is tested
      // separately below.
      if (!check_args(SortClass::ANY, s_never, 2)) return {};
      VORLANIX_CHECK(type(0).is_bool(), s_sig,
                     "expected Boolean term at index 0");
      return mk_node(IKind::ITE);

    case Kind::STORE:
      if (!check_counts({3, false, 0})) return {};
      if (!check_args(SortClass::ANY, s_never, s_never)) return {};
      VORLANIX_CHECK(type(0).is_array(), s_sig,
                     "expected array term at index 0");
      VORLANIX_CHECK(type(1) == type(0).array_index(), s_sig,
                     "sort of index term does not match index sort of array");
      VORLANIX_CHECK(type(2) == type(0).array_element(), s_sig,
                     "sort of element term does not match element sort of "
                     "array");
      return mk_node(IKind::STORE);

    case Kind::FP_FP:
      if (!check_counts({3, false, 0})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      VORLANIX_CHECK(type(0).bv_size() == 1, s_sig,
                     "expected bit-vector term of size 1 at index 0");
      // A 1-bit exponent has no floating-point format.
      VORLANIX_CHECK(type(1).bv_size() > 1, s_sig,
                     "expected bit-vector term of size > 1 at index 1");
      // The strict comparison leaves room for the sign bit. With an 8-bit exponent and a maximum
      // of M, the third width may be M - 9 at most, so that 1 + 8 + (M - 9) is M.
      VORLANIX_CHECK(type(2).bv_size() < s_max_width - type(1).bv_size(),
                     s_sig,
                     "floating-point format exceeds maximum bit-vector size "
                     "of ",
                     s_max_width);
      return mk_node(IKind::FP_FP);

    case Kind::FP_ADD:
    case Kind::FP_DIV:
    case Kind::FP_MUL:
    case Kind::FP_SUB:
      if (!check_counts({3, false, 0})) return {};
      if (!check_args(SortClass::FP, 1, 2)) return {};
      if (!check_rm_first()) return {};
      return mk_node(detail::to_internal(d_kind));

    case Kind::FP_FMA:
      if (!check_counts({4, false, 0})) return {};
      // Argument 2 is compared with 1 and 3 with 2, so all three floating-point operands share one
      // format.
      if (!check_args(SortClass::FP, 1, 2)) return {};
      if (!check_rm_first()) return {};
      return mk_node(IKind::FP_FMA);

    case Kind::BV_EXTRACT:
      if (!check_counts({1, false, 2})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      // Together the two checks bound both indices: on an 8-bit term, upper 7 and lower 0 take all
      // bits, while upper 8 or the pair 3 and 5 is refused.
      VORLANIX_CHECK(d_indices[0] < type(0).bv_size(), s_sig,
                     "upper index must be less than the bit-vector size of "
                     "given term");
      VORLANIX_CHECK(d_indices[0] >= d_indices[1], s_sig,
                     "upper index must be greater or equal to lower index");
      return mk_node(IKind::BV_EXTRACT);

    case Kind::FP_TO_FP_FROM_BV:
      if (!check_counts({1, false, 2})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      // For a 32-bit term the indices 8 and 24 pass, since 32 - 8 is 24. A first index of 33 fails
      // before the subtraction below could wrap.
      if (!check_fp_format_indices()) return {};
      // Both indices are at most the width here, so the sum cannot wrap
      // unless it exceeds it.
      VORLANIX_CHECK(d_indices[0] <= type(0).bv_size()
                         && d_indices[1] == type(0).bv_size() - d_indices[0],
                     s_sig,
                     "size of bit-vector does not match given floating-point "
                     "format");
      return mk_node(IKind::FP_TO_FP_FROM_BV);

    case Kind::BV_REPEAT:
      if (!check_counts({1, false, 1})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      VORLANIX_CHECK(d_indices[0] > 0, s_sig,
                     "argument 'indices[0]' must be > 0");
      // Dividing avoids a product that could overflow. If the maximum were 100, an 8-bit term
      // could be repeated 12 times for 96 bits, and 13 would be refused as 100 / 8 rounds down to
      // 12.
      VORLANIX_CHECK(d_indices[0] <= s_max_width / type(0).bv_size(), s_sig,
                     "resulting bit-vector size exceeds maximum bit-vector "
                     "size of ",
                     s_max_width);
      return mk_node(IKind::BV_REPEAT);

    case Kind::BV_ROLI:
    case Kind::BV_RORI:
      if (!check_counts({1, false, 1})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      // No bound is set on the rotation count here; a count at or above the operand's width passes
      // too.
      return mk_node(detail::to_internal(d_kind));

    case Kind::BV_SIGN_EXTEND:
    case Kind::BV_ZERO_EXTEND:
      if (!check_counts({1, false, 1})) return {};
      if (!check_args(SortClass::BV, 0, s_never)) return {};
      // Subtracting from the maximum keeps the test free of overflow for a huge index; an index of
      // 0 passes.
      VORLANIX_CHECK(d_indices[0] <= s_max_width - type(0).bv_size(), s_sig,
                     "extending term of bit-vector size ", type(0).bv_size(),
                     " with ", d_indices[0],
                     " bits exceeds maximum bit-vector size of ", s_max_width);
      return mk_node(detail::to_internal(d_kind));

    case Kind::FP_TO_FP_FROM_FP:
      if (!check_counts({2, false, 2})) return {};
      // The format is checked before the arguments, and the lower bounds before the upper ones,
      // which fixes the error reported when several rules are broken.
      if (!check_fp_format_indices()) return {};
      if (!check_fp_format_width()) return {};
      if (!check_args(SortClass::FP, 1, s_never)) return {};
      if (!check_rm_first()) return {};
      return mk_node(IKind::FP_TO_FP_FROM_FP);

    case Kind::FP_TO_FP_FROM_SBV:
    case Kind::FP_TO_FP_FROM_UBV:
      if (!check_counts({2, false, 2})) return {};
      if (!check_fp_format_indices()) return {};
      if (!check_fp_format_width()) return {};
      if (!check_args(SortClass::BV, 1, s_never)) return {};
      if (!check_rm_first()) return {};
      return mk_node(detail::to_internal(d_kind));

    case Kind::FP_TO_SBV:
    case Kind::FP_TO_UBV:
      if (!check_counts({2, false, 1})) return {};
      if (!check_args(SortClass::FP, 1, s_never)) return {};
      if (!check_rm_first()) return {};
      VORLANIX_CHECK(d_indices[0] > 0, s_sig,
                     "argument 'indices[0]' must be > 0");
      // The single index is the width of the resulting bit-vector, so it must lie between 1 and
      // the maximum.
      VORLANIX_CHECK(d_indices[0] <= s_max_width, s_sig,
                     "argument 'indices[0]' must be <= ", s_max_width);
      return mk_node(detail::to_internal(d_kind));

    // The operators over operands of one sort, above.
    default: break;
  }
  // A number outside the enumeration: the kind printer refuses it.
  VORLANIX_CHECK(false, s_sig, "unexpected operator kind '", d_kind, "'");
  return {};
}

}  // namespace

Term
TermManager::mk_term(Kind kind, const std::vector<Term>& args,
                     const std::vector<uint64_t>& indices)
{
  return detail::guarded([&] {
    vorx::Node res = Construction(*d_nm, kind, args, indices).build();
    // A null node becomes a null Term, which substitute_terms tests for before it stores a result.
    if (res.is_null()) return Term();
    return Handles::term(res, d_handles.get());
  });
}

}  // namespace vorlanix
