package org.kovaline.ostrel.solvers.vorlanix.api;

import java.math.BigInteger;

/**
 * The native methods of libvorlanix. Loads the library named by the system
 * property "vorlanix.library" (a path) and initialises the module, unless
 * "vorlanix.skip_module_init" is true (the tests of an upcall before it).
 */
public final class VorlanixNativeJNI {
  private VorlanixNativeJNI() {}

  static {
    System.load(System.getProperty("vorlanix.library"));
    if (!Boolean.getBoolean("vorlanix.skip_module_init")) {
      swig_module_init();
    }
  }

  /** The director's upcall. */
  public static boolean SwigDirector_Terminator_terminate(Terminator jself) {
    return jself.terminate();
  }

  /* Containers. */
  public final static native long new_Vector_Int__SWIG_0();
  public final static native long new_Vector_Int__SWIG_1(long other, Vector_Int other_);
  public final static native long Vector_Int_capacity(long self, Vector_Int self_);
  public final static native void Vector_Int_reserve(long self, Vector_Int self_, long n);
  public final static native boolean Vector_Int_isEmpty(long self, Vector_Int self_);
  public final static native void Vector_Int_clear(long self, Vector_Int self_);
  public final static native long new_Vector_Int__SWIG_2(int count, int x);
  public final static native int Vector_Int_doSize(long self, Vector_Int self_);
  public final static native void Vector_Int_doAdd__SWIG_0(long self, Vector_Int self_, int x);
  public final static native void Vector_Int_doAdd__SWIG_1(long self, Vector_Int self_, int index, int x);
  public final static native int Vector_Int_doRemove(long self, Vector_Int self_, int index);
  public final static native int Vector_Int_doGet(long self, Vector_Int self_, int index);
  public final static native int Vector_Int_doSet(long self, Vector_Int self_, int index, int x);
  public final static native void Vector_Int_doRemoveRange(long self, Vector_Int self_, int from, int to);
  public final static native void delete_Vector_Int(long self);

  public final static native long new_Vector_String__SWIG_0();
  public final static native long new_Vector_String__SWIG_1(long other, Vector_String other_);
  public final static native long Vector_String_capacity(long self, Vector_String self_);
  public final static native void Vector_String_reserve(long self, Vector_String self_, long n);
  public final static native boolean Vector_String_isEmpty(long self, Vector_String self_);
  public final static native void Vector_String_clear(long self, Vector_String self_);
  public final static native long new_Vector_String__SWIG_2(int count, String x);
  public final static native int Vector_String_doSize(long self, Vector_String self_);
  public final static native void Vector_String_doAdd__SWIG_0(long self, Vector_String self_, String x);
  public final static native void Vector_String_doAdd__SWIG_1(long self, Vector_String self_, int index, String x);
  public final static native String Vector_String_doRemove(long self, Vector_String self_, int index);
  public final static native String Vector_String_doGet(long self, Vector_String self_, int index);
  public final static native String Vector_String_doSet(long self, Vector_String self_, int index, String x);
  public final static native void Vector_String_doRemoveRange(long self, Vector_String self_, int from, int to);
  public final static native void delete_Vector_String(long self);

  public final static native long new_Vector_Term__SWIG_0();
  public final static native long new_Vector_Term__SWIG_1(long other, Vector_Term other_);
  public final static native long Vector_Term_capacity(long self, Vector_Term self_);
  public final static native void Vector_Term_reserve(long self, Vector_Term self_, long n);
  public final static native boolean Vector_Term_isEmpty(long self, Vector_Term self_);
  public final static native void Vector_Term_clear(long self, Vector_Term self_);
  public final static native long new_Vector_Term__SWIG_2(int count, long x, Term x_);
  public final static native int Vector_Term_doSize(long self, Vector_Term self_);
  public final static native void Vector_Term_doAdd__SWIG_0(long self, Vector_Term self_, long x, Term x_);
  public final static native void Vector_Term_doAdd__SWIG_1(long self, Vector_Term self_, int index, long x, Term x_);
  public final static native long Vector_Term_doRemove(long self, Vector_Term self_, int index);
  public final static native long Vector_Term_doGet(long self, Vector_Term self_, int index);
  public final static native long Vector_Term_doSet(long self, Vector_Term self_, int index, long x, Term x_);
  public final static native void Vector_Term_doRemoveRange(long self, Vector_Term self_, int from, int to);
  public final static native void delete_Vector_Term(long self);

