/*
 * Translates kinds, rounding modes, results and options between the public enumerations and the
 * internal ones by table lookup, so neither side depends on the other's numbering. Four constant
 * Conversion objects hold the pairs, and each overload of to_internal and to_public looks up one
 * of them. The tables are filled by dynamic initialization and not changed afterwards, so
 * concurrent lookups need no lock, but a call from another file's static initializer may run
 * before they are filled. A new public value needs its pair here, or converting it raises
 * std::out_of_range.
 */
#include "api/cpp/enum_conversion.h"

#include <cassert>
#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace vorlanix::detail {

namespace {

/** A forward table and its reverse, filled once while the library loads. */
template <class P, class I>
class Conversion
{
 public:
  // Fills the forward table from the list, then derives the reverse table from the forward one
  // rather than from the list. A public value listed twice keeps its first partner, since emplace
  // does not overwrite, and the dropped pair does not reach the reverse table either.
  Conversion(std::initializer_list<std::pair<P, I>> pairs)
  {
    for (const auto& [p, i] : pairs) d_forward.emplace(p, i);
    // Every internal value has one public value, so the reverse table is the
    // forward one turned round.
    for (const auto& [p, i] : d_forward)
    {
      // The insertion stands outside the assert because NDEBUG removes the assert's whole
      // expression, which would leave the reverse table empty. The attribute keeps such builds
      // from warning about the unused flag.
      [[maybe_unused]] bool fresh = d_reverse.emplace(i, p).second;
      // emplace reports false when the internal value already has a partner. With the pairs {A, X}
      // and {B, X} the second insertion fails, and X would go back to whichever of A and B the
      // hash order visits first.
      assert(fresh && "two public values for one internal value");
    }
  }
  // at() doubles as the range check: a number cast to P that has no entry raises
  // std::out_of_range, and the printing operators and OptionInfo catch exactly that type. Another
  // exception type here would slip past them.
  I forward(P p) const { return d_forward.at(p); }
  // Answers by lookup without raising, for callers that want to branch on a missing entry instead
  // of catching.
  bool has_forward(P p) const { return d_forward.contains(p); }
  // Raises std::out_of_range for an internal value that no public value maps to; Options::set_arg
  // turns this into its "invalid option" error.
  P reverse(I i) const { return d_reverse.at(i); }

