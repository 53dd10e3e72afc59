// The natives of Term.
#include "api/java/extensions.h"
#include "api/java/jni_names.h"
#include "api/java/queries.h"

using namespace vorx::jni;
using vorlanix::Term;

/** JNI name and public name of each predicate. */
#define VORX_TERM_PREDICATES(X)                         \
  X(is_1null, is_null)                                  \
  X(is_1const, is_const)                                \
  X(is_1variable, is_variable)                          \
  X(is_1value, is_value)                                \
  X(is_1true, is_true)                                  \
  X(is_1false, is_false)                                \
  X(is_1bv_1value_1zero, is_bv_value_zero)              \
  X(is_1bv_1value_1one, is_bv_value_one)                \
  X(is_1bv_1value_1ones, is_bv_value_ones)              \
  X(is_1bv_1value_1min_1signed, is_bv_value_min_signed) \
  X(is_1bv_1value_1max_1signed, is_bv_value_max_signed) \
  X(is_1fp_1value_1pos_1zero, is_fp_value_pos_zero)     \
  X(is_1fp_1value_1neg_1zero, is_fp_value_neg_zero)     \
  X(is_1fp_1value_1pos_1inf, is_fp_value_pos_inf)       \
  X(is_1fp_1value_1neg_1inf, is_fp_value_neg_inf)       \
  X(is_1fp_1value_1nan, is_fp_value_nan)                \
  X(is_1rm_1value_1rna, is_rm_value_rna)                \
  X(is_1rm_1value_1rne, is_rm_value_rne)                \
  X(is_1rm_1value_1rtn, is_rm_value_rtn)                \
  X(is_1rm_1value_1rtp, is_rm_value_rtp)                \
  X(is_1rm_1value_1rtz, is_rm_value_rtz)

#define VORX_TERM_PREDICATE(jni_name, name) \
  VORX_JNI_PREDICATE(Term, Term, jni_name, name)

extern "C" {

// Each row yields one complete native with no separator in between, so a new predicate needs a row
// in the list and a Java declaration of matching name.
VORX_TERM_PREDICATES(VORX_TERM_PREDICATE)

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Term)(JNIEnv* env, jclass)
{
  return guarded<jlong>(
      env, [&] { return new_handle(call(env, [] { return Term(); })); });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Term)(JNIEnv* env, jclass, jlong self)
{
  guarded<void>(env, [&] { delete_handle<Term>(self); });
}

JNIEXPORT jint JNICALL
VORX_JNI(Term_1kind)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The kind crosses as a plain number, the same form in which TermManager's mk_term natives take
  // it.
  return query<jint, Term>(env, self, [](const Term& t) { return t.kind(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1sort)(JNIEnv* env, jclass, jlong self, jobject)
{
  // Term is the class that is read; the handle that comes back is for a sort, so Java has to wrap
  // it as one.
  return query_handle<Term>(env, self, [](const Term& t) { return t.sort(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1num_1children)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jlong, Term>(env, self,
                            [](const Term& t) { return t.num_children(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1children)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_handle<Term>(env, self,
                            [](const Term& t) { return t.children(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1get)(JNIEnv* env, jclass, jlong self, jobject, jlong index)
{
  return query_handle<Term>(env, self, [&](const Term& t) {
    // Java has no unsigned long, so the bits of the index are read as unsigned: 3 stays 3, and -1
    // turns into 2^64-1 instead of pointing before the first child.
    return t[static_cast<size_t>(static_cast<uint64_t>(index))];
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1num_1indices)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jlong, Term>(env, self,
                            [](const Term& t) { return t.num_indices(); });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Term_1toString_1_1SWIG_10)(JNIEnv* env, jclass, jlong self, jobject,
                                    jshort base)
{
  return query_text<Term>(env, self, [&](const Term& t) {
    return t.str(static_cast<uint8_t>(base));
  });
}

JNIEXPORT jstring JNICALL
VORX_JNI(Term_1toString_1_1SWIG_11)(JNIEnv* env, jclass, jlong self, jobject)
{
  // Without a base the text is binary, the same default that mk_bv_value uses for its input.
  return query_text<Term>(env, self, [](const Term& t) { return t.str(2); });
}

JNIEXPORT jint JNICALL
VORX_JNI(Term_1id)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jint, Term>(env, self, vorlanix_Term_id);
}

JNIEXPORT jlong JNICALL
VORX_JNI(Term_1indices)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query_handle<Term>(env, self, vorlanix_Term_indices);
}

JNIEXPORT jstring JNICALL
VORX_JNI(Term_1symbol)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The return type is spelled out because one return gives nullptr and the other a jstring, from
  // which the compiler cannot deduce a common type.
  return guarded<jstring>(env, [&]() -> jstring {
    const Term& term = receiver<Term>(env, self);
    auto symbol = call(env, [&] { return vorlanix_Term_symbol(term); });
    // A term may have no symbol. Java then gets null, and the dereference below is not reached.
    if (!symbol) return nullptr;
    // to_java throws when the virtual machine cannot build the string, so a null that arrives with
    // no exception pending means that there is no symbol.
    return to_java(env, *symbol);
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Term_1to_1bool)(JNIEnv* env, jclass, jlong self, jobject)
{
  return query<jboolean, Term>(env, self, vorlanix_Term_to_bool);
}

JNIEXPORT jint JNICALL
VORX_JNI(Term_1to_1rm)(JNIEnv* env, jclass, jlong self, jobject)
{
  // The rounding mode leaves as a jint, the type in which mk_rm_value takes one.
  return query<jint, Term>(env, self, vorlanix_Term_to_rm);
}

JNIEXPORT jstring JNICALL
VORX_JNI(Term_1to_1bv)(JNIEnv* env, jclass, jlong self, jobject)
{
  // Text has no width limit, while the widest integer primitive of Java holds 64 bits.
  return query_text<Term>(env, self, vorlanix_Term_to_bv);
}

JNIEXPORT jint JNICALL
VORX_JNI(Term_1hashCode)(JNIEnv* env, jclass, jlong self, jobject)
{
  // Has to agree with isEqual below: terms that compare equal must hash alike, or Java's hash
  // collections fail to find them.
  return query<jint, Term>(env, self, vorlanix_Term_hashCode);
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Term_1isEqual)(JNIEnv* env, jclass, jlong self, jobject, jlong other,
                        jobject)
{
  // Compares the terms behind the handles, since two handles can differ in number and still name
  // equal terms.
  return equal_by_value<Term>(env, self, other, vorlanix_Term_isEqual);
}

}  // extern "C"