  public final static native long new_Vector_Sort__SWIG_0();
  public final static native long new_Vector_Sort__SWIG_1(long other, Vector_Sort other_);
  public final static native long Vector_Sort_capacity(long self, Vector_Sort self_);
  public final static native void Vector_Sort_reserve(long self, Vector_Sort self_, long n);
  public final static native boolean Vector_Sort_isEmpty(long self, Vector_Sort self_);
  public final static native void Vector_Sort_clear(long self, Vector_Sort self_);
  public final static native long new_Vector_Sort__SWIG_2(int count, long x, Sort x_);
  public final static native int Vector_Sort_doSize(long self, Vector_Sort self_);
  public final static native void Vector_Sort_doAdd__SWIG_0(long self, Vector_Sort self_, long x, Sort x_);
  public final static native void Vector_Sort_doAdd__SWIG_1(long self, Vector_Sort self_, int index, long x, Sort x_);
  public final static native long Vector_Sort_doRemove(long self, Vector_Sort self_, int index);
  public final static native long Vector_Sort_doGet(long self, Vector_Sort self_, int index);
  public final static native long Vector_Sort_doSet(long self, Vector_Sort self_, int index, long x, Sort x_);
  public final static native void Vector_Sort_doRemoveRange(long self, Vector_Sort self_, int from, int to);
  public final static native void delete_Vector_Sort(long self);
  public final static native long new_Map_TermTerm__SWIG_0();
  public final static native long new_Map_TermTerm__SWIG_1(long other, Map_TermTerm other_);
  public final static native boolean Map_TermTerm_isEmpty(long self, Map_TermTerm self_);
  public final static native void Map_TermTerm_clear(long self, Map_TermTerm self_);
  public final static native long Map_TermTerm_find(long self, Map_TermTerm self_, long key, Term key_);
  public final static native long Map_TermTerm_begin(long self, Map_TermTerm self_);
  public final static native long Map_TermTerm_end(long self, Map_TermTerm self_);
  public final static native int Map_TermTerm_sizeImpl(long self, Map_TermTerm self_);
  public final static native boolean Map_TermTerm_containsImpl(long self, Map_TermTerm self_, long key, Term key_);
  public final static native void Map_TermTerm_putUnchecked(long self, Map_TermTerm self_, long key, Term key_, long value, Term value_);
  public final static native void Map_TermTerm_removeUnchecked(long self, Map_TermTerm self_, long itr, Map_TermTerm_Iterator itr_);
  public final static native void delete_Map_TermTerm(long self);
  public final static native long Map_TermTerm_Iterator_getNextUnchecked(long self, Map_TermTerm_Iterator self_);
  public final static native boolean Map_TermTerm_Iterator_isNot(long self, Map_TermTerm_Iterator self_, long other, Map_TermTerm_Iterator other_);
  public final static native long Map_TermTerm_Iterator_getKey(long self, Map_TermTerm_Iterator self_);
  public final static native long Map_TermTerm_Iterator_getValue(long self, Map_TermTerm_Iterator self_);
  public final static native void Map_TermTerm_Iterator_setValue(long self, Map_TermTerm_Iterator self_, long value, Term value_);
  public final static native void delete_Map_TermTerm_Iterator(long self);

  /* Enumeration constants and version texts. */

  public final static native int Result_SAT_get();
  public final static native int Result_UNSAT_get();
  public final static native int Result_UNKNOWN_get();
  public final static native int RoundingMode_RNE_get();
  public final static native int RoundingMode_RNA_get();
  public final static native int RoundingMode_RTN_get();
  public final static native int RoundingMode_RTP_get();
  public final static native int RoundingMode_RTZ_get();
  public final static native int Kind_CONSTANT_get();
  public final static native String copyright();
  public final static native String version();
  public final static native String git_id();

