// The natives of Map_TermTerm and Map_TermTerm_Iterator.
#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/jni_names.h"
#include "api/java/term_map.h"

using namespace vorx::jni;
using vorlanix::Term;

namespace {

constexpr std::string_view s_iterator_const_null =
    "Attempt to dereference null "
    "std::unordered_map< vorlanix::Term,vorlanix::Term >::iterator const";

/**
 * A map call: an invalid iterator is IllegalStateException, a size that
 * does not fit IndexOutOfBoundsException, and the public interface's
 * refusal to hash a null term IllegalArgumentException.
 */
template <class F>
decltype(auto)
call_map(JNIEnv* env, F&& fun)
{
  // Handlers are tried in order, so the narrow types stand before std::exception, the base of
  // std::out_of_range and std::bad_alloc. Placed first, it would turn both into
  // IllegalArgumentException. The code counts on raise not returning: no handler gives a value,
  // yet callers such as find use one.
  try
  {
    return fun();
  }
  catch (const InvalidMapIterator&)
  {
    raise(env, JavaExceptionCode::ILLEGAL_STATE, "invalid map iterator");
  }
  catch (const std::out_of_range& e)
  {
    raise(env, JavaExceptionCode::INDEX_OUT_OF_BOUNDS, e.what());
  }
  catch (const std::bad_alloc&)
  {
    // Passed on unchanged to the surrounding guarded call, so that running out of memory is not
    // reported as a bad argument.
    throw;
  }
  catch (const std::exception& e)
  {
    raise(env, JavaExceptionCode::ILLEGAL_ARGUMENT, e.what());
  }
}

TermMapState&
map_receiver(JNIEnv* env, jlong self)
{
  return *receiver<TermMap>(env, self);
}

// Takes the shared pointer and not just the state behind it, because map_iterator_at builds the
// iterator from the map and the position together. That is why find, begin and end fetch a TermMap
// themselves instead of going through map_receiver.
jlong
new_iterator(const TermMap& map, TermEntries::iterator pos)
{
  return new_handle(map_iterator_at(map, pos));
}

}  // namespace

