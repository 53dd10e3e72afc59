// The nine term builders: every way of passing arguments and indices ends
// in the one general maker of the public term manager.
#include <initializer_list>
#include <vector>

#include "api/c/makers.h"

using namespace vorx::capi;
using vorlanix::TermManager;
using TM = VorlanixTermManager;

namespace {

// Builds terms from a kind, argument terms and numeric indices. Entry points with fixed parameters
// go through build, and those that take counted arrays go through build_counted. Both test the
// kind, then the terms in order, and call the same mk_term of the public manager inside make_term.
// The first bad argument ends the call before mk_term is reached.
constexpr Signature s_sig_mk_term =
    "vorlanix_term_t* vorlanix_mk_term(VorlanixTermManager*, VorlanixKind, "
    "uint32_t, vorlanix_term_t**)";
constexpr Signature s_sig_mk_term1 =
    "vorlanix_term_t* vorlanix_mk_term1(VorlanixTermManager*, VorlanixKind, "
    "VorlanixTerm)";
constexpr Signature s_sig_mk_term2 =
    "vorlanix_term_t* vorlanix_mk_term2(VorlanixTermManager*, VorlanixKind, "
    "VorlanixTerm, VorlanixTerm)";
constexpr Signature s_sig_mk_term3 =
    "vorlanix_term_t* vorlanix_mk_term3(VorlanixTermManager*, VorlanixKind, "
    "VorlanixTerm, VorlanixTerm, VorlanixTerm)";
constexpr Signature s_sig_mk_term1_indexed1 =
    "vorlanix_term_t* vorlanix_mk_term1_indexed1(VorlanixTermManager*, "
    "VorlanixKind, VorlanixTerm, uint64_t)";
constexpr Signature s_sig_mk_term1_indexed2 =
    "vorlanix_term_t* vorlanix_mk_term1_indexed2(VorlanixTermManager*, "
    "VorlanixKind, VorlanixTerm, uint64_t, uint64_t)";
constexpr Signature s_sig_mk_term2_indexed1 =
    "vorlanix_term_t* vorlanix_mk_term2_indexed1(VorlanixTermManager*, "
    "VorlanixKind, VorlanixTerm, VorlanixTerm, uint64_t)";
constexpr Signature s_sig_mk_term2_indexed2 =
    "vorlanix_term_t* vorlanix_mk_term2_indexed2(VorlanixTermManager*, "
    "VorlanixKind, VorlanixTerm, VorlanixTerm, uint64_t, uint64_t)";
constexpr Signature s_sig_mk_term_indexed =
    "vorlanix_term_t* vorlanix_mk_term_indexed(VorlanixTermManager*, "
    "VorlanixKind, uint32_t, vorlanix_term_t**, uint32_t, const uint64_t*)";

/** Fixed term parameters, each tested in order with "invalid term". */
VorlanixTerm
build(VorlanixTermManager* tm, VorlanixKind kind,
      std::initializer_list<VorlanixTerm> args, std::vector<uint64_t> indices,
      Signature sig)
{
  return make_term(tm, sig, [&](TermManager& t) {
    // Tested before the cast below, so a kind that is refused never becomes a public Kind. It also
    // means that a bad kind is reported ahead of a bad term.
    check_kind(kind, sig);
    std::vector<vorlanix::Term> terms;
    for (VorlanixTerm arg : args)
    {
      check_term(arg, sig);
      terms.push_back(TM::import_term(arg));
    }
    // The cast keeps the number, so both enumerations must give a kind the same value. Whether the
    // kind fits the number of terms and indices is not tested in this layer.
    return t.mk_term(static_cast<vorlanix::Kind>(kind), terms, indices);
  });
}

/** Counted arrays; a positive count needs an array (the C layer cannot
 * know its length, but it can refuse null). */
VorlanixTerm
build_counted(VorlanixTermManager* tm, VorlanixKind kind, uint32_t argc,
              vorlanix_term_t** args, uint32_t idxc, const uint64_t* idxs,
              Signature sig)
{
  return make_term(tm, sig, [&](TermManager& t) {
    check_kind(kind, sig);
    std::vector<vorlanix::Term> terms;
    // With argc 0 the loop does not run and args is never read, so null is accepted. With argc 3
    // the array must hold at least three handles.
    if (argc > 0) check_object(args, sig);
    for (uint32_t i = 0; i < argc; ++i)
    {
      // Reports the position of a bad handle, which build does not do for its fixed parameters.
      check_term_at(args[i], i, sig);
      terms.push_back(TM::import_term(args[i]));
    }
    if (idxc > 0) check_object(idxs, sig);
    // With idxc 0 and a null idxs this is an empty range, which C++ allows, and the vector stays
    // empty. The indices are copied as plain numbers, with no range test.
    std::vector<uint64_t> indices(idxs, idxs + idxc);
    return t.mk_term(static_cast<vorlanix::Kind>(kind), terms, indices);
  });
}

}  // namespace