  /* Options. */

  public final static native long new_Options__SWIG_0();
  public final static native long new_Options__SWIG_1(long other, Options other_);
  public final static native void delete_Options(long self);
  public final static native boolean Options_is_valid(long self, Options self_, String name);
  public final static native boolean Options_is_bool(long self, Options self_, int option);
  public final static native boolean Options_is_numeric(long self, Options self_, int option);
  public final static native boolean Options_is_mode(long self, Options self_, int option);
  public final static native String Options_shrt(long self, Options self_, int option);
  public final static native String Options_lng(long self, Options self_, int option);
  public final static native String Options_description(long self, Options self_, int option);
  public final static native long Options_modes(long self, Options self_, int option);
  public final static native int Options_option(long self, Options self_, String name);
  public final static native void Options_set__SWIG_0(long self, Options self_, int option, String mode);
  public final static native void Options_set__SWIG_1(long self, Options self_, String lng, String value);
  public final static native void Options_set__SWIG_2(long self, Options self_, long args, Vector_String args_);
  public final static native void Options_set__SWIG_3(long self, Options self_, int option, int value);
  public final static native BigInteger Options_get(long self, Options self_, int option);
  public final static native String Options_get_mode(long self, Options self_, int option);

  /* Terms. */

  public final static native long new_Term();
  public final static native void delete_Term(long self);
  public final static native int Term_kind(long self, Term self_);
  public final static native long Term_sort(long self, Term self_);
  public final static native long Term_num_children(long self, Term self_);
  public final static native long Term_children(long self, Term self_);
  public final static native long Term_get(long self, Term self_, long index);
  public final static native long Term_num_indices(long self, Term self_);
  public final static native String Term_toString__SWIG_0(long self, Term self_, short base);
  public final static native String Term_toString__SWIG_1(long self, Term self_);
  public final static native int Term_id(long self, Term self_);
  public final static native long Term_indices(long self, Term self_);
  public final static native String Term_symbol(long self, Term self_);
  public final static native boolean Term_to_bool(long self, Term self_);
  public final static native int Term_to_rm(long self, Term self_);
  public final static native String Term_to_bv(long self, Term self_);
  public final static native int Term_hashCode(long self, Term self_);
  public final static native boolean Term_isEqual(long self, Term self_, long other, Term other_);
  public final static native boolean Term_is_null(long self, Term self_);
  public final static native boolean Term_is_const(long self, Term self_);
  public final static native boolean Term_is_variable(long self, Term self_);
  public final static native boolean Term_is_value(long self, Term self_);
  public final static native boolean Term_is_true(long self, Term self_);
  public final static native boolean Term_is_false(long self, Term self_);
  public final static native boolean Term_is_bv_value_zero(long self, Term self_);
  public final static native boolean Term_is_bv_value_one(long self, Term self_);
  public final static native boolean Term_is_bv_value_ones(long self, Term self_);
  public final static native boolean Term_is_bv_value_min_signed(long self, Term self_);
  public final static native boolean Term_is_bv_value_max_signed(long self, Term self_);
  public final static native boolean Term_is_fp_value_pos_zero(long self, Term self_);
  public final static native boolean Term_is_fp_value_neg_zero(long self, Term self_);
  public final static native boolean Term_is_fp_value_pos_inf(long self, Term self_);
  public final static native boolean Term_is_fp_value_neg_inf(long self, Term self_);
  public final static native boolean Term_is_fp_value_nan(long self, Term self_);
  public final static native boolean Term_is_rm_value_rna(long self, Term self_);
  public final static native boolean Term_is_rm_value_rne(long self, Term self_);
  public final static native boolean Term_is_rm_value_rtn(long self, Term self_);
  public final static native boolean Term_is_rm_value_rtp(long self, Term self_);
  public final static native boolean Term_is_rm_value_rtz(long self, Term self_);

  /* Sorts. */