 private:
  // The source for both directions: the reverse table is built from its entries, so a pair missing
  // here is missing there too.
  std::unordered_map<P, I> d_forward;
  // While the pairing is one to one it has as many entries as d_forward, and
  // to_public(to_internal(x)) gives back x for each x in the table.
  std::unordered_map<I, P> d_reverse;
};

// Every public kind but IFF has the internal kind of the same name.
#define VORLANIX_KIND_PAIR(name) {Kind::name, vorx::node::Kind::name},
// IFF must stay out of this table. Pairing it with the internal EQUAL would give EQUAL two public
// values, so the constructor's assert would fire, and without the assert to_public(EQUAL) could
// come back as IFF. Code that meets IFF has to treat it before converting, as the printing
// operator does.
const Conversion<Kind, vorx::node::Kind> s_kinds{
    VORLANIX_KIND_PAIR(CONSTANT) VORLANIX_KIND_PAIR(CONST_ARRAY) VORLANIX_KIND_PAIR(
        VALUE) VORLANIX_KIND_PAIR(VARIABLE) VORLANIX_KIND_PAIR(AND) VORLANIX_KIND_PAIR(DISTINCT)
        VORLANIX_KIND_PAIR(EQUAL) VORLANIX_KIND_PAIR(IMPLIES) VORLANIX_KIND_PAIR(NOT) VORLANIX_KIND_PAIR(
            OR) VORLANIX_KIND_PAIR(XOR) VORLANIX_KIND_PAIR(ITE) VORLANIX_KIND_PAIR(EXISTS)
            VORLANIX_KIND_PAIR(FORALL) VORLANIX_KIND_PAIR(APPLY) VORLANIX_KIND_PAIR(
                LAMBDA) VORLANIX_KIND_PAIR(SELECT) VORLANIX_KIND_PAIR(STORE) VORLANIX_KIND_PAIR(BV_ADD)
                VORLANIX_KIND_PAIR(BV_AND) VORLANIX_KIND_PAIR(BV_ASHR) VORLANIX_KIND_PAIR(BV_COMP) VORLANIX_KIND_PAIR(
                    BV_CONCAT) VORLANIX_KIND_PAIR(BV_DEC) VORLANIX_KIND_PAIR(BV_INC)
                    VORLANIX_KIND_PAIR(BV_MUL) VORLANIX_KIND_PAIR(BV_NAND) VORLANIX_KIND_PAIR(
                        BV_NEG) VORLANIX_KIND_PAIR(BV_NEGO) VORLANIX_KIND_PAIR(BV_NOR)
                        VORLANIX_KIND_PAIR(BV_NOT) VORLANIX_KIND_PAIR(BV_OR) VORLANIX_KIND_PAIR(
                            BV_REDAND) VORLANIX_KIND_PAIR(BV_REDOR) VORLANIX_KIND_PAIR(BV_REDXOR)
                            VORLANIX_KIND_PAIR(BV_ROL) VORLANIX_KIND_PAIR(BV_ROR) VORLANIX_KIND_PAIR(
                                BV_SADDO) VORLANIX_KIND_PAIR(BV_SDIVO) VORLANIX_KIND_PAIR(BV_SDIV)
                                VORLANIX_KIND_PAIR(BV_SGE) VORLANIX_KIND_PAIR(BV_SGT) VORLANIX_KIND_PAIR(
                                    BV_SHL) VORLANIX_KIND_PAIR(BV_SHR) VORLANIX_KIND_PAIR(BV_SLE)
                                    VORLANIX_KIND_PAIR(BV_SLT) VORLANIX_KIND_PAIR(BV_SMOD) VORLANIX_KIND_PAIR(
                                        BV_SMULO) VORLANIX_KIND_PAIR(BV_SREM) VORLANIX_KIND_PAIR(BV_SSUBO)
                                        VORLANIX_KIND_PAIR(BV_SUB) VORLANIX_KIND_PAIR(
                                            BV_UADDO) VORLANIX_KIND_PAIR(BV_UDIV) VORLANIX_KIND_PAIR(BV_UGE)
                                            VORLANIX_KIND_PAIR(BV_UGT) VORLANIX_KIND_PAIR(BV_ULE) VORLANIX_KIND_PAIR(
                                                BV_ULT) VORLANIX_KIND_PAIR(BV_UMULO) VORLANIX_KIND_PAIR(BV_UREM)
                                                VORLANIX_KIND_PAIR(BV_USUBO) VORLANIX_KIND_PAIR(
                                                    BV_XNOR) VORLANIX_KIND_PAIR(BV_XOR)
                                                    VORLANIX_KIND_PAIR(BV_EXTRACT) VORLANIX_KIND_PAIR(BV_REPEAT) VORLANIX_KIND_PAIR(BV_ROLI) VORLANIX_KIND_PAIR(BV_RORI) VORLANIX_KIND_PAIR(BV_SIGN_EXTEND) VORLANIX_KIND_PAIR(BV_ZERO_EXTEND) VORLANIX_KIND_PAIR(FP_ABS) VORLANIX_KIND_PAIR(FP_ADD) VORLANIX_KIND_PAIR(FP_DIV) VORLANIX_KIND_PAIR(FP_EQUAL) VORLANIX_KIND_PAIR(FP_FMA) VORLANIX_KIND_PAIR(FP_FP) VORLANIX_KIND_PAIR(FP_GEQ) VORLANIX_KIND_PAIR(FP_GT) VORLANIX_KIND_PAIR(FP_IS_INF) VORLANIX_KIND_PAIR(FP_IS_NAN) VORLANIX_KIND_PAIR(FP_IS_NEG) VORLANIX_KIND_PAIR(FP_IS_NORMAL) VORLANIX_KIND_PAIR(FP_IS_POS) VORLANIX_KIND_PAIR(
                                                        FP_IS_SUBNORMAL) VORLANIX_KIND_PAIR(FP_IS_ZERO)
                                                        VORLANIX_KIND_PAIR(FP_LEQ) VORLANIX_KIND_PAIR(
                                                            FP_LT) VORLANIX_KIND_PAIR(FP_MAX)
                                                            VORLANIX_KIND_PAIR(FP_MIN) VORLANIX_KIND_PAIR(
                                                                FP_MUL) VORLANIX_KIND_PAIR(FP_NEG)
                                                                VORLANIX_KIND_PAIR(FP_REM) VORLANIX_KIND_PAIR(
                                                                    FP_RTI) VORLANIX_KIND_PAIR(FP_SQRT)
                                                                    VORLANIX_KIND_PAIR(
                                                                        FP_SUB) VORLANIX_KIND_PAIR(FP_TO_FP_FROM_BV)
                                                                        VORLANIX_KIND_PAIR(
                                                                            FP_TO_FP_FROM_FP)
                                                                            VORLANIX_KIND_PAIR(
                                                                                FP_TO_FP_FROM_SBV)
                                                                                VORLANIX_KIND_PAIR(
                                                                                    FP_TO_FP_FROM_UBV)
                                                                                    VORLANIX_KIND_PAIR(
                                                                                        FP_TO_SBV)
                                                                                        VORLANIX_KIND_PAIR(
                                                                                            FP_TO_UBV)};
#undef VORLANIX_KIND_PAIR

// Pairs go by name and not by number, so reordering either enumeration leaves the conversion
// intact. A further mode needs a line here before it can be converted or printed.
const Conversion<RoundingMode, vorx::RoundingMode> s_rounding_modes{
    {RoundingMode::RNE, vorx::RoundingMode::RNE},
    {RoundingMode::RNA, vorx::RoundingMode::RNA},
    {RoundingMode::RTN, vorx::RoundingMode::RTN},
    {RoundingMode::RTP, vorx::RoundingMode::RTP},
    {RoundingMode::RTZ, vorx::RoundingMode::RTZ}};

// UNKNOWN is a regular entry, so an undecided result converts and prints like SAT and UNSAT;
// std::out_of_range is left for numbers outside these three.
const Conversion<Result, vorx::Result> s_results{
    {Result::UNKNOWN, vorx::Result::UNKNOWN},
    {Result::SAT, vorx::Result::SAT},
    {Result::UNSAT, vorx::Result::UNSAT}};

// Every public option has the internal option of the same name; only the
// numbers differ.
#define VORLANIX_OPTION_PAIR(name) {Option::name, vorx::option::Option::name},
// NUM_OPTIONS is in the table too, so converting it succeeds instead of raising. Code that needs a
// real option must therefore test the result against the internal NUM_OPTIONS, as internal() in
// the options code does.
const Conversion<Option, vorx::option::Option> s_options{
    VORLANIX_OPTION_PAIR(LOG_LEVEL) VORLANIX_OPTION_PAIR(PRODUCE_MODELS) VORLANIX_OPTION_PAIR(
        PRODUCE_UNSAT_ASSUMPTIONS) VORLANIX_OPTION_PAIR(PRODUCE_UNSAT_CORES) VORLANIX_OPTION_PAIR(SEED)
        VORLANIX_OPTION_PAIR(VERBOSITY) VORLANIX_OPTION_PAIR(TIME_LIMIT_PER) VORLANIX_OPTION_PAIR(
            MEMORY_LIMIT) VORLANIX_OPTION_PAIR(NTHREADS) VORLANIX_OPTION_PAIR(RELEVANT_TERMS)
            VORLANIX_OPTION_PAIR(BV_SOLVER) VORLANIX_OPTION_PAIR(REWRITE_LEVEL) VORLANIX_OPTION_PAIR(
                SAT_SOLVER) VORLANIX_OPTION_PAIR(PROP_CONST_BITS) VORLANIX_OPTION_PAIR(PROP_INEQ_BOUNDS)
                VORLANIX_OPTION_PAIR(PROP_NPROPS) VORLANIX_OPTION_PAIR(PROP_NUPDATES) VORLANIX_OPTION_PAIR(
                    PROP_OPT_LT_CONCAT_SEXT) VORLANIX_OPTION_PAIR(PROP_PATH_SEL)
                    VORLANIX_OPTION_PAIR(PROP_PROB_PICK_RAND_INPUT) VORLANIX_OPTION_PAIR(
                        PROP_PROB_PICK_INV_VALUE) VORLANIX_OPTION_PAIR(PROP_SEXT)
                        VORLANIX_OPTION_PAIR(PROP_NORMALIZE) VORLANIX_OPTION_PAIR(ABSTRACTION) VORLANIX_OPTION_PAIR(
                            ABSTRACTION_BV_SIZE) VORLANIX_OPTION_PAIR(ABSTRACTION_EAGER_REFINE)
                            VORLANIX_OPTION_PAIR(ABSTRACTION_VALUE_LIMIT) VORLANIX_OPTION_PAIR(
                                ABSTRACTION_VALUE_ONLY) VORLANIX_OPTION_PAIR(ABSTRACTION_ASSERT)
                                VORLANIX_OPTION_PAIR(ABSTRACTION_ASSERT_REFS) VORLANIX_OPTION_PAIR(
                                    ABSTRACTION_INITIAL_LEMMAS) VORLANIX_OPTION_PAIR(ABSTRACTION_INC_BITBLAST)
                                    VORLANIX_OPTION_PAIR(ABSTRACTION_BVADD) VORLANIX_OPTION_PAIR(
                                        ABSTRACTION_BVMUL) VORLANIX_OPTION_PAIR(ABSTRACTION_BVUDIV)
                                        VORLANIX_OPTION_PAIR(ABSTRACTION_BVUREM) VORLANIX_OPTION_PAIR(
                                            ABSTRACTION_EQ) VORLANIX_OPTION_PAIR(ABSTRACTION_ITE)
                                            VORLANIX_OPTION_PAIR(PREPROCESS) VORLANIX_OPTION_PAIR(
                                                PP_CONTR_ANDS) VORLANIX_OPTION_PAIR(PP_ELIM_EXTRACTS)
                                                VORLANIX_OPTION_PAIR(PP_ELIM_BVUDIV) VORLANIX_OPTION_PAIR(
                                                    PP_EMBEDDED) VORLANIX_OPTION_PAIR(PP_FLATTEN_AND)
                                                    VORLANIX_OPTION_PAIR(PP_NORMALIZE) VORLANIX_OPTION_PAIR(
                                                        PP_SKELETON_PREPROC) VORLANIX_OPTION_PAIR(PP_VARIABLE_SUBST)
                                                        VORLANIX_OPTION_PAIR(
                                                            PP_VARIABLE_SUBST_NORM_EQ)
                                                            VORLANIX_OPTION_PAIR(
                                                                PP_VARIABLE_SUBST_NORM_DISEQ)
                                                                VORLANIX_OPTION_PAIR(
                                                                    PP_VARIABLE_SUBST_NORM_BV_INEQ)
                                                                    VORLANIX_OPTION_PAIR(
                                                                        DBG_RW_NODE_THRESH)
                                                                        VORLANIX_OPTION_PAIR(
                                                                            DBG_PP_NODE_THRESH)
                                                                            VORLANIX_OPTION_PAIR(
                                                                                CHECK_MODEL)
                                                                                VORLANIX_OPTION_PAIR(
                                                                                    CHECK_UNSAT_CORE)
                                                                                    VORLANIX_OPTION_PAIR(
                                                                                        NUM_OPTIONS)};
#undef VORLANIX_OPTION_PAIR

}  // namespace

