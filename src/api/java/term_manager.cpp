// The natives of TermManager: sorts, values, constants, terms by kind and
// substitution.
#include "api/java/big_integer.h"
#include "api/java/extensions.h"
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/term_map.h"
#include "api/java/text.h"

using namespace vorx::jni;
using vorlanix::Sort;
using vorlanix::Term;
using vorlanix::TermManager;

namespace {

/** `fun(term manager)` under the standard catch, as a new handle. */
template <class F>
jlong
make(JNIEnv* env, jlong self, F&& fun)
{
  // new_handle takes its type from what `fun` returns, so the same helper serves makers of sorts,
  // such as mk_bool_sort, and makers of terms, such as mk_true. `fun` runs before make returns, so
  // callers may capture their arguments by reference.
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    return new_handle(call(env, [&] { return fun(tm); }));
  });
}

/** A maker over one sort argument. */
template <class F>
jlong
make_of_sort(JNIEnv* env, jlong self, jlong sort, F&& fun)
{
  // The handles become references first, and `fun` runs only once both are there. Natives that
  // need further arguments converted, such as strings, follow the same order but write the steps
  // out themselves.
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    return new_handle(call(env, [&] { return fun(tm, s); }));
  });
}

/** A term of the fixed forms: terms and indices as given, in order. */
jlong
make_term(JNIEnv* env, jlong self, jint kind,
          std::initializer_list<jlong> terms,
          std::initializer_list<jint> indices)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    // The library function wants vectors, so the terms are copied out of their handles; the
    // handles stay with Java and remain its own to delete. For {t0, t1} and {i0} this gives two
    // arguments and one index.
    std::vector<Term> args;
    args.reserve(terms.size());
    for (jlong t : terms) args.push_back(const_ref<Term>(env, t));
    // This list constructor needs jint to be the very type int, since a list of another integer
    // type would not convert.
    std::vector<int> idx(indices);
    return new_handle(call(env, [&] {
      return vorlanix_TermManager_mk_term(tm, kind, args, idx);
    }));
  });
}

/** The base as the public interface takes it; no byte, no base. */
uint8_t
base_of(JNIEnv* env, jshort base)
{
  // The range is that of uint8_t and has to be tested before the cast, which would turn 258 into 2
  // and -1 into 255. Whether a base within the range, such as 7, has a meaning is left to
  // mk_bv_value.
  if (base < 0 || base > 255)
  {
    raise(env, JavaExceptionCode::ILLEGAL_ARGUMENT,
          "invalid number base " + std::to_string(base));
  }
  return static_cast<uint8_t>(base);
}

// Shared by the overload that is given a base and the one that assumes 2. The text is converted
// before the base is tested, so a call with both a null string and a bad base reports the null
// string.
jlong
make_bv_value(JNIEnv* env, jlong self, jlong sort, jstring value, jshort base)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    // text_arg raises a null pointer error for a null string and otherwise copies the characters,
    // so nothing borrowed from the virtual machine is still held when the library runs.
    std::string text = text_arg(env, value);
    uint8_t b = base_of(env, base);
    return new_handle(call(env, [&] { return tm.mk_bv_value(s, text, b); }));
  });
}

// The handle leads to a TermMap, which in turn points to the state with the entries. The result
// refers into that state without copying it, so the map has to stay alive and unchanged for as
// long as the reference is used.
const TermEntries&
map_arg(JNIEnv* env, jlong map)
{
  return const_ref<TermMap>(env, map)->entries;
}

}  // namespace

/** JNI name and maker of each value of one sort. */
#define VORX_SORT_VALUES(X)            \
  X(bv_1zero, mk_bv_zero)              \
  X(bv_1one, mk_bv_one)                \
  X(bv_1ones, mk_bv_ones)              \
  X(bv_1min_1signed, mk_bv_min_signed) \
  X(bv_1max_1signed, mk_bv_max_signed) \
  X(fp_1pos_1zero, mk_fp_pos_zero)     \
  X(fp_1neg_1zero, mk_fp_neg_zero)     \
  X(fp_1pos_1inf, mk_fp_pos_inf)       \
  X(fp_1neg_1inf, mk_fp_neg_inf)       \
  X(fp_1nan, mk_fp_nan)

// Pastes the JNI name onto the common prefix and calls the maker as a member: the row (bv_1zero,
// mk_bv_zero) defines TermManager_1mk_1bv_1zero, which returns tm.mk_bv_zero(s). Whether the sort
// suits the value is left to the maker.
#define VORX_SORT_VALUE(jni_name, maker)                                      \
  JNIEXPORT jlong JNICALL VORX_JNI(TermManager_1mk_1##jni_name)(              \
      JNIEnv * env, jclass, jlong self, jobject, jlong sort, jobject)         \
  {                                                                           \
    return make_of_sort(env, self, sort, [](TermManager& tm, const Sort& s) { \
      return tm.maker(s);                                                     \
    });                                                                       \
  }