  public final static native long new_Sort();
  public final static native void delete_Sort(long self);
  public final static native long Sort_array_index(long self, Sort self_);
  public final static native long Sort_array_element(long self, Sort self_);
  public final static native long Sort_fun_domain(long self, Sort self_);
  public final static native long Sort_fun_codomain(long self, Sort self_);
  public final static native String Sort_toString(long self, Sort self_);
  public final static native int Sort_id(long self, Sort self_);
  public final static native int Sort_bv_size(long self, Sort self_);
  public final static native int Sort_fp_exp_size(long self, Sort self_);
  public final static native int Sort_fp_sig_size(long self, Sort self_);
  public final static native int Sort_fun_arity(long self, Sort self_);
  public final static native int Sort_hashCode(long self, Sort self_);
  public final static native boolean Sort_isEqual(long self, Sort self_, long other, Sort other_);
  public final static native boolean Sort_is_null(long self, Sort self_);
  public final static native boolean Sort_is_array(long self, Sort self_);
  public final static native boolean Sort_is_bool(long self, Sort self_);
  public final static native boolean Sort_is_bv(long self, Sort self_);
  public final static native boolean Sort_is_fp(long self, Sort self_);
  public final static native boolean Sort_is_fun(long self, Sort self_);
  public final static native boolean Sort_is_rm(long self, Sort self_);

  /* Terminator director. */

  public final static native long new_Terminator();
  public final static native void Terminator_director_connect(Terminator obj, long cptr, boolean mem_own, boolean weak_global);
  public final static native void Terminator_change_ownership(Terminator obj, long cptr, boolean take_or_release);
  public final static native boolean Terminator_terminate(long self, Terminator self_);
  public final static native void delete_Terminator(long self);

  /* Term manager. */