// The 0 and nullptr stand for no indices, which build_counted accepts because it tests the index
// array only for a positive count.
vorlanix_term_t*
vorlanix_mk_term(VorlanixTermManager* tm, VorlanixKind kind, uint32_t argc,
                 vorlanix_term_t** args)
{
  return build_counted(tm, kind, argc, args, 0, nullptr, s_sig_mk_term);
}

vorlanix_term_t*
vorlanix_mk_term1(VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg)
{
  // The first braces make a list with one term and the second an empty index vector.
  return build(tm, kind, {arg}, {}, s_sig_mk_term1);
}

vorlanix_term_t*
vorlanix_mk_term2(VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg0,
                  VorlanixTerm arg1)
{
  return build(tm, kind, {arg0, arg1}, {}, s_sig_mk_term2);
}

vorlanix_term_t*
vorlanix_mk_term3(VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg0,
                  VorlanixTerm arg1, VorlanixTerm arg2)
{
  return build(tm, kind, {arg0, arg1, arg2}, {}, s_sig_mk_term3);
}

vorlanix_term_t*
vorlanix_mk_term1_indexed1(VorlanixTermManager* tm, VorlanixKind kind,
                           VorlanixTerm arg, uint64_t idx)
{
  // The braces make a vector that holds idx as its one element: an index of 3 gives the list 3,
  // not three zeros as the size constructor would.
  return build(tm, kind, {arg}, {idx}, s_sig_mk_term1_indexed1);
}

vorlanix_term_t*
vorlanix_mk_term1_indexed2(VorlanixTermManager* tm, VorlanixKind kind,
                           VorlanixTerm arg, uint64_t idx0, uint64_t idx1)
{
  // Here too the braces list the elements, so indices 7 and 4 give the list 7, 4 and not seven
  // copies of 4. Their order is the order in which mk_term receives them.
  return build(tm, kind, {arg}, {idx0, idx1}, s_sig_mk_term1_indexed2);
}

vorlanix_term_t*
vorlanix_mk_term2_indexed1(VorlanixTermManager* tm, VorlanixKind kind,
                           VorlanixTerm arg0, VorlanixTerm arg1, uint64_t idx)
{
  return build(tm, kind, {arg0, arg1}, {idx}, s_sig_mk_term2_indexed1);
}

// All four values go on in parameter order. The two indices share a type, so swapping them would
// compile and ask for a different term.
vorlanix_term_t*
vorlanix_mk_term2_indexed2(VorlanixTermManager* tm, VorlanixKind kind,
                           VorlanixTerm arg0, VorlanixTerm arg1, uint64_t idx0,
                           uint64_t idx1)
{
  return build(tm, kind, {arg0, arg1}, {idx0, idx1}, s_sig_mk_term2_indexed2);
}

// The most general form: either count may be 0, and its array may then be null. Terms are tested
// before the index array, so a bad term is reported first when both are wrong.
vorlanix_term_t*
vorlanix_mk_term_indexed(VorlanixTermManager* tm, VorlanixKind kind,
                         uint32_t argc, vorlanix_term_t** args, uint32_t idxc,
                         const uint64_t* idxs)
{
  return build_counted(tm, kind, argc, args, idxc, idxs, s_sig_mk_term_indexed);
}