extern "C" {

// Expanded here and not beside the list, because the definitions need the C linkage of this block
// to be found by name.
VORX_SORT_VALUES(VORX_SORT_VALUE)

JNIEXPORT jlong JNICALL
VORX_JNI(new_1TermManager)(JNIEnv* env, jclass)
{
  return guarded<jlong>(env, [&] {
    // The manager is created in place on the heap and its address becomes the handle, so it is
    // neither copied nor moved, unlike the sorts and terms that go through new_handle.
    // delete_TermManager is the counterpart.
    return handle_of(call(env, [] { return new TermManager(); }));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1TermManager)(JNIEnv* env, jclass, jlong self)
{
  guarded<void>(env, [&] { delete_handle<TermManager>(self); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bool_1sort)(JNIEnv* env, jclass, jlong self, jobject)
{
  return make(env, self, [](TermManager& tm) { return tm.mk_bool_sort(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bv_1sort)(JNIEnv* env, jclass, jlong self, jobject,
                                    jint size)
{
  return make(env, self, [&](TermManager& tm) {
    return vorlanix_TermManager_mk_bv_sort(tm, size);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1fp_1sort)(JNIEnv* env, jclass, jlong self, jobject,
                                    jint exp_size, jint sig_size)
{
  // Both sizes are plain jints, so a swapped pair would still compile: the exponent comes first,
  // then the significand.
  return make(env, self, [&](TermManager& tm) {
    return vorlanix_TermManager_mk_fp_sort(tm, exp_size, sig_size);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1array_1sort)(JNIEnv* env, jclass, jlong self, jobject,
                                       jlong index, jobject, jlong element,
                                       jobject)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    // Index and element have the same type, and only their order tells them apart: for an array
    // from i to e, i has to be the first argument of mk_array_sort.
    const Sort& i = const_ref<Sort>(env, index);
    const Sort& e = const_ref<Sort>(env, element);
    return new_handle(call(env, [&] { return tm.mk_array_sort(i, e); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1fun_1sort)(JNIEnv* env, jclass, jlong self, jobject,
                                     jlong domain, jobject, jlong codomain,
                                     jobject)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    // The domain is one handle to a whole vector of sorts, whose order is the order of the
    // function's parameters; the codomain is a handle to a single Sort.
    const auto& d = const_ref<std::vector<Sort>>(env, domain);
    const Sort& c = const_ref<Sort>(env, codomain);
    return new_handle(call(env, [&] { return tm.mk_fun_sort(d, c); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1true)(JNIEnv* env, jclass, jlong self, jobject)
{
  return make(env, self, [](TermManager& tm) { return tm.mk_true(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1false)(JNIEnv* env, jclass, jlong self, jobject)
{
  return make(env, self, [](TermManager& tm) { return tm.mk_false(); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bv_1value_1_1SWIG_10)(JNIEnv* env, jclass, jlong self,
                                                jobject, jlong sort, jobject,
                                                jstring value, jshort base)
{
  return make_bv_value(env, self, sort, value, base);
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bv_1value_1_1SWIG_11)(JNIEnv* env, jclass, jlong self,
                                                jobject, jlong sort, jobject,
                                                jstring value)
{
  // With no base given the text is read as binary, so "101" means five.
  return make_bv_value(env, self, sort, value, 2);
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bv_1value_1uint64)(JNIEnv* env, jclass, jlong self,
                                             jobject, jlong sort, jobject,
                                             jobject value)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    // The value comes as a BigInteger because a Java long is signed and ends at 2^63-1, half way
    // through the range of uint64_t. It is converted ahead of the library call, as the handles
    // are.
    uint64_t v = from_big_integer(env, value);
    return new_handle(call(env, [&] { return tm.mk_bv_value_uint64(s, v); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1bv_1value_1int64)(JNIEnv* env, jclass, jlong self,
                                            jobject, jlong sort, jobject,
                                            jlong value)
{
  // A signed 64-bit value fits a jlong exactly, so no conversion can fail here and the one-sort
  // helper is enough.
  return make_of_sort(env, self, sort, [&](TermManager& tm, const Sort& s) {
    return tm.mk_bv_value_int64(s, value);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1fp_1value_1_1SWIG_10)(JNIEnv* env, jclass, jlong self,
                                                jobject, jlong bv_sign, jobject,
                                                jlong bv_exponent, jobject,
                                                jlong bv_significand, jobject)
{
  // Builds the value from its three parts. All are Terms, so the compiler cannot notice a wrong
  // order: sign, exponent, significand.
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Term& s = const_ref<Term>(env, bv_sign);
    const Term& e = const_ref<Term>(env, bv_exponent);
    const Term& m = const_ref<Term>(env, bv_significand);
    return new_handle(call(env, [&] { return tm.mk_fp_value(s, e, m); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1fp_1value_1_1SWIG_11)(JNIEnv* env, jclass, jlong self,
                                                jobject, jlong sort, jobject,
                                                jlong rm, jobject, jstring real)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    const Term& r = const_ref<Term>(env, rm);
    // The converted string also selects the overload: a Sort, a Term and one string pick the form
    // that takes a real number as text, where three Terms pick the form above.
    std::string text = text_arg(env, real);
    return new_handle(call(env, [&] { return tm.mk_fp_value(s, r, text); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1fp_1value_1_1SWIG_12)(JNIEnv* env, jclass, jlong self,
                                                jobject, jlong sort, jobject,
                                                jlong rm, jobject, jstring num,
                                                jstring den)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    const Term& r = const_ref<Term>(env, rm);
    // Numerator and denominator stay separate strings, so "1" and "3" state one third exactly,
    // which no finite decimal text could; the rounding mode term goes along for values that the
    // sort cannot represent.
    std::string n = text_arg(env, num);
    std::string d = text_arg(env, den);
    return new_handle(call(env, [&] { return tm.mk_fp_value(s, r, n, d); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1const_1array)(JNIEnv* env, jclass, jlong self,
                                        jobject, jlong sort, jobject,
                                        jlong value, jobject)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    const Term& v = const_ref<Term>(env, value);
    return new_handle(call(env, [&] { return tm.mk_const_array(s, v); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1rm_1value)(JNIEnv* env, jclass, jlong self, jobject,
                                     jint rm)
{
  return make(env, self, [&](TermManager& tm) {
    // The number is cast without any mapping, so the Java enumeration has to number its constants
    // exactly as RoundingMode does.
    return tm.mk_rm_value(static_cast<vorlanix::RoundingMode>(rm));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1const)(JNIEnv* env, jclass, jlong self, jobject,
                                 jlong sort, jobject, jstring symbol)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    // A null symbol is refused by text_arg, so it does not reach the library; Java has to pass a
    // string.
    std::string text = text_arg(env, symbol);
    return new_handle(
        call(env, [&] { return vorlanix_TermManager_mk_const(tm, s, text); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1var)(JNIEnv* env, jclass, jlong self, jobject,
                               jlong sort, jobject, jstring symbol)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Sort& s = const_ref<Sort>(env, sort);
    std::string text = text_arg(env, symbol);
    // The steps match mk_const above; the function called here is the one difference, and it makes
    // a variable where the other makes a constant.
    return new_handle(
        call(env, [&] { return vorlanix_TermManager_mk_var(tm, s, text); }));
  });
}

// The ending _1_1SWIG_10 is the escaped form of __SWIG_0, the overload number and not a ten. The
// numbers have to match the Java declarations, or the virtual machine finds no native or the wrong
// overload. In the parameter lists each term handle is followed by an unused jobject, the Java
// proxy, while indices have none.
JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_10)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject)
{
  return make_term(env, self, kind, {t0}, {});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_11)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jint i0)
{
  return make_term(env, self, kind, {t0}, {i0});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_12)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jint i0, jint i1)
{
  // The indices reach the library in the order given, which matters for kinds that treat the first
  // and the second differently.
  return make_term(env, self, kind, {t0}, {i0, i1});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_13)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jlong t1, jobject)
{
  return make_term(env, self, kind, {t0, t1}, {});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_14)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jlong t1, jobject, jint i0)
{
  // Braces keep terms and indices apart: two handles go into the first list and one number into
  // the second, although all of them are integers in the signature.
  return make_term(env, self, kind, {t0, t1}, {i0});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_15)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jlong t1, jobject, jint i0,
                                           jint i1)
{
  return make_term(env, self, kind, {t0, t1}, {i0, i1});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_16)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong t0,
                                           jobject, jlong t1, jobject, jlong t2,
                                           jobject)
{
  return make_term(env, self, kind, {t0, t1, t2}, {});
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1mk_1term_1_1SWIG_17)(JNIEnv* env, jclass, jlong self,
                                           jobject, jint kind, jlong args,
                                           jobject, jlong indices, jobject)
{
  // The general form, for any number of arguments and indices. Java has already filled the two
  // vectors, so they are used by reference and not rebuilt as in make_term; both paths end in the
  // same library function.
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const auto& a = const_ref<std::vector<Term>>(env, args);
    const auto& i = const_ref<std::vector<int>>(env, indices);
    return new_handle(call(
        env, [&] { return vorlanix_TermManager_mk_term(tm, kind, a, i); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(TermManager_1substitute_1term)(JNIEnv* env, jclass, jlong self,
                                        jobject, jlong term, jobject, jlong map,
                                        jobject)
{
  return guarded<jlong>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    const Term& t = const_ref<Term>(env, term);
    // The map is only read, and the input term is left as it is; the outcome is a separate term
    // with its own handle.
    const auto& m = map_arg(env, map);
    return new_handle(call(env, [&] { return tm.substitute_term(t, m); }));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(TermManager_1substitute_1terms)(JNIEnv* env, jclass, jlong self,
                                         jobject, jlong terms, jobject,
                                         jlong map, jobject)
{
  guarded<void>(env, [&] {
    TermManager& tm = receiver<TermManager>(env, self);
    // Unlike substitute_term this one returns no handle: the library writes the results into the
    // vector that Java passed, hence the mutable reference, and Java reads them from there
    // afterwards.
    auto& ts = mutable_ref<std::vector<Term>>(env, terms);
    const auto& m = map_arg(env, map);
    call(env, [&] { tm.substitute_terms(ts, m); });
  });
}

}  // extern "C"
