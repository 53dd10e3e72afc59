// The table of all options, declared once. The enumerations, the option
// members of the registry, the name table and the help texts are all
// generated from it.
//
// Rows are in the order of the registry's members (sat-solver before
// rewrite-level; the normalisation options eq, diseq, bv-ineq); the numbers
// are explicit, and 47 is assigned to no option.
//
//   BOOL(enumerator, number, member, long name, short name, default,
//        description)
//   NUMERIC(enumerator, number, member, long name, short name, default,
//           minimum, maximum, incremental, expert, description)
//   MODE(enumerator, number, member, long name, short name, mode enum,
//        default mode, description)
//
// A short name of nullptr means the option has none. An incremental numeric
// option is raised by one when its command-line flag comes without a value.
#pragma once

#include <cstdint>

// clang-format off
#define VORX_OPTION_TABLE(BOOL, NUMERIC, MODE) \
  NUMERIC(LOG_LEVEL, 0, log_level, "log-level", "l", 0, 0, 3, true, false, \
          "log level") \
  BOOL(PRODUCE_MODELS, 1, produce_models, "produce-models", "m", false, \
       "model production") \
  BOOL(PRODUCE_UNSAT_ASSUMPTIONS, 2, produce_unsat_assumptions, "produce-unsat-assumptions", nullptr, false, \
       "unsat assumptions production") \
  BOOL(PRODUCE_UNSAT_CORES, 3, produce_unsat_cores, "produce-unsat-cores", nullptr, false, \
       "unsat core production") \
  NUMERIC(SEED, 4, seed, "seed", "s", 27644437, 0, 4294967295, false, false, \
          "seed for the random number generator") \
  NUMERIC(VERBOSITY, 5, verbosity, "verbosity", "v", 0, 0, 4, true, false, \
          "verbosity level") \
  NUMERIC(TIME_LIMIT_PER, 6, time_limit_per, "time-limit-per", "T", 0, 0, UINT64_MAX, false, false, \
          "time limit in milliseconds per satisfiability check") \
  NUMERIC(MEMORY_LIMIT, 7, memory_limit, "memory-limit", "M", 0, 0, UINT64_MAX, false, false, \
          "set maximum memory limit in MB") \
  NUMERIC(NTHREADS, 8, nthreads, "nthreads", "j", 1, 1, UINT64_MAX, false, false, \
          "set number of threads to utilize in parallel (currently, this only configures parallel threads in the CryptoMiniSat back end)") \
  BOOL(RELEVANT_TERMS, 9, relevant_terms, "relevant-terms", nullptr, false, \
       "consider relevant terms only when checking") \
  MODE(BV_SOLVER, 10, bv_solver, "bv-solver", nullptr, BvSolver, BITBLAST, \
       "bv solver engine") \
  MODE(SAT_SOLVER, 12, sat_solver, "sat-solver", "S", SatSolver, CADICAL, \
       "backend SAT solver") \
  NUMERIC(REWRITE_LEVEL, 11, rewrite_level, "rewrite-level", "rwl", 2, 0, 2, false, false, \
          "rewrite level") \
  NUMERIC(PROP_NPROPS, 13, prop_nprops, "prop-nprops", nullptr, 0, 0, UINT64_MAX, false, false, \
          "number of propagation steps used as a limit for propagation-based local search engine") \
  NUMERIC(PROP_NUPDATES, 14, prop_nupdates, "prop-nupdates", nullptr, 0, 0, UINT64_MAX, false, false, \
          "number of model value updates used as a limit for propagation-based local search engine") \
  MODE(PROP_PATH_SEL, 15, prop_path_sel, "prop-path-sel", nullptr, PropPathSelection, ESSENTIAL, \
       "propagation path selection mode for propagation-based local search engine") \
  NUMERIC(PROP_PROB_PICK_INV_VALUE, 16, prop_prob_pick_inv_value, "prop-prob-pick-inv-value", nullptr, 990, 0, 1000, false, false, \
          "probability for producing inverse rather than consistent values (interpreted as <n>/1000)") \
  NUMERIC(PROP_PROB_PICK_RAND_INPUT, 17, prop_prob_pick_rand_input, "prop-prob-pick-rand-input", nullptr, 10, 0, 1000, false, false, \
          "probability for selecting a random input instead of an essential input (interpreted as <n>/1000)") \
  BOOL(PROP_CONST_BITS, 18, prop_const_bits, "prop-const-bits", nullptr, true, \
       "use constant bits propagation") \
  BOOL(PROP_INEQ_BOUNDS, 19, prop_ineq_bounds, "prop-ineq-bounds", nullptr, true, \
       "infer inequality bounds for invertibility conditions and inverse value computation") \
  BOOL(PROP_OPT_LT_CONCAT_SEXT, 20, prop_opt_lt_concat_sext, "prop-opt-lt-concat-sext", nullptr, false, \
       "optimization for inverse value computation of inequalities over concat and sign extension operands") \
  BOOL(PROP_SEXT, 21, prop_sext, "prop-sext", nullptr, true, \
       "use sign_extend nodes for concats that represent sign_extend nodes for propagation-based local search engine") \
  BOOL(PROP_NORMALIZE, 22, prop_normalize, "prop-normalize", nullptr, false, \
       "enable normalization for local search") \
  BOOL(ABSTRACTION, 23, abstraction, "abstraction", nullptr, false, \
       "enable abstraction module") \
  NUMERIC(ABSTRACTION_BV_SIZE, 24, abstraction_bv_size, "abstraction-bv-size", nullptr, 32, 0, UINT64_MAX, false, false, \
          "enable abstraction for bit-vector terms of given minimum size") \
  BOOL(ABSTRACTION_EAGER_REFINE, 25, abstraction_eager_refine, "abstraction-eager-refine", nullptr, false, \
       "add all violated abstraction lemmas at once") \
  NUMERIC(ABSTRACTION_VALUE_LIMIT, 26, abstraction_value_limit, "abstraction-value-limit", nullptr, 8, 0, UINT64_MAX, false, false, \
          "value instantiation limit bv-size/<n> until adding original term as refinement") \
  BOOL(ABSTRACTION_VALUE_ONLY, 27, abstraction_value_only, "abstraction-value-only", nullptr, false, \
       "only add value instantiations") \
  BOOL(ABSTRACTION_ASSERT, 28, abstraction_assert, "abstraction-assert", nullptr, false, \
       "assertion abstraction") \
  NUMERIC(ABSTRACTION_ASSERT_REFS, 29, abstraction_assert_refs, "abstraction-assert-refs", nullptr, 100, 1, UINT64_MAX, false, false, \
          "number of assertion refinements per check") \
  BOOL(ABSTRACTION_INITIAL_LEMMAS, 30, abstraction_initial_lemmas, "abstraction-initial-lemmas", nullptr, false, \
       "use initial lemma refinements only") \
  BOOL(ABSTRACTION_INC_BITBLAST, 31, abstraction_inc_bitblast, "abstraction-inc-bitblast", nullptr, false, \
       "incrementally bit-blast bvmul and bvadd") \
  BOOL(ABSTRACTION_BVADD, 32, abstraction_bvadd, "abstraction-bvadd", nullptr, false, \
       "term abstraction for bvadd") \
  BOOL(ABSTRACTION_BVMUL, 33, abstraction_bvmul, "abstraction-bvmul", nullptr, true, \
       "term abstraction for bvmul") \
  BOOL(ABSTRACTION_BVUDIV, 34, abstraction_bvudiv, "abstraction-bvudiv", nullptr, true, \
       "term abstraction for bvudiv") \
  BOOL(ABSTRACTION_BVUREM, 35, abstraction_bvurem, "abstraction-bvurem", nullptr, true, \
       "term abstraction for bvurem") \
  BOOL(ABSTRACTION_EQ, 36, abstraction_eq, "abstraction-eq", nullptr, false, \
       "term abstraction for =") \
  BOOL(ABSTRACTION_ITE, 37, abstraction_ite, "abstraction-ite", nullptr, false, \
       "term abstraction for ite") \
  BOOL(PREPROCESS, 38, preprocess, "preprocess", nullptr, true, \
       "enable preprocessing") \
  BOOL(PP_CONTR_ANDS, 39, pp_contr_ands, "pp-contr-ands", nullptr, false, \
       "enable contradicting ands preprocessing pass") \
  BOOL(PP_ELIM_EXTRACTS, 40, pp_elim_extracts, "pp-elim-extracts", nullptr, false, \
       "eliminate extract on BV constants") \
  BOOL(PP_ELIM_BVUDIV, 41, pp_elim_bvudiv, "pp-elim-bvudiv", nullptr, false, \
       "eliminate bvudiv and bvurem") \
  BOOL(PP_EMBEDDED, 42, pp_embedded, "pp-embedded", nullptr, true, \
       "enable embedded constraint preprocessing pass") \
  BOOL(PP_FLATTEN_AND, 43, pp_flatten_and, "pp-flatten-and", nullptr, true, \
       "enable AND flattening preprocessing pass") \
  BOOL(PP_NORMALIZE, 44, pp_normalize, "pp-normalize", nullptr, true, \
       "enable normalization pass") \
  BOOL(PP_SKELETON_PREPROC, 45, pp_skeleton_preproc, "pp-skeleton-preproc", nullptr, true, \
       "enable skeleton preprocessing pass") \
  BOOL(PP_VARIABLE_SUBST, 46, pp_variable_subst, "pp-variable-subst", nullptr, true, \
       "enable variable substitution preprocessing pass") \
  BOOL(PP_VARIABLE_SUBST_NORM_EQ, 49, pp_variable_subst_norm_eq, "pp-variable-subst-norm-eq", nullptr, true, \
       "enable equality normalization via Gaussian elimination if variable substitution preprocessing pass is enabled") \
  BOOL(PP_VARIABLE_SUBST_NORM_DISEQ, 50, pp_variable_subst_norm_diseq, "pp-variable-subst-norm-diseq", nullptr, false, \
       "enable disequality normalization if variable substitution preprocessing pass is enabled") \
  BOOL(PP_VARIABLE_SUBST_NORM_BV_INEQ, 48, pp_variable_subst_norm_bv_ineq, "pp-variable-subst-norm-bv-ineq", nullptr, false, \
       "enable bit-vector unsigned inequality normalization if variable substitution preprocessing pass is enabled") \
  NUMERIC(DBG_RW_NODE_THRESH, 51, dbg_rw_node_thresh, "dbg-rw-node-thresh", nullptr, 0, 0, UINT64_MAX, false, true, \
          "warn threshold [#] for new nodes created through rewriting steps") \
  NUMERIC(DBG_PP_NODE_THRESH, 52, dbg_pp_node_thresh, "dbg-pp-node-thresh", nullptr, 0, 0, 100, false, true, \
          "warn threshold [%] for new nodes created through preprocessing in total") \
  BOOL(CHECK_MODEL, 53, check_model, "check-model", nullptr, false, \
       "check model for each satisfiable query") \
  BOOL(CHECK_UNSAT_CORE, 54, check_unsat_core, "check-unsat-core", nullptr, false, \
       "check unsat core for each unsatisfiable query")

