// The fifteen natives that each vector kind has, over the element rules of
// its kind. Index checks compare 64-bit sizes; a failed check leaves the
// vector as it was.
#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/java/guard.h"
#include "api/java/handles.h"
#include "api/java/text.h"

namespace vorx::jni {

/** How one element kind crosses: in from Java, out by borrowing or copying. */
template <class T>
struct ElementIo;

// Integers have no identity to lend, so borrow and copy both return the plain value.
template <>
struct ElementIo<int>
{
  using Java = jint;
  static int in(JNIEnv*, jint x) { return x; }
  static int in_fill(JNIEnv*, jint x) { return x; }
  static jint borrow(JNIEnv*, int& x) { return x; }
  static jint copy(JNIEnv*, const int& x) { return x; }
};

// Strings are converted in both directions: borrow also makes a new Java string, so a later change
// to the vector's element does not show in it.
template <>
struct ElementIo<std::string>
{
  using Java = jstring;
  static std::string in(JNIEnv* env, jstring x) { return text_arg(env, x); }
  static std::string in_fill(JNIEnv* env, jstring x)
  {
    return text_arg(env, x);
  }
  static jstring borrow(JNIEnv* env, std::string& x) { return to_java(env, x); }
  static jstring copy(JNIEnv* env, const std::string& x)
  {
    return to_java(env, x);
  }
};

/** Terms and sorts: doGet lends the element's address, the others copy. */
template <class T>
struct HandleElementIo
{
  using Java = jlong;
  // Returns a reference to the object behind the handle, not a copy; the vector operation that
  // follows makes the copy. The null text is built on each call, before the handle is looked at.
  static const T& in(JNIEnv* env, jlong x)
  {
    return argument<T>(env, x, element_null_text());
  }
  // Used for the fill value alone; unlike in, it passes no element text of its own.
  static const T& in_fill(JNIEnv* env, jlong x) { return const_ref<T>(env, x); }
  // The handle is the address of the element inside the vector's storage. It holds until the
  // vector reallocates, erases at or before that element, is cleared or is destroyed.
  static jlong borrow(JNIEnv*, T& x) { return handle_of(&x); }
  // T(x) is a separate object, so this handle stays good after the vector's element is overwritten
  // or erased.
  static jlong copy(JNIEnv*, const T& x) { return new_handle(T(x)); }
  static std::string element_null_text()
  {
    return std::string(type_text<std::vector<T>>)
           + "::value_type const & is null";
  }
};

template <>
struct ElementIo<vorlanix::Term> : HandleElementIo<vorlanix::Term>
{
};
template <>
struct ElementIo<vorlanix::Sort> : HandleElementIo<vorlanix::Sort>
{
};

// The bound is the largest index allowed, not the size. With three elements, insertion passes 3
// and accepts 0 to 3, while access passes 2 and accepts 0 to 2. The sign is tested first because a
// negative index would turn into a huge unsigned number in the cast.
inline void
check_index(jint index, size_t bound)
{
  if (index < 0 || static_cast<uint64_t>(index) > bound)
  {
    throw std::out_of_range("vector index out of range");
  }
}

// A count of 0 gives an empty vector. A negative count must be stopped before the cast to size_t,
// which would make it enormous. The caller owns the returned vector.
template <class T>
std::vector<T>*
vector_new_filled(jint count, const T& value)
{
  if (count < 0) throw std::out_of_range("vector count must be positive");
  return new std::vector<T>(static_cast<size_t>(count), value);
}

template <class T>
jint
vector_size(const std::vector<T>& vec)
{
  // A size_t can exceed the jint maximum of 2147483647, so the narrowing is left to the helper
  // instead of a bare cast.
  return checked_vector_size(vec.size());
}

template <class T>
void
vector_add(std::vector<T>& vec, const T& x)
{
  vec.push_back(x);
}

template <class T>
void
vector_insert_at(std::vector<T>& vec, jint index, const T& x)
{
  check_index(index, vec.size());
  // An index equal to the size is allowed and appends.
  vec.insert(vec.begin() + index, x);
}

/** `out` makes the Java form of the element before it goes. */
template <class T, class Out>
auto
vector_remove_at(std::vector<T>& vec, jint index, Out&& out)
{
  // The empty case needs its own test: size() - 1 would wrap around to the largest size_t, and
  // check_index would then let through any index that is not negative.
  if (vec.empty()) throw std::out_of_range("vector index out of range");
  check_index(index, vec.size() - 1);
  // Must come before the erase, which destroys the element or moves its successors over it. If out
  // throws, nothing has been erased yet.
  auto res = out(vec[index]);
  vec.erase(vec.begin() + index);
  return res;
}

template <class T, class Out>
auto
vector_get_at(std::vector<T>& vec, jint index, Out&& out)
{
  if (vec.empty()) throw std::out_of_range("vector index out of range");
  check_index(index, vec.size() - 1);
  return out(vec[index]);
}

template <class T, class Out>
auto
vector_set_at(std::vector<T>& vec, jint index, const T& x, Out&& out)
{
  if (vec.empty()) throw std::out_of_range("vector index out of range");
  check_index(index, vec.size() - 1);
  // Takes the old value before the assignment overwrites it; if out throws, the element keeps its
  // value.
  auto res = out(vec[index]);
  vec[index] = x;
  return res;
}

// Erases the half-open range from..to: with five elements, 1 and 3 remove those at indexes 1 and
// 2. Equal ends remove nothing, and to may equal the size. Once the first two tests have passed,
// to cannot be negative, so its cast keeps the value.
template <class T>
void
vector_remove_range(std::vector<T>& vec, jint from, jint to)
{
  if (from < 0 || to < from || static_cast<uint64_t>(to) > vec.size())
  {
    throw std::out_of_range("vector index out of range");
  }
  vec.erase(vec.begin() + from, vec.begin() + to);
}

// The bodies behind the exported functions, one set per element type. The handle is resolved
// first, then the element is converted, and the vector is changed last, so a failed conversion
// leaves it untouched. Work that can fail on an index, count or size runs inside call_indexed,
// nested in guarded; resolving the receiver and converting the element stay outside call_indexed.
template <class T>
struct VectorNatives
{
  using Vec = std::vector<T>;
  using Io = ElementIo<T>;
  using Java = typename Io::Java;

