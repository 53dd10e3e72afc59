// The sort handle: one pointer to a shared, reference-counted, hash-consed
// sort record. Equality of sorts is identity of their records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vorx {

namespace type {
class TypeData;
class TypeManager;
}  // namespace type

class Type
{
 public:
  /** The null type: the sort of nothing. */
  Type() = default;
  /** Adds one reference to the record. */
  explicit Type(type::TypeData* data);
  Type(const Type& other);
  Type(Type&& other) noexcept;
  ~Type();
  Type& operator=(const Type& other);
  Type& operator=(Type&& other) noexcept;

  bool is_null() const { return d_data == nullptr; }
  bool is_bool() const;
  bool is_bv() const;
  bool is_fp() const;
  bool is_rm() const;
  bool is_array() const;
  bool is_fun() const;
  bool is_uninterpreted() const;

  // The accessors below require a sort of their kind; the size accessors
  // throw std::bad_variant_access for a sort of another form.
  uint64_t bv_size() const;
  /** Exponent size and significand size (hidden bit included). */
  uint64_t fp_exp_size() const;
  uint64_t fp_sig_size() const;
  /** Width of the IEEE 754 bit-vector encoding. */
  uint64_t fp_ieee_bv_size() const;
  const Type& array_index() const;
  const Type& array_element() const;
  /** The domain sorts in order, then the codomain. */
  const std::vector<Type>& fun_types() const;
  size_t fun_arity() const;
  const std::optional<std::string>& uninterpreted_symbol() const;

  /** 0 for the null type. */
  uint64_t id() const;
  /** Null for the null type. */
  type::TypeManager* tm() const;
  /** The SMT-LIB text of the sort. */
  std::string str() const;

  bool operator==(const Type& other) const { return d_data == other.d_data; }
  bool operator!=(const Type& other) const { return d_data != other.d_data; }

 private:
  friend class type::TypeManager;
  void release();
  /** Hands a record whose count dropped to 0 to its manager. */
  static void collect(type::TypeData* data);

  type::TypeData* d_data = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Type& type);

}  // namespace vorx

namespace std {

template <>
struct hash<vorx::Type>
{
  size_t operator()(const vorx::Type& type) const { return type.id(); }
};

template <>
struct hash<vorx::Type*>
{
  size_t operator()(const vorx::Type* type) const { return type->id(); }
};

}  // namespace std

// The inline reference counting needs the record's definition.
#include "type/type_data.h"