// Mode enumerations: MODE_NAME(enumerator, number, mode name).
#define VORX_BV_SOLVER_MODES(MODE_NAME) \
  MODE_NAME(BITBLAST, 0, "bitblast") \
  MODE_NAME(PROP, 1, "prop") \
  MODE_NAME(PREPROP, 2, "preprop")

// The numbers must run from 0 without gaps, because OptionModeT::modes() casts 0, 1, 2 and so on
// up to the number of names and looks each one up with at(). If "kissat" had number 3 in a map of
// these three names, the lookup of 2 would throw std::out_of_range. Names must differ within one
// list as well: the reverse map is filled with emplace, which keeps just one entry for a repeated
// name. CADICAL is the default in the SAT_SOLVER row above, so renaming the enumerator means
// changing that row too.
#define VORX_SAT_SOLVER_MODES(MODE_NAME) \
  MODE_NAME(CADICAL, 0, "cadical") \
  MODE_NAME(CMS, 1, "cms") \
  MODE_NAME(KISSAT, 2, "kissat")

// A new mode takes the next free number, here 2, and the row before it needs a trailing backslash,
// as the macro ends at the first line without one. A line comment between rows would swallow the
// rest of the list, since lines are joined before comments are removed. The enumeration uses only
// the first two columns; the third is the exact text that set_str and is_valid match, so changing
// its case or spelling changes what users must type. ESSENTIAL is named as the default in the
// PROP_PATH_SEL row and has to remain an enumerator.
#define VORX_PROP_PATH_SELECTION_MODES(MODE_NAME) \
  MODE_NAME(ESSENTIAL, 0, "essential") \
  MODE_NAME(RANDOM, 1, "random")
// clang-format on
