/*
 * The C interface of the Vorlanix SMT solver: flat functions over
 * reference-counted term and sort handles. Compiles as C99 and as C++.
 *
 * Errors: a refused call hands one text to the calling thread's abort
 * callback and then returns a fallback value (false, 0, null, or the text its
 * buffer held before). Without a callback the text goes to standard error and
 * the process ends with exit status 1.
 *
 * Results: a returned handle carries one reference for the caller, given back
 * with vorlanix_term_release / vorlanix_sort_release or all at once with the
 * term manager. Returned texts and arrays live in per-thread buffers, one per
 * function: valid until the same function is called again on the same
 * thread; never freed by the caller.
 *
 * Threads: a solver record, its term manager with every handle of it, and a
 * parser over it are used by one thread at a time (reference counts are
 * plain counters). Records over different term managers may be used from
 * different threads at the same time; abort callbacks and result buffers
 * are per thread. A termination callback runs on the thread of the check.
 */
#ifndef VORLANIX_C_VORLANIX_H
#define VORLANIX_C_VORLANIX_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "vorlanix/export.h"

#ifdef __cplusplus
extern "C" {
/* C may pass any int for an enumeration; C++ must be able to hold it. */
#define VORLANIX_C_ENUM(name) enum name : int32_t
#else
#define VORLANIX_C_ENUM(name) enum name
#endif

/* Types ------------------------------------------------------------------ */

/** A solver record. */
typedef struct Vorlanix Vorlanix;
/** A handle manager over one term manager. */
typedef struct VorlanixTermManager VorlanixTermManager;
/** An option set. */
typedef struct VorlanixOptions VorlanixOptions;
/** A parser with the message of its last failure. */
typedef struct VorlanixParser VorlanixParser;

typedef struct vorlanix_term_t vorlanix_term_t;
typedef struct vorlanix_sort_t vorlanix_sort_t;
/** Equal terms have identical handles while one of them is held. */
typedef struct vorlanix_term_t* VorlanixTerm;
typedef struct vorlanix_sort_t* VorlanixSort;

/** The term kinds, numbered as the C++ interface numbers them. */
typedef VORLANIX_C_ENUM(VorlanixKind){
    VORLANIX_KIND_CONSTANT = 0,
    VORLANIX_KIND_CONST_ARRAY = 1,
    VORLANIX_KIND_VALUE = 2,
    VORLANIX_KIND_VARIABLE = 3,
    VORLANIX_KIND_AND = 4,
    VORLANIX_KIND_DISTINCT = 5,
    VORLANIX_KIND_EQUAL = 6,
    VORLANIX_KIND_IFF = 7,
    VORLANIX_KIND_IMPLIES = 8,
    VORLANIX_KIND_NOT = 9,
    VORLANIX_KIND_OR = 10,
    VORLANIX_KIND_XOR = 11,
    VORLANIX_KIND_ITE = 12,
    VORLANIX_KIND_EXISTS = 13,
    VORLANIX_KIND_FORALL = 14,
    VORLANIX_KIND_APPLY = 15,
    VORLANIX_KIND_LAMBDA = 16,
    VORLANIX_KIND_SELECT = 17,
    VORLANIX_KIND_STORE = 18,
    VORLANIX_KIND_BV_ADD = 19,
    VORLANIX_KIND_BV_AND = 20,
    VORLANIX_KIND_BV_ASHR = 21,
    VORLANIX_KIND_BV_COMP = 22,
    VORLANIX_KIND_BV_CONCAT = 23,
    VORLANIX_KIND_BV_DEC = 24,
    VORLANIX_KIND_BV_INC = 25,
    VORLANIX_KIND_BV_MUL = 26,
    VORLANIX_KIND_BV_NAND = 27,
    VORLANIX_KIND_BV_NEG = 28,
    VORLANIX_KIND_BV_NEGO = 29,
    VORLANIX_KIND_BV_NOR = 30,
    VORLANIX_KIND_BV_NOT = 31,
    VORLANIX_KIND_BV_OR = 32,
    VORLANIX_KIND_BV_REDAND = 33,
    VORLANIX_KIND_BV_REDOR = 34,
    VORLANIX_KIND_BV_REDXOR = 35,
    VORLANIX_KIND_BV_ROL = 36,
    VORLANIX_KIND_BV_ROR = 37,
    VORLANIX_KIND_BV_SADDO = 38,
    VORLANIX_KIND_BV_SDIVO = 39,
    VORLANIX_KIND_BV_SDIV = 40,
    VORLANIX_KIND_BV_SGE = 41,
    VORLANIX_KIND_BV_SGT = 42,
    VORLANIX_KIND_BV_SHL = 43,
    VORLANIX_KIND_BV_SHR = 44,
    VORLANIX_KIND_BV_SLE = 45,
    VORLANIX_KIND_BV_SLT = 46,
    VORLANIX_KIND_BV_SMOD = 47,
    VORLANIX_KIND_BV_SMULO = 48,
    VORLANIX_KIND_BV_SREM = 49,
    VORLANIX_KIND_BV_SSUBO = 50,
    VORLANIX_KIND_BV_SUB = 51,
    VORLANIX_KIND_BV_UADDO = 52,
    VORLANIX_KIND_BV_UDIV = 53,
    VORLANIX_KIND_BV_UGE = 54,
    VORLANIX_KIND_BV_UGT = 55,
    VORLANIX_KIND_BV_ULE = 56,
    VORLANIX_KIND_BV_ULT = 57,
    VORLANIX_KIND_BV_UMULO = 58,
    VORLANIX_KIND_BV_UREM = 59,
    VORLANIX_KIND_BV_USUBO = 60,
    VORLANIX_KIND_BV_XNOR = 61,
    VORLANIX_KIND_BV_XOR = 62,
    VORLANIX_KIND_BV_EXTRACT = 63,
    VORLANIX_KIND_BV_REPEAT = 64,
    VORLANIX_KIND_BV_ROLI = 65,
    VORLANIX_KIND_BV_RORI = 66,
    VORLANIX_KIND_BV_SIGN_EXTEND = 67,
    VORLANIX_KIND_BV_ZERO_EXTEND = 68,
    VORLANIX_KIND_FP_ABS = 69,
    VORLANIX_KIND_FP_ADD = 70,
    VORLANIX_KIND_FP_DIV = 71,
    VORLANIX_KIND_FP_EQUAL = 72,
    VORLANIX_KIND_FP_FMA = 73,
    VORLANIX_KIND_FP_FP = 74,
    VORLANIX_KIND_FP_GEQ = 75,
    VORLANIX_KIND_FP_GT = 76,
    VORLANIX_KIND_FP_IS_INF = 77,
    VORLANIX_KIND_FP_IS_NAN = 78,
    VORLANIX_KIND_FP_IS_NEG = 79,
    VORLANIX_KIND_FP_IS_NORMAL = 80,
    VORLANIX_KIND_FP_IS_POS = 81,
    VORLANIX_KIND_FP_IS_SUBNORMAL = 82,
    VORLANIX_KIND_FP_IS_ZERO = 83,
    VORLANIX_KIND_FP_LEQ = 84,
    VORLANIX_KIND_FP_LT = 85,
    VORLANIX_KIND_FP_MAX = 86,
    VORLANIX_KIND_FP_MIN = 87,
    VORLANIX_KIND_FP_MUL = 88,
    VORLANIX_KIND_FP_NEG = 89,
    VORLANIX_KIND_FP_REM = 90,
    VORLANIX_KIND_FP_RTI = 91,
    VORLANIX_KIND_FP_SQRT = 92,
    VORLANIX_KIND_FP_SUB = 93,
    VORLANIX_KIND_FP_TO_FP_FROM_BV = 94,
    VORLANIX_KIND_FP_TO_FP_FROM_FP = 95,
    VORLANIX_KIND_FP_TO_FP_FROM_SBV = 96,
    VORLANIX_KIND_FP_TO_FP_FROM_UBV = 97,
    VORLANIX_KIND_FP_TO_SBV = 98,
    VORLANIX_KIND_FP_TO_UBV = 99,
} VorlanixKind;

typedef VORLANIX_C_ENUM(VorlanixRoundingMode){
    VORLANIX_RM_RNE = 0, /* nearest, ties to even */
    VORLANIX_RM_RNA = 1, /* nearest, ties away from zero */
    VORLANIX_RM_RTN = 2, /* toward negative */
    VORLANIX_RM_RTP = 3, /* toward positive */
    VORLANIX_RM_RTZ = 4, /* toward zero */
} VorlanixRoundingMode;

typedef VORLANIX_C_ENUM(VorlanixResult){
    VORLANIX_UNKNOWN = 0,
    VORLANIX_SAT = 10,
    VORLANIX_UNSAT = 20,
} VorlanixResult;

/** The options, named after their long names. */
typedef VORLANIX_C_ENUM(VorlanixOption){
    VORLANIX_OPT_LOG_LEVEL = 0,
    VORLANIX_OPT_PRODUCE_MODELS = 1,
    VORLANIX_OPT_PRODUCE_UNSAT_ASSUMPTIONS = 2,
    VORLANIX_OPT_PRODUCE_UNSAT_CORES = 3,
    VORLANIX_OPT_SEED = 4,
    VORLANIX_OPT_VERBOSITY = 5,
    VORLANIX_OPT_TIME_LIMIT_PER = 6,
    VORLANIX_OPT_MEMORY_LIMIT = 7,
    VORLANIX_OPT_NTHREADS = 8,
    VORLANIX_OPT_RELEVANT_TERMS = 9,
    VORLANIX_OPT_BV_SOLVER = 10,
    VORLANIX_OPT_REWRITE_LEVEL = 11,
    VORLANIX_OPT_SAT_SOLVER = 12,
    VORLANIX_OPT_PROP_CONST_BITS = 13,
    VORLANIX_OPT_PROP_INEQ_BOUNDS = 14,
    VORLANIX_OPT_PROP_NPROPS = 15,
    VORLANIX_OPT_PROP_NUPDATES = 16,
    VORLANIX_OPT_PROP_OPT_LT_CONCAT_SEXT = 17,
    VORLANIX_OPT_PROP_PATH_SEL = 18,
    VORLANIX_OPT_PROP_PROB_PICK_RAND_INPUT = 19,
    VORLANIX_OPT_PROP_PROB_PICK_INV_VALUE = 20,
    VORLANIX_OPT_PROP_SEXT = 21,
    VORLANIX_OPT_PROP_NORMALIZE = 22,
    VORLANIX_OPT_ABSTRACTION = 23,
    VORLANIX_OPT_ABSTRACTION_BV_SIZE = 24,
    VORLANIX_OPT_ABSTRACTION_EAGER_REFINE = 25,
    VORLANIX_OPT_ABSTRACTION_VALUE_LIMIT = 26,
    VORLANIX_OPT_ABSTRACTION_VALUE_ONLY = 27,
    VORLANIX_OPT_ABSTRACTION_ASSERT = 28,
    VORLANIX_OPT_ABSTRACTION_ASSERT_REFS = 29,
    VORLANIX_OPT_ABSTRACTION_INITIAL_LEMMAS = 30,
    VORLANIX_OPT_ABSTRACTION_INC_BITBLAST = 31,
    VORLANIX_OPT_ABSTRACTION_BVADD = 32,
    VORLANIX_OPT_ABSTRACTION_BVMUL = 33,
    VORLANIX_OPT_ABSTRACTION_BVUDIV = 34,
    VORLANIX_OPT_ABSTRACTION_BVUREM = 35,
    VORLANIX_OPT_ABSTRACTION_EQ = 36,
    VORLANIX_OPT_ABSTRACTION_ITE = 37,
    VORLANIX_OPT_PREPROCESS = 38,
    VORLANIX_OPT_PP_CONTR_ANDS = 39,
    VORLANIX_OPT_PP_ELIM_EXTRACTS = 40,
    VORLANIX_OPT_PP_ELIM_BVUDIV = 41,
    VORLANIX_OPT_PP_EMBEDDED = 42,
    VORLANIX_OPT_PP_FLATTEN_AND = 43,
    VORLANIX_OPT_PP_NORMALIZE = 44,
    VORLANIX_OPT_PP_SKELETON_PREPROC = 45,
    VORLANIX_OPT_PP_VARIABLE_SUBST = 46,
    VORLANIX_OPT_PP_VARIABLE_SUBST_NORM_EQ = 47,
    VORLANIX_OPT_PP_VARIABLE_SUBST_NORM_DISEQ = 48,
    VORLANIX_OPT_PP_VARIABLE_SUBST_NORM_BV_INEQ = 49,
    VORLANIX_OPT_DBG_RW_NODE_THRESH = 50,
    VORLANIX_OPT_DBG_PP_NODE_THRESH = 51,
    VORLANIX_OPT_CHECK_MODEL = 52,
    VORLANIX_OPT_CHECK_UNSAT_CORE = 53,
} VorlanixOption;

#undef VORLANIX_C_ENUM

/**
 * One option's description, filled by vorlanix_get_option_info (104 bytes).
 * Boolean options are described as numeric ones with the bounds 0 and 1; the
 * part that does not apply is zero. The mode texts stay valid until the next
 * vorlanix_get_option_info on the same thread.
 */
typedef struct VorlanixOptionInfo
{
  VorlanixOption option;
  const char* shrt; /* null without a short name */
  const char* lng;
  const char* description;
  bool is_numeric; /* false for options with modes */
  struct
  {
    uint64_t cur;
    uint64_t dflt;
    uint64_t min;
    uint64_t max;
  } numeric;
  struct
  {
    const char* cur;
    const char* dflt;
    size_t num_modes;
    const char** modes;
  } mode;
} VorlanixOptionInfo;

/* Errors and version texts ----------------------------------------------- */

/**
 * Sets the calling thread's abort callback; null restores the default. The
 * callback gets the whole error text, ending in a newline, valid during the
 * call. It may return: the failed function then returns its fallback value.
 * It may throw (a C++ host): the exception passes unchanged to the caller of
 * the failed function, the failed call has changed nothing, as with a
 * returning callback, nothing is leaked and the next call works.
 *
 * When the refused call was made from inside a termination callback, the
 * exception also leaves the solver call that ran the check, which ends
 * there (the solver record stays usable). When that check runs a parser's
 * script, the parse ends there too and fails the parser, as an exception
 * that leaves a terminator fails a parse of the C++ interface: every
 * further vorlanix_parser_parse of it is refused with "parser in unsafe
 * state after parse error", and vorlanix_parser_get_error_msg returns the
 * refused call's message (the text without "vorlanix: error: " and the
 * newline). With a returning callback the check and the parse go on.
 *
 * Without a callback (the default on every thread) an error prints its text
 * and an empty line to standard error and ends the process with exit status
 * 1, through exit(), which flushes the C and C++ standard streams but frees
 * nothing. This is the interface's convention, not a crash.
 */
VORLANIX_EXPORT void vorlanix_set_abort_callback(void (*fun)(const char* msg));

/** Static texts; never freed. */
VORLANIX_EXPORT const char* vorlanix_copyright(void);
VORLANIX_EXPORT const char* vorlanix_version(void);
VORLANIX_EXPORT const char* vorlanix_git_id(void);

/* Term managers and handles ---------------------------------------------- */

VORLANIX_EXPORT VorlanixTermManager* vorlanix_term_manager_new(void);
/** Invalidates every handle of the manager; the terms stay usable. */
VORLANIX_EXPORT void vorlanix_term_manager_release(VorlanixTermManager* tm);
/** Refused while a solver record or parser of the manager exists. */
VORLANIX_EXPORT void vorlanix_term_manager_delete(VorlanixTermManager* tm);

/*
 * Releasing a handle more often than it was made or copied is a client
 * error, and so is using it afterwards. A manager keeps the last 1024 term
 * records and the last 1024 sort records it let go: a copy or release of
 * one of them is refused with "invalid handle, released more often than it
 * was made or copied", and other functions refuse it as a null term or
 * sort. Older ones, and the handles of a deleted manager, it cannot tell.
 *
 * The window counts records let go, not calls or time: a release that
 * takes a count to 0 lets one record go, and vorlanix_term_manager_release
 * lets every record go at once, in the order of the manager's hash tables,
 * not the order the handles were made. So after vorlanix_term_manager_release
 * of more than 1024 handles, any of them, the newest included, may be
 * outside the window. The memory of a record outside it is freed and may
 * hold the record of a live handle made later, for another term or sort: a
 * copy or release through the stale handle then acts on that live handle,
 * and a release may release it while its holder still uses it.
 */

/** One more reference; returns the handle. Null gives null. */
VORLANIX_EXPORT VorlanixTerm vorlanix_term_copy(VorlanixTerm term);
/** One reference less; null does nothing. */
VORLANIX_EXPORT void vorlanix_term_release(VorlanixTerm term);
VORLANIX_EXPORT VorlanixSort vorlanix_sort_copy(VorlanixSort sort);
VORLANIX_EXPORT void vorlanix_sort_release(VorlanixSort sort);

/* Options ---------------------------------------------------------------- */

VORLANIX_EXPORT VorlanixOptions* vorlanix_options_new(void);
VORLANIX_EXPORT void vorlanix_options_delete(VorlanixOptions* options);
VORLANIX_EXPORT bool vorlanix_option_is_valid(VorlanixOptions* options,
                                              const char* name);
VORLANIX_EXPORT bool vorlanix_option_is_numeric(VorlanixOptions* options,
                                                VorlanixOption option);
VORLANIX_EXPORT bool vorlanix_option_is_mode(VorlanixOptions* options,
                                             VorlanixOption option);
/** For Boolean (value != 0) and numeric options. */
VORLANIX_EXPORT void vorlanix_set_option(VorlanixOptions* options,
                                         VorlanixOption option, uint64_t value);
VORLANIX_EXPORT void vorlanix_set_option_mode(VorlanixOptions* options,
                                              VorlanixOption option,
                                              const char* mode);
VORLANIX_EXPORT uint64_t vorlanix_get_option(VorlanixOptions* options,
                                             VorlanixOption option);
/** Valid as long as the option set lives. */
VORLANIX_EXPORT const char* vorlanix_get_option_mode(VorlanixOptions* options,
                                                     VorlanixOption option);
VORLANIX_EXPORT void vorlanix_get_option_info(VorlanixOptions* options,
                                              VorlanixOption option,
                                              VorlanixOptionInfo* info);

/* Solver records --------------------------------------------------------- */

/** Null options mean the defaults; the options are copied. */
VORLANIX_EXPORT Vorlanix* vorlanix_new(VorlanixTermManager* tm,
                                       const VorlanixOptions* options);
/**
 * Refused for the record of a parser, which deletes it itself, and from
 * inside the record's own termination callback.
 */
VORLANIX_EXPORT void vorlanix_delete(Vorlanix* vorlanix);
/** Null gives null. */
VORLANIX_EXPORT VorlanixTermManager* vorlanix_get_term_mgr(Vorlanix* vorlanix);
/**
 * `fun(state)` is polled during checks; non-zero stops the check, which then
 * answers VORLANIX_UNKNOWN. Replaces an earlier callback.
 *
 * From inside `fun`, the record's solver refuses to be changed or asked, and
 * vorlanix_delete of the record, vorlanix_parser_delete and the parse
 * functions of the parser whose script runs the check are refused, all with
 * "not allowed from inside the terminator of this solver". A refusal
 * changes nothing: the check goes on and gives its own answer.
 *
 * A callback that throws (a C++ host) stops the check: the exception's text
 * (what() of a std::exception, else "unknown exception") goes to the abort
 * callback as a failure of the call that ran the check, which returns its
 * fallback (VORLANIX_UNKNOWN for vorlanix_check_sat; vorlanix_parser_parse
 * returns without writing `error_msg`, keeps that text as the parser's last
 * failure's message, for vorlanix_parser_get_error_msg, and the parser then
 * refuses further parses as after a failure of the input). The exception
 * itself does not reach the caller; the record stays usable.
 */
VORLANIX_EXPORT void vorlanix_set_termination_callback(Vorlanix* vorlanix,
                                                       int32_t (*fun)(void*),
                                                       void* state);
VORLANIX_EXPORT void* vorlanix_get_termination_callback_state(
    Vorlanix* vorlanix);

/** Counts above 4294967295 are refused. */
VORLANIX_EXPORT void vorlanix_push(Vorlanix* vorlanix, uint64_t nlevels);
VORLANIX_EXPORT void vorlanix_pop(Vorlanix* vorlanix, uint64_t nlevels);
VORLANIX_EXPORT void vorlanix_assert(Vorlanix* vorlanix, VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_is_unsat_assumption(Vorlanix* vorlanix,
                                                  VorlanixTerm term);
VORLANIX_EXPORT void vorlanix_simplify(Vorlanix* vorlanix);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_simplify_term(Vorlanix* vorlanix,
                                                        VorlanixTerm term);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_get_value(Vorlanix* vorlanix,
                                                    VorlanixTerm term);
VORLANIX_EXPORT VorlanixResult vorlanix_check_sat(Vorlanix* vorlanix);
VORLANIX_EXPORT VorlanixResult vorlanix_check_sat_assuming(
    Vorlanix* vorlanix, uint32_t argc, vorlanix_term_t** args);
VORLANIX_EXPORT vorlanix_term_t* const* vorlanix_get_assertions(
    Vorlanix* vorlanix, size_t* size);
VORLANIX_EXPORT vorlanix_term_t* const* vorlanix_get_unsat_assumptions(
    Vorlanix* vorlanix, size_t* size);
VORLANIX_EXPORT vorlanix_term_t* const* vorlanix_get_unsat_core(
    Vorlanix* vorlanix, size_t* size);
/** Two parallel arrays, ordered by name. */
VORLANIX_EXPORT void vorlanix_get_statistics(Vorlanix* vorlanix,
                                             const char*** keys,
                                             const char*** values,
                                             size_t* size);

/* Sorts ------------------------------------------------------------------ */

VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_array_sort(VorlanixTermManager* tm,
                                                        VorlanixSort index,
                                                        VorlanixSort element);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_bool_sort(VorlanixTermManager* tm);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_bv_sort(VorlanixTermManager* tm,
                                                     uint64_t size);
/** `sig_size` counts the hidden bit. */
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_fp_sort(VorlanixTermManager* tm,
                                                     uint64_t exp_size,
                                                     uint64_t sig_size);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_fun_sort(VorlanixTermManager* tm,
                                                      uint64_t arity,
                                                      vorlanix_sort_t** domain,
                                                      VorlanixSort codomain);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_rm_sort(VorlanixTermManager* tm);
/** A new sort at every call; a null symbol gives none. */
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_mk_uninterpreted_sort(
    VorlanixTermManager* tm, const char* symbol);

/* Values, constants and variables ---------------------------------------- */

VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_true(VorlanixTermManager* tm);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_false(VorlanixTermManager* tm);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_zero(VorlanixTermManager* tm,
                                                     VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_one(VorlanixTermManager* tm,
                                                    VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_ones(VorlanixTermManager* tm,
                                                     VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_min_signed(
    VorlanixTermManager* tm, VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_max_signed(
    VorlanixTermManager* tm, VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_pos_zero(
    VorlanixTermManager* tm, VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_neg_zero(
    VorlanixTermManager* tm, VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_pos_inf(VorlanixTermManager* tm,
                                                        VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_neg_inf(VorlanixTermManager* tm,
                                                        VorlanixSort sort);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_nan(VorlanixTermManager* tm,
                                                    VorlanixSort sort);
/** `value` in base 2, 10 (may start with "-") or 16. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_value(VorlanixTermManager* tm,
                                                      VorlanixSort sort,
                                                      const char* value,
                                                      uint8_t base);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_value_uint64(
    VorlanixTermManager* tm, VorlanixSort sort, uint64_t value);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_bv_value_int64(
    VorlanixTermManager* tm, VorlanixSort sort, int64_t value);
/** From the IEEE 754 fields: sign, biased exponent, trailing significand. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_value(
    VorlanixTermManager* tm, VorlanixTerm bv_sign, VorlanixTerm bv_exponent,
    VorlanixTerm bv_significand);
/** A decimal rounded under `rm`, which need not be a value. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_from_real(
    VorlanixTermManager* tm, VorlanixSort sort, VorlanixTerm rm,
    const char* real);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_fp_from_rational(
    VorlanixTermManager* tm, VorlanixSort sort, VorlanixTerm rm,
    const char* num, const char* den);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_rm_value(VorlanixTermManager* tm,
                                                      VorlanixRoundingMode rm);
/** A new constant at every call; a null symbol gives none. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_const(VorlanixTermManager* tm,
                                                   VorlanixSort sort,
                                                   const char* symbol);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_const_array(
    VorlanixTermManager* tm, VorlanixSort sort, VorlanixTerm value);
/** A new bound variable at every call. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_var(VorlanixTermManager* tm,
                                                 VorlanixSort sort,
                                                 const char* symbol);

/* Terms by kind and substitution ----------------------------------------- */

VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term(VorlanixTermManager* tm,
                                                  VorlanixKind kind,
                                                  uint32_t argc,
                                                  vorlanix_term_t** args);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term1(VorlanixTermManager* tm,
                                                   VorlanixKind kind,
                                                   VorlanixTerm arg);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term2(VorlanixTermManager* tm,
                                                   VorlanixKind kind,
                                                   VorlanixTerm arg0,
                                                   VorlanixTerm arg1);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term3(VorlanixTermManager* tm,
                                                   VorlanixKind kind,
                                                   VorlanixTerm arg0,
                                                   VorlanixTerm arg1,
                                                   VorlanixTerm arg2);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term1_indexed1(
    VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg, uint64_t idx);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term1_indexed2(
    VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg, uint64_t idx0,
    uint64_t idx1);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term2_indexed1(
    VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg0,
    VorlanixTerm arg1, uint64_t idx);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term2_indexed2(
    VorlanixTermManager* tm, VorlanixKind kind, VorlanixTerm arg0,
    VorlanixTerm arg1, uint64_t idx0, uint64_t idx1);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_mk_term_indexed(
    VorlanixTermManager* tm, VorlanixKind kind, uint32_t argc,
    vorlanix_term_t** args, uint32_t idxc, const uint64_t* idxs);

/** On the term's own manager; for a repeated key the first pair holds. */
VORLANIX_EXPORT vorlanix_term_t* vorlanix_substitute_term(
    VorlanixTerm term, size_t map_size, vorlanix_term_t** map_keys,
    vorlanix_term_t** map_values);
/**
 * Replaces the handles of `terms` in place (each new one with a reference of
 * its own, the old ones not released); all terms must belong to the manager
 * of the first. Unchanged on failure.
 */
VORLANIX_EXPORT void vorlanix_substitute_terms(size_t terms_size,
                                               vorlanix_term_t** terms,
                                               size_t map_size,
                                               vorlanix_term_t** map_keys,
                                               vorlanix_term_t** map_values);

/* Sort queries ----------------------------------------------------------- */

VORLANIX_EXPORT size_t vorlanix_sort_hash(VorlanixSort sort);
VORLANIX_EXPORT uint64_t vorlanix_sort_bv_get_size(VorlanixSort sort);
VORLANIX_EXPORT uint64_t vorlanix_sort_fp_get_exp_size(VorlanixSort sort);
VORLANIX_EXPORT uint64_t vorlanix_sort_fp_get_sig_size(VorlanixSort sort);
VORLANIX_EXPORT uint64_t vorlanix_sort_fun_get_arity(VorlanixSort sort);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_sort_array_get_index(
    VorlanixSort sort);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_sort_array_get_element(
    VorlanixSort sort);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_sort_fun_get_codomain(
    VorlanixSort sort);
VORLANIX_EXPORT vorlanix_sort_t** vorlanix_sort_fun_get_domain_sorts(
    VorlanixSort sort, size_t* size);
/** Null when the sort has no symbol. */
VORLANIX_EXPORT const char* vorlanix_sort_get_uninterpreted_symbol(
    VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_array(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_bool(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_bv(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_fp(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_fun(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_rm(VorlanixSort sort);
VORLANIX_EXPORT bool vorlanix_sort_is_uninterpreted(VorlanixSort sort);

/* Term queries ----------------------------------------------------------- */

VORLANIX_EXPORT size_t vorlanix_term_hash(VorlanixTerm term);
/** 100 (no kind) on failure. */
VORLANIX_EXPORT VorlanixKind vorlanix_term_get_kind(VorlanixTerm term);
VORLANIX_EXPORT vorlanix_term_t** vorlanix_term_get_children(VorlanixTerm term,
                                                             size_t* size);
VORLANIX_EXPORT uint64_t* vorlanix_term_get_indices(VorlanixTerm term,
                                                    size_t* size);
VORLANIX_EXPORT bool vorlanix_term_is_indexed(VorlanixTerm term);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_term_get_sort(VorlanixTerm term);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_term_array_get_index_sort(
    VorlanixTerm term);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_term_array_get_element_sort(
    VorlanixTerm term);
VORLANIX_EXPORT vorlanix_sort_t** vorlanix_term_fun_get_domain_sorts(
    VorlanixTerm term, size_t* size);
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_term_fun_get_codomain_sort(
    VorlanixTerm term);
VORLANIX_EXPORT uint64_t vorlanix_term_bv_get_size(VorlanixTerm term);
VORLANIX_EXPORT uint64_t vorlanix_term_fp_get_exp_size(VorlanixTerm term);
VORLANIX_EXPORT uint64_t vorlanix_term_fp_get_sig_size(VorlanixTerm term);
VORLANIX_EXPORT uint64_t vorlanix_term_fun_get_arity(VorlanixTerm term);
/** Null when the term has no symbol. */
VORLANIX_EXPORT const char* vorlanix_term_get_symbol(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_equal_sort(VorlanixTerm term0,
                                                 VorlanixTerm term1);
VORLANIX_EXPORT bool vorlanix_term_is_array(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_const(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fun(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_var(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_value(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bool(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_uninterpreted(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_true(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_false(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value_zero(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value_one(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value_ones(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value_min_signed(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_bv_value_max_signed(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value_pos_zero(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value_neg_zero(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value_pos_inf(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value_neg_inf(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_fp_value_nan(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value_rna(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value_rne(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value_rtn(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value_rtp(VorlanixTerm term);
VORLANIX_EXPORT bool vorlanix_term_is_rm_value_rtz(VorlanixTerm term);

/* Values of value terms -------------------------------------------------- */

VORLANIX_EXPORT bool vorlanix_term_value_get_bool(VorlanixTerm term);
/** Bit-vector digits in binary; the IEEE 754 bits of a floating-point
 * value; "true"/"false"; a rounding mode's name. */
VORLANIX_EXPORT const char* vorlanix_term_value_get_str(VorlanixTerm term);
/** As above with bit-vector digits in `base` (2, 10 or 16). */
VORLANIX_EXPORT const char* vorlanix_term_value_get_str_fmt(VorlanixTerm term,
                                                            uint8_t base);
/** Sign, exponent and significand of a floating-point value in `base`. */
VORLANIX_EXPORT void vorlanix_term_value_get_fp_ieee(VorlanixTerm term,
                                                     const char** sign,
                                                     const char** exponent,
                                                     const char** significand,
                                                     uint8_t base);
/** VORLANIX_RM_RNA on failure. */
VORLANIX_EXPORT VorlanixRoundingMode
vorlanix_term_value_get_rm(VorlanixTerm term);

/* Text output ------------------------------------------------------------ */

/** "VORLANIX_KIND_" and the kind's name. */
VORLANIX_EXPORT const char* vorlanix_kind_to_string(VorlanixKind kind);
/** "VORLANIX_RM_" and the mode's name. */
VORLANIX_EXPORT const char* vorlanix_rm_to_string(VorlanixRoundingMode rm);
/** "sat", "unsat" or "unknown". */
VORLANIX_EXPORT const char* vorlanix_result_to_string(VorlanixResult result);
VORLANIX_EXPORT const char* vorlanix_term_to_string(VorlanixTerm term);
/** Bit-vector values in `format` (10; 16 for widths divisible by 4; else 2). */
VORLANIX_EXPORT const char* vorlanix_term_to_string_fmt(VorlanixTerm term,
                                                        uint8_t format);
VORLANIX_EXPORT const char* vorlanix_sort_to_string(VorlanixSort sort);

/**
 * The printers write the whole text at once, or nothing on failure; they
 * neither flush nor close `file`. `format` is "smt2"; `base` 2, 10 or 16.
 */
VORLANIX_EXPORT void vorlanix_print_formula(Vorlanix* vorlanix,
                                            const char* format, FILE* file,
                                            uint8_t base);
/** Writes nothing unless the last check answered unsat. */
VORLANIX_EXPORT void vorlanix_print_unsat_core(Vorlanix* vorlanix,
                                               const char* format, FILE* file,
                                               uint8_t base);
VORLANIX_EXPORT void vorlanix_sort_print(VorlanixSort sort, FILE* file);
VORLANIX_EXPORT void vorlanix_term_print(VorlanixTerm term, FILE* file);
VORLANIX_EXPORT void vorlanix_term_print_fmt(VorlanixTerm term, FILE* file,
                                             uint8_t base);

/* Parsers ---------------------------------------------------------------- */

/**
 * `language` is "smt2" or "btor2"; `base` the number base of printed
 * bit-vector values (2, 10 or 16), kept on the stream; `outfile_name` is
 * "<stdout>" or a file, created (emptied) here. The manager and the options
 * must outlive the parser.
 */
VORLANIX_EXPORT VorlanixParser* vorlanix_parser_new(VorlanixTermManager* tm,
                                                    VorlanixOptions* options,
                                                    const char* language,
                                                    uint8_t base,
                                                    const char* outfile_name);
VORLANIX_EXPORT void vorlanix_parser_delete(VorlanixParser* parser);
VORLANIX_EXPORT void vorlanix_parser_configure_auto_print_model(
    VorlanixParser* parser, bool value);
/**
 * Parses a file (or "<stdin>") with `parse_file`, else the text itself. A
 * failure of the input is not an abort: its message is stored through
 * `error_msg` (null on success) and kept in the parser.
 *
 * While one of the parser's parses runs (inside a termination callback of
 * a check of its script), every parse function of that parser is refused:
 * this one and vorlanix_parser_parse_term store the refusal through
 * `error_msg` (and keep it as the last failure's message),
 * vorlanix_parser_parse_sort delivers it to the abort callback. The parser
 * and the running parse stay as they were, unless the abort callback
 * throws (see vorlanix_set_abort_callback).
 */
VORLANIX_EXPORT void vorlanix_parser_parse(VorlanixParser* parser,
                                           const char* input, bool parse_only,
                                           bool parse_file,
                                           const char** error_msg);
VORLANIX_EXPORT vorlanix_term_t* vorlanix_parser_parse_term(
    VorlanixParser* parser, const char* input, const char** error_msg);
/** Unlike the two above, an empty input is an abort. */
VORLANIX_EXPORT vorlanix_sort_t* vorlanix_parser_parse_sort(
    VorlanixParser* parser, const char* input, const char** error_msg);
/** The last failure's message, "" before any; valid until the next one. */
VORLANIX_EXPORT const char* vorlanix_parser_get_error_msg(
    VorlanixParser* parser);
/** The parser's solver record, owned by the parser. */
VORLANIX_EXPORT Vorlanix* vorlanix_parser_get_vorlanix(VorlanixParser* parser);
VORLANIX_EXPORT vorlanix_sort_t** vorlanix_parser_get_declared_sorts(
    VorlanixParser* parser, size_t* size);
VORLANIX_EXPORT vorlanix_term_t** vorlanix_parser_get_declared_funs(
    VorlanixParser* parser, size_t* size);

#ifdef __cplusplus
}
#endif

#endif
