// Native objects behind Java handles: a handle is the object's address.
// A 0 receiver or argument raises NullPointerException with the text of the
// public type it stands for.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "api/java/exceptions.h"
#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/solver.h"
#include "vorlanix/sort.h"
#include "vorlanix/term.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/terminator.h"

namespace vorx::jni {

struct TermMapState;
struct TermMapIterator;
/** A map handle shares its entries with the iterators made from it. */
using TermMap = std::shared_ptr<TermMapState>;
/** A solver handle is one share of the solver object. */
using SolverShare = std::shared_ptr<vorlanix::Vorlanix>;

/** The public type as the messages name it. */
template <class T>
inline constexpr std::string_view type_text = T::unspecified;
template <>
inline constexpr std::string_view type_text<vorlanix::Term> = "vorlanix::Term";
template <>
inline constexpr std::string_view type_text<vorlanix::Sort> = "vorlanix::Sort";
template <>
inline constexpr std::string_view type_text<vorlanix::Options> =
    "vorlanix::Options";
template <>
inline constexpr std::string_view type_text<vorlanix::TermManager> =
    "vorlanix::TermManager";
template <>
inline constexpr std::string_view type_text<vorlanix::parser::Parser> =
    "vorlanix::parser::Parser";
template <>
inline constexpr std::string_view type_text<vorlanix::Terminator> =
    "vorlanix::Terminator";
template <>
inline constexpr std::string_view type_text<std::vector<int>> =
    "std::vector< int >";
template <>
inline constexpr std::string_view type_text<std::vector<std::string>> =
    "std::vector< std::string >";
template <>
inline constexpr std::string_view type_text<std::vector<vorlanix::Term>> =
    "std::vector< vorlanix::Term >";
template <>
inline constexpr std::string_view type_text<std::vector<vorlanix::Sort>> =
    "std::vector< vorlanix::Sort >";
template <>
inline constexpr std::string_view type_text<TermMap> =
    "std::unordered_map< vorlanix::Term,vorlanix::Term >";
template <>
inline constexpr std::string_view type_text<TermMapIterator> =
    "std::unordered_map< vorlanix::Term,vorlanix::Term >::iterator";

template <class T>
T*
pointer(jlong handle)
{
  return reinterpret_cast<T*>(static_cast<uintptr_t>(handle));
}

template <class T>
jlong
handle_of(T* object)
{
  return static_cast<jlong>(reinterpret_cast<uintptr_t>(object));
}

/** A heap copy of a result, owned by the Java caller. */
template <class T>
jlong
new_handle(T&& value)
{
  return handle_of(new std::decay_t<T>(std::forward<T>(value)));
}

/** The object behind a handle, or NullPointerException `msg` for 0. */
template <class T>
T&
argument(JNIEnv* env, jlong handle, std::string_view msg)
{
  if (handle == 0) raise(env, JavaExceptionCode::NULL_POINTER, msg);
  return *pointer<T>(handle);
}

[[noreturn]] void raise_null(JNIEnv* env, std::string_view type,
                             std::string_view prefix, std::string_view suffix);

/** An argument taken by value (and a receiver): "Attempt to dereference null
 * <type>". */
template <class T>
T&
by_value(JNIEnv* env, jlong handle)
{
  if (handle == 0)
  {
    raise_null(env, type_text<T>, "Attempt to dereference null ", "");
  }
  return *pointer<T>(handle);
}

/** The receiver of a method. */
template <class T>
T&
receiver(JNIEnv* env, jlong handle)
{
  return by_value<T>(env, handle);
}

/** An argument taken by constant reference: "<type> const & is null". */
template <class T>
const T&
const_ref(JNIEnv* env, jlong handle)
{
  if (handle == 0) raise_null(env, type_text<T>, "", " const & is null");
  return *pointer<T>(handle);
}

/** An argument taken by reference: "<type> & is null". */
template <class T>
T&
mutable_ref(JNIEnv* env, jlong handle)
{
  if (handle == 0) raise_null(env, type_text<T>, "", " & is null");
  return *pointer<T>(handle);
}

/** The solver object of a share; an empty share counts as 0. */
vorlanix::Vorlanix& solver_receiver(JNIEnv* env, jlong handle);

/** Frees a handle's object; 0 is ignored. */
template <class T>
void
delete_handle(jlong handle)
{
  delete pointer<T>(handle);
}

}  // namespace vorx::jni
