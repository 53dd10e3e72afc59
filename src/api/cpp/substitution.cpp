// TermManager::substitute_terms: bottom-up replacement over an explicit stack,
// rebuilding through the checked public makers.
#include <unordered_map>
#include <vector>

#include "api/cpp/checks.h"
#include "api/cpp/handles.h"
#include "api/cpp/membership.h"
#include "node/node_manager.h"
#include "vorlanix/term_manager.h"

namespace vorlanix {

namespace {

constexpr std::string_view s_sig_substitute_term =
    "vorlanix::Term vorlanix::TermManager::substitute_term(const "
    "vorlanix::Term&, const std::unordered_map<vorlanix::Term, "
    "vorlanix::Term>&)";
constexpr std::string_view s_sig_substitute_terms =
    "void "
    "vorlanix::TermManager::substitute_terms(std::vector<vorlanix::Term>&, "
    "const std::unordered_map<vorlanix::Term, vorlanix::Term>&)";

}  // namespace

Term
TermManager::substitute_term(const Term& term,
                             const std::unordered_map<Term, Term>& map)
{
  // Checked here as well because an empty map makes substitute_terms return before it looks at any
  // term.
  VORLANIX_CHECK(!term.is_null(), s_sig_substitute_term,
                 "expected non-null term");
  std::vector<Term> terms{term};
  substitute_terms(terms, map);
  return terms[0];
}

void
TermManager::substitute_terms(std::vector<Term>& terms,
                              const std::unordered_map<Term, Term>& map)
{
  if (terms.empty() || map.empty()) return;
  for (const auto& [key, value] : map)
  {
    VORLANIX_CHECK_VOID(!key.is_null(), s_sig_substitute_terms,
                        "expected non-null term");
    VORLANIX_CHECK_VOID(!value.is_null(), s_sig_substitute_terms,
                        "expected non-null term");
    // A foreign value would be built into this manager's terms.
    VORLANIX_CHECK_VOID(detail::owns(*d_nm, detail::Handles::node(key)),
                        s_sig_substitute_terms,
                        "mismatching term manager for term");
    VORLANIX_CHECK_VOID(detail::owns(*d_nm, detail::Handles::node(value)),
                        s_sig_substitute_terms,
                        "mismatching term manager for term");
    VORLANIX_CHECK_VOID(key.sort() == value.sort(), s_sig_substitute_terms,
                        "invalid term substitution, mismatching sorts: ", key,
                        " -> ", value);
  }

  std::vector<Term> visit;
  visit.reserve(terms.size());
  for (size_t i = 0; i < terms.size(); ++i)
  {
    VORLANIX_CHECK_VOID(!terms[i].is_null(), s_sig_substitute_terms,
                        "expected non-null term at index ", i);
    visit.push_back(terms[i]);
  }

  // A null result marks a term whose children are still being visited.
  std::unordered_map<Term, Term> cache;
  std::vector<Term> children;
  while (!visit.empty())
  {
    Term cur = visit.back();
    // A term is met twice: the first time it stays on the stack below its children, the second
    // time their results are ready. For a + a with a -> b, a is resolved to b once, its second
    // copy is skipped, and then the sum is rebuilt from b and b. Nothing is inserted into the
    // cache between here and the store at the end of the loop, so the iterator stays valid.
    auto [it, inserted] = cache.try_emplace(cur);
    if (inserted)
    {
      std::vector<Term> kids = cur.children();
      visit.insert(visit.end(), kids.begin(), kids.end());
      continue;
    }
    visit.pop_back();
    if (!it->second.is_null()) continue;

    Term res;
    // A replacement is taken as it is and not searched again, so {x -> y, y -> x} swaps the two.
    if (auto m = map.find(cur); m != map.end())
    {
      res = m->second;
    }
    else if (cur.num_children() == 0)
    {
      // mk_term refuses CONSTANT, VALUE and VARIABLE, so a leaf with no entry in the map stands
      // for itself.
      res = cur;
    }
    else
    {
      children.clear();
      for (const Term& child : cur.children())
        children.push_back(cache.at(child));
      Kind kind = cur.kind();
      if ((kind == Kind::EXISTS || kind == Kind::FORALL)
          && !children[0].is_variable())
      {
        // With its bound variable replaced by another kind of term the binder cannot be rebuilt,
        // so the body remains: forall x. p(x) with x -> c gives p(c).
        res = children[1];
      }
      else if (kind == Kind::CONST_ARRAY)
      {
        // mk_term refuses CONST_ARRAY, and the array sort cannot be read off the element alone.
        res = mk_const_array(cur.sort(), children[0]);
      }
      else
      {
        res = mk_term(kind, children, cur.indices());
      }
      if (res.is_null()) return;  // refused during unwinding
    }
    it->second = res;
  }

  // The caller's terms are written only now, so a failure above leaves them unchanged.
  for (Term& t : terms) t = cache.at(t);
}

}  // namespace vorlanix