extern "C" {

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Map_1TermTerm_1_1SWIG_10)(JNIEnv* env, jclass)
{
  return guarded<jlong>(
      env, [&] { return new_handle(std::make_shared<TermMapState>()); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(new_1Map_1TermTerm_1_1SWIG_11)(JNIEnv* env, jclass, jlong other,
                                        jobject)
{
  return guarded<jlong>(env, [&] {
    const TermMap& from = const_ref<TermMap>(env, other);
    // A separate state that receives a copy of the entries, so a later clear of one map leaves the
    // other as it was. The generation is not copied; the new state starts with its own.
    auto map = std::make_shared<TermMapState>();
    map->entries = from->entries;
    return new_handle(std::move(map));
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Map_1TermTerm_1isEmpty)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jboolean>(
      env, [&] { return map_receiver(env, self).entries.empty(); });
}

JNIEXPORT void JNICALL
VORX_JNI(Map_1TermTerm_1clear)(JNIEnv* env, jclass, jlong self, jobject)
{
  guarded<void>(env, [&] {
    TermMapState& map = map_receiver(env, self);
    // Clearing invalidates every standard iterator into the entries, so the generation moves on
    // with it, even when the map was already empty: at 4 it becomes 5, and a number noted before
    // the clear no longer matches.
    map.entries.clear();
    ++map.generation;
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1find)(JNIEnv* env, jclass, jlong self, jobject,
                              jlong key, jobject)
{
  return guarded<jlong>(env, [&] {
    const TermMap& map = receiver<TermMap>(env, self);
    const Term& k = const_ref<Term>(env, key);
    // The lookup hashes the key, which is where a null term is refused, hence call_map. An absent
    // key is no error: the position is then entries.end(), and the caller still gets an iterator
    // handle, to be compared with that of end.
    auto pos = call_map(env, [&] { return map->entries.find(k); });
    return new_iterator(map, pos);
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1begin)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    const TermMap& map = receiver<TermMap>(env, self);
    return new_iterator(map, map->entries.begin());
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1end)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    const TermMap& map = receiver<TermMap>(env, self);
    return new_iterator(map, map->entries.end());
  });
}

JNIEXPORT jint JNICALL
VORX_JNI(Map_1TermTerm_1sizeImpl)(JNIEnv* env, jclass, jlong self, jobject)
{
  return guarded<jint>(env, [&] {
    TermMapState& map = map_receiver(env, self);
    // A Java int stops at 2147483647, so a map of 2147483648 entries has no size to return and
    // ends in IndexOutOfBoundsException.
    return call_map(env, [&] { return map_size(map); });
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Map_1TermTerm_1containsImpl)(JNIEnv* env, jclass, jlong self, jobject,
                                      jlong key, jobject)
{
  return guarded<jboolean>(env, [&] {
    TermMapState& map = map_receiver(env, self);
    const Term& k = const_ref<Term>(env, key);
    return call_map(env, [&] { return map_contains(map, k); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Map_1TermTerm_1putUnchecked)(JNIEnv* env, jclass, jlong self, jobject,
                                      jlong key, jobject, jlong value, jobject)
{
  guarded<void>(env, [&] {
    TermMapState& map = map_receiver(env, self);
    const Term& k = const_ref<Term>(env, key);
    // Both terms are resolved before the map is touched, so a handle that is refused here leaves
    // the entries unchanged.
    const Term& v = const_ref<Term>(env, value);
    call_map(env, [&] { map_put(map, k, v); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Map_1TermTerm_1removeUnchecked)(JNIEnv* env, jclass, jlong self,
                                         jobject, jlong itr, jobject)
{
  guarded<void>(env, [&] {
    TermMapState& map = map_receiver(env, self);
    const auto& it = argument<TermMapIterator>(env, itr, s_iterator_const_null);
    call_map(env, [&] { map_remove(map, it); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Map_1TermTerm)(JNIEnv* env, jclass, jlong self)
{
  // Frees the handle with its shared pointer. The state goes with the last pointer to it, which
  // need not be this one.
  guarded<void>(env, [&] { delete_handle<TermMap>(self); });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1Iterator_1getNextUnchecked)(JNIEnv* env, jclass,
                                                    jlong self, jobject)
{
  return guarded<jlong>(env, [&] {
    const auto& it = receiver<TermMapIterator>(env, self);
    // The receiver is read as const and stays where it is. The step forward is a new iterator
    // under a handle of its own, so each of the two is deleted separately.
    return new_handle(call_map(env, [&] { return map_iterator_next(it); }));
  });
}

JNIEXPORT jboolean JNICALL
VORX_JNI(Map_1TermTerm_1Iterator_1isNot)(JNIEnv* env, jclass, jlong self,
                                         jobject, jlong other, jobject)
{
  return guarded<jboolean>(env, [&] {
    const auto& a = receiver<TermMapIterator>(env, self);
    const auto& b = by_value<TermMapIterator>(env, other);
    return call_map(env, [&] { return map_iterator_differs(a, b); });
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1Iterator_1getKey)(JNIEnv* env, jclass, jlong self,
                                          jobject)
{
  return guarded<jlong>(env, [&] {
    const auto& it = receiver<TermMapIterator>(env, self);
    // An invalid iterator is refused inside call_map, before new_handle runs, so a failed call
    // leaves no handle behind.
    return new_handle(call_map(env, [&] { return map_iterator_key(it); }));
  });
}

JNIEXPORT jlong JNICALL
VORX_JNI(Map_1TermTerm_1Iterator_1getValue)(JNIEnv* env, jclass, jlong self,
                                            jobject)
{
  return guarded<jlong>(env, [&] {
    const auto& it = receiver<TermMapIterator>(env, self);
    return new_handle(call_map(env, [&] { return map_iterator_value(it); }));
  });
}

JNIEXPORT void JNICALL
VORX_JNI(Map_1TermTerm_1Iterator_1setValue)(JNIEnv* env, jclass, jlong self,
                                            jobject, jlong value, jobject)
{
  guarded<void>(env, [&] {
    const auto& it = receiver<TermMapIterator>(env, self);
    const Term& v = const_ref<Term>(env, value);
    call_map(env, [&] { map_iterator_set_value(it, v); });
  });
}

JNIEXPORT void JNICALL
VORX_JNI(delete_1Map_1TermTerm_1Iterator)(JNIEnv* env, jclass, jlong self)
{
  guarded<void>(env, [&] { delete_handle<TermMapIterator>(self); });
}

}  // extern "C"