// Raises std::out_of_range for IFF as well as for bad numbers, so a caller that may hold IFF asks
// has_internal first or handles IFF on its own.
vorx::node::Kind
to_internal(Kind kind)
{
  return s_kinds.forward(kind);
}

// Consults the same table as to_internal, so a true answer guarantees that the conversion of that
// kind finds an entry.
bool
has_internal(Kind kind)
{
  return s_kinds.has_forward(kind);
}

// Does not return IFF: a term built from IFF as EQUAL reads back as EQUAL, so the round trip
// through the internal kind loses that distinction.
Kind
to_public(vorx::node::Kind kind)
{
  return s_kinds.reverse(kind);
}

// A number cast to RoundingMode outside the five listed modes raises std::out_of_range; it is not
// mapped to a default mode.
vorx::RoundingMode
to_internal(RoundingMode rm)
{
  return s_rounding_modes.forward(rm);
}

// Gives the exact inverse of to_internal, since the five pairs use each mode once on either side.
RoundingMode
to_public(vorx::RoundingMode rm)
{
  return s_rounding_modes.reverse(rm);
}

// Used for printing as well: the public operator<< converts first and lets the internal result
// print itself.
vorx::Result
to_internal(Result result)
{
  return s_results.forward(result);
}

// Looks the result up instead of casting it, because the numbers of the two enumerations need not
// agree.
Result
to_public(vorx::Result result)
{
  return s_results.reverse(result);
}

// Succeeds for each listed option including NUM_OPTIONS, so success alone does not prove that the
// number names an option.
vorx::option::Option
to_internal(Option opt)
{
  return s_options.forward(opt);
}

// Raises std::out_of_range for an internal option without a public name. Code that looks an option
// up by its text name has to expect this, because the internal registry may know names that this
// table lacks.
Option
to_public(vorx::option::Option opt)
{
  return s_options.reverse(opt);
}

}  // namespace vorlanix::detail