  public final static native long new_TermManager();
  public final static native void delete_TermManager(long self);
  public final static native long TermManager_mk_bool_sort(long self, TermManager self_);
  public final static native long TermManager_mk_bv_sort(long self, TermManager self_, int size);
  public final static native long TermManager_mk_fp_sort(long self, TermManager self_, int exp_size, int sig_size);
  public final static native long TermManager_mk_array_sort(long self, TermManager self_, long index, Sort index_, long element, Sort element_);
  public final static native long TermManager_mk_fun_sort(long self, TermManager self_, long domain, Vector_Sort domain_, long codomain, Sort codomain_);
  public final static native long TermManager_mk_true(long self, TermManager self_);
  public final static native long TermManager_mk_false(long self, TermManager self_);
  public final static native long TermManager_mk_bv_zero(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_bv_one(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_bv_ones(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_bv_min_signed(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_bv_max_signed(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_bv_value__SWIG_0(long self, TermManager self_, long sort, Sort sort_, String value, short base);
  public final static native long TermManager_mk_bv_value__SWIG_1(long self, TermManager self_, long sort, Sort sort_, String value);
  public final static native long TermManager_mk_bv_value_uint64(long self, TermManager self_, long sort, Sort sort_, BigInteger value);
  public final static native long TermManager_mk_bv_value_int64(long self, TermManager self_, long sort, Sort sort_, long value);
  public final static native long TermManager_mk_fp_pos_zero(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_fp_neg_zero(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_fp_pos_inf(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_fp_neg_inf(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_fp_nan(long self, TermManager self_, long sort, Sort sort_);
  public final static native long TermManager_mk_fp_value__SWIG_0(long self, TermManager self_, long bv_sign, Term bv_sign_, long bv_exponent, Term bv_exponent_, long bv_significand, Term bv_significand_);
  public final static native long TermManager_mk_fp_value__SWIG_1(long self, TermManager self_, long sort, Sort sort_, long rm, Term rm_, String real);
  public final static native long TermManager_mk_fp_value__SWIG_2(long self, TermManager self_, long sort, Sort sort_, long rm, Term rm_, String num, String den);
  public final static native long TermManager_mk_const_array(long self, TermManager self_, long sort, Sort sort_, long value, Term value_);
  public final static native long TermManager_mk_rm_value(long self, TermManager self_, int rm);
  public final static native long TermManager_mk_const(long self, TermManager self_, long sort, Sort sort_, String symbol);
  public final static native long TermManager_mk_var(long self, TermManager self_, long sort, Sort sort_, String symbol);
  public final static native long TermManager_mk_term__SWIG_0(long self, TermManager self_, int kind, long t0, Term t0_);
  public final static native long TermManager_mk_term__SWIG_1(long self, TermManager self_, int kind, long t0, Term t0_, int i0);
  public final static native long TermManager_mk_term__SWIG_2(long self, TermManager self_, int kind, long t0, Term t0_, int i0, int i1);
  public final static native long TermManager_mk_term__SWIG_3(long self, TermManager self_, int kind, long t0, Term t0_, long t1, Term t1_);
  public final static native long TermManager_mk_term__SWIG_4(long self, TermManager self_, int kind, long t0, Term t0_, long t1, Term t1_, int i0);
  public final static native long TermManager_mk_term__SWIG_5(long self, TermManager self_, int kind, long t0, Term t0_, long t1, Term t1_, int i0, int i1);
  public final static native long TermManager_mk_term__SWIG_6(long self, TermManager self_, int kind, long t0, Term t0_, long t1, Term t1_, long t2, Term t2_);
  public final static native long TermManager_mk_term__SWIG_7(long self, TermManager self_, int kind, long args, Vector_Term args_, long indices, Vector_Int indices_);
  public final static native long TermManager_substitute_term(long self, TermManager self_, long term, Term term_, long map, Map_TermTerm map_);
  public final static native void TermManager_substitute_terms(long self, TermManager self_, long terms, Vector_Term terms_, long map, Map_TermTerm map_);

  /* Solver. */

  public final static native long new_Vorlanix__SWIG_0(long tm, TermManager tm_, long options, Options options_);
  public final static native long new_Vorlanix__SWIG_1(long tm, TermManager tm_);
  public final static native void delete_Vorlanix(long self);
  public final static native void Vorlanix_configure_terminator(long self, Vorlanix self_, long terminator, Terminator terminator_);
  public final static native void Vorlanix_push(long self, Vorlanix self_, long nlevels);
  public final static native void Vorlanix_pop(long self, Vorlanix self_, long nlevels);
  public final static native void Vorlanix_assert_formula(long self, Vorlanix self_, long term, Term term_);
  public final static native long Vorlanix_get_assertions(long self, Vorlanix self_);
  public final static native long Vorlanix_get_unsat_assumptions(long self, Vorlanix self_);
  public final static native long Vorlanix_get_unsat_core(long self, Vorlanix self_);
  public final static native long Vorlanix_simplify(long self, Vorlanix self_, long term, Term term_);
  public final static native int Vorlanix_check_sat__SWIG_0(long self, Vorlanix self_, long assumptions, Vector_Term assumptions_);
  public final static native int Vorlanix_check_sat__SWIG_1(long self, Vorlanix self_);
  public final static native long Vorlanix_get_value(long self, Vorlanix self_, long term, Term term_);
  public final static native long Vorlanix_term_mgr(long self, Vorlanix self_);
  public final static native String Vorlanix_print_formula(long self, Vorlanix self_);

  /* Parser. */

  public final static native long new_Parser__SWIG_0(long tm, TermManager tm_, long options, Options options_, String language);
  public final static native long new_Parser__SWIG_1(long tm, TermManager tm_, long options, Options options_);
  public final static native void delete_Parser(long self);
  public final static native void Parser_parse__SWIG_0(long self, Parser self_, String input, boolean parse_only, boolean parse_file);
  public final static native void Parser_parse__SWIG_1(long self, Parser self_, String input, boolean parse_only);
  public final static native void Parser_parse__SWIG_2(long self, Parser self_, String input);
  public final static native long Parser_parse_term(long self, Parser self_, String input);
  public final static native long Parser_parse_sort(long self, Parser self_, String input);
  public final static native long Parser_get_declared_sorts(long self, Parser self_);
  public final static native long Parser_get_declared_funs(long self, Parser self_);
  public final static native long Parser_vorlanix(long self, Parser self_);

  public final static native void swig_module_init();
}
