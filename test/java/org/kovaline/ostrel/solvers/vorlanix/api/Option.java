package org.kovaline.ostrel.solvers.vorlanix.api;

/** The public numbering of options. */
final class Option {
  private Option() {}

  static final int LOG_LEVEL = 0;
  static final int PRODUCE_MODELS = 1;
  static final int PRODUCE_UNSAT_ASSUMPTIONS = 2;
  static final int PRODUCE_UNSAT_CORES = 3;
  static final int SEED = 4;
  static final int VERBOSITY = 5;
  static final int TIME_LIMIT_PER = 6;
  static final int MEMORY_LIMIT = 7;
  static final int NTHREADS = 8;
  static final int RELEVANT_TERMS = 9;
  static final int BV_SOLVER = 10;
  static final int REWRITE_LEVEL = 11;
  static final int SAT_SOLVER = 12;
  static final int PROP_CONST_BITS = 13;
  static final int PROP_INEQ_BOUNDS = 14;
  static final int PROP_NPROPS = 15;
  static final int PROP_NUPDATES = 16;
  static final int PROP_OPT_LT_CONCAT_SEXT = 17;
  static final int PROP_PATH_SEL = 18;
  static final int PROP_PROB_PICK_RAND_INPUT = 19;
  static final int PROP_PROB_PICK_INV_VALUE = 20;
  static final int PROP_SEXT = 21;
  static final int PROP_NORMALIZE = 22;
  static final int ABSTRACTION = 23;
  static final int ABSTRACTION_BV_SIZE = 24;
  static final int ABSTRACTION_EAGER_REFINE = 25;
  static final int ABSTRACTION_VALUE_LIMIT = 26;
  static final int ABSTRACTION_VALUE_ONLY = 27;
  static final int ABSTRACTION_ASSERT = 28;
  static final int ABSTRACTION_ASSERT_REFS = 29;
  static final int ABSTRACTION_INITIAL_LEMMAS = 30;
  static final int ABSTRACTION_INC_BITBLAST = 31;
  static final int ABSTRACTION_BVADD = 32;
  static final int ABSTRACTION_BVMUL = 33;
  static final int ABSTRACTION_BVUDIV = 34;
  static final int ABSTRACTION_BVUREM = 35;
  static final int ABSTRACTION_EQ = 36;
  static final int ABSTRACTION_ITE = 37;
  static final int PREPROCESS = 38;
  static final int PP_CONTR_ANDS = 39;
  static final int PP_ELIM_EXTRACTS = 40;
  static final int PP_ELIM_BVUDIV = 41;
  static final int PP_EMBEDDED = 42;
  static final int PP_FLATTEN_AND = 43;
  static final int PP_NORMALIZE = 44;
  static final int PP_SKELETON_PREPROC = 45;
  static final int PP_VARIABLE_SUBST = 46;
  static final int PP_VARIABLE_SUBST_NORM_EQ = 47;
  static final int PP_VARIABLE_SUBST_NORM_DISEQ = 48;
  static final int PP_VARIABLE_SUBST_NORM_BV_INEQ = 49;
  static final int DBG_RW_NODE_THRESH = 50;
  static final int DBG_PP_NODE_THRESH = 51;
  static final int CHECK_MODEL = 52;
  static final int CHECK_UNSAT_CORE = 53;
  static final int NUM_OPTIONS = 54;
}