  static jlong make_empty(JNIEnv* env)
  {
    return guarded<jlong>(env, [&] { return new_handle(Vec()); });
  }
  static jlong make_copy(JNIEnv* env, jlong other)
  {
    return guarded<jlong>(
        env, [&] { return new_handle(Vec(const_ref<Vec>(env, other))); });
  }
  static jlong capacity(JNIEnv* env, jlong self)
  {
    return guarded<jlong>(env, [&] {
      return static_cast<jlong>(receiver<Vec>(env, self).capacity());
    });
  }
  static void reserve(JNIEnv* env, jlong self, jlong n)
  {
    guarded<void>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      // A negative n becomes a huge unsigned number, -1 for example 2^64 - 1. That is above
      // max_size(), so the vector raises std::length_error, which call_indexed gets to see. An n
      // not above the present capacity changes nothing.
      call_indexed(env, [&] { vec.reserve(static_cast<uint64_t>(n)); });
    });
  }
  static jboolean is_empty(JNIEnv* env, jlong self)
  {
    return guarded<jboolean>(env,
                             [&] { return receiver<Vec>(env, self).empty(); });
  }
  static void clear(JNIEnv* env, jlong self)
  {
    guarded<void>(env, [&] { receiver<Vec>(env, self).clear(); });
  }
  static jlong make_filled(JNIEnv* env, jint count, Java x)
  {
    return guarded<jlong>(env, [&] {
      // For strings and integers in_fill returns a temporary, which this const reference keeps
      // alive to the end of the lambda; for terms and sorts it refers to the caller's object.
      const T& value = Io::in_fill(env, x);
      // The vector is already on the heap, so its address becomes the handle directly, without
      // another copy. The Java side holds it until destroy.
      return handle_of(
          call_indexed(env, [&] { return vector_new_filled(count, value); }));
    });
  }
  static jint size(JNIEnv* env, jlong self)
  {
    return guarded<jint>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      return call_indexed(env, [&] { return vector_size(vec); });
    });
  }
  static void add(JNIEnv* env, jlong self, Java x)
  {
    guarded<void>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      // The element may be one lent by get from this same vector: push_back copes with a reference
      // into its own storage even when it reallocates.
      vector_add(vec, Io::in(env, x));
    });
  }
  static void insert(JNIEnv* env, jlong self, jint index, Java x)
  {
    guarded<void>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      const T& value = Io::in(env, x);
      call_indexed(env, [&] { vector_insert_at(vec, index, value); });
    });
  }
  static Java remove(JNIEnv* env, jlong self, jint index)
  {
    return guarded<Java>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      return call_indexed(env, [&] {
        // Copies instead of borrowing, since the element's place in the vector is gone or taken by
        // its successor when Java receives the result.
        return vector_remove_at(vec, index,
                                [&](T& e) { return Io::copy(env, e); });
      });
    });
  }
  static Java get(JNIEnv* env, jlong self, jint index)
  {
    return guarded<Java>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      return call_indexed(env, [&] {
        // Borrows, so for terms and sorts Java gets a handle into the vector itself and must not
        // delete it.
        return vector_get_at(vec, index,
                             [&](T& e) { return Io::borrow(env, e); });
      });
    });
  }
  static Java set(JNIEnv* env, jlong self, jint index, Java x)
  {
    return guarded<Java>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      const T& value = Io::in(env, x);
      return call_indexed(env, [&] {
        // Returns a copy of the old element; a borrowed handle would show the new value, because
        // the assignment reuses the same place.
        return vector_set_at(vec, index, value,
                             [&](T& e) { return Io::copy(env, e); });
      });
    });
  }
  static void remove_range(JNIEnv* env, jlong self, jint from, jint to)
  {
    guarded<void>(env, [&] {
      Vec& vec = receiver<Vec>(env, self);
      call_indexed(env, [&] { vector_remove_range(vec, from, to); });
    });
  }
  static void destroy(JNIEnv* env, jlong self)
  {
    // Handles lent by get point into this vector's storage and end with it.
    guarded<void>(env, [&] { delete_handle<Vec>(self); });
  }
};

}  // namespace vorx::jni
