// Substitution of terms through two parallel arrays of keys and values.
#include <unordered_map>
#include <vector>

#include "api/c/frame.h"
#include "api/c/term_manager.h"

using namespace vorx::capi;
using TM = VorlanixTermManager;

namespace {

// Replaces terms inside one term or a whole list, using a map that term_map builds from two
// parallel arrays. Every handle is tested and unwrapped before the public term manager does the
// work, and results are exported through the manager that owns the input. The single form returns
// a new handle, while the list form writes the new handles over the caller's array.
constexpr Signature s_sig_substitute_term =
    "vorlanix_term_t* vorlanix_substitute_term(VorlanixTerm, size_t, "
    "vorlanix_term_t**, vorlanix_term_t**)";
constexpr Signature s_sig_substitute_terms =
    "void vorlanix_substitute_terms(size_t, vorlanix_term_t**, size_t, "
    "vorlanix_term_t**, vorlanix_term_t**)";

/** Pair i maps key i to value i; for a repeated key the first pair holds. */
std::unordered_map<vorlanix::Term, vorlanix::Term>
term_map(size_t size, vorlanix_term_t** keys, vorlanix_term_t** values,
         Signature sig)
{
  // emplace does not overwrite an existing key, so keys x, y, x with values a, b, c give x to a
  // and y to b. The third pair is still tested, and a bad handle in it refuses the call.
  std::unordered_map<vorlanix::Term, vorlanix::Term> map;
  for (size_t i = 0; i < size; ++i)
  {
    check_term_at(keys[i], i, sig);
    check_term_at(values[i], i, sig);
    map.emplace(TM::import_term(keys[i]), TM::import_term(values[i]));
  }
  return map;
}

}  // namespace

vorlanix_term_t*
vorlanix_substitute_term(VorlanixTerm term, size_t map_size,
                         vorlanix_term_t** map_keys,
                         vorlanix_term_t** map_values)
{
  return guarded<VorlanixTerm>(nullptr, [&] {
    check_term(term, s_sig_substitute_term);
    // An empty map is refused instead of returning the term unchanged. Both arrays must hold at
    // least map_size handles, since term_map reads that many from each.
    check_positive(map_size, "map_size", s_sig_substitute_term);
    check_object(map_keys, s_sig_substitute_term);
    check_object(map_values, s_sig_substitute_term);
    auto map = term_map(map_size, map_keys, map_values, s_sig_substitute_term);
    TM* tm = term->d_owner;
    return tm->export_term(
        tm->d_tm.substitute_term(TM::import_term(term), map));
  });
}

void
vorlanix_substitute_terms(size_t terms_size, vorlanix_term_t** terms,
                          size_t map_size, vorlanix_term_t** map_keys,
                          vorlanix_term_t** map_values)
{
  guarded([&] {
    check_object(terms, s_sig_substitute_terms);
    check_positive(terms_size, "terms_size", s_sig_substitute_terms);
    check_positive(map_size, "map_size", s_sig_substitute_terms);
    check_object(map_keys, s_sig_substitute_terms);
    check_object(map_values, s_sig_substitute_terms);
    // The first term chooses the manager, so it must be tested before its d_owner is read. The
    // positive size tested above makes sure that there is a first term.
    check_term_at(terms[0], 0, s_sig_substitute_terms);
    TM* tm = terms[0]->d_owner;
    std::vector<vorlanix::Term> list;
    list.reserve(terms_size);
    for (size_t i = 0; i < terms_size; ++i)
    {
      check_term_at(terms[i], i, s_sig_substitute_terms);
      // A foreign term that no key touches would come back exported into
      // this manager's table.
      if (terms[i]->d_owner != tm)
      {
        fail_at(s_sig_substitute_terms,
                "mismatching term manager for term at index ", i);
      }
      list.push_back(TM::import_term(terms[i]));
    }
    auto map = term_map(map_size, map_keys, map_values, s_sig_substitute_terms);
    // Works on the list in place. The copy back reads one result per input, so the list must keep
    // its length and order.
    tm->d_tm.substitute_terms(list, map);
    // The caller's array changes only once nothing can fail any more.
    std::vector<VorlanixTerm> result;
    result.reserve(terms_size);
    for (const vorlanix::Term& t : list) result.push_back(tm->export_term(t));
    // The old handles are overwritten, not released here; a caller that still needs them must keep
    // its own copy.
    for (size_t i = 0; i < terms_size; ++i) terms[i] = result[i];
  });
}
