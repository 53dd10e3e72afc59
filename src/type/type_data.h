// The record behind every sort, with the hash and equality of the unique
// table, and the inline reference counting of the handle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "type/type.h"

namespace vorx::type {

class TypeData
{
 public:
  enum class Kind : uint32_t
  {
    BOOL = 0,
    BV = 1,
    FP = 2,
    RM = 3,
    ARRAY = 4,
    FUN = 5,
    UNINTERPRETED = 6,
  };

  /** Components (array, function; empty for Bool and RM), a width, the two
   * floating-point sizes, or the optional symbol of an uninterpreted sort. */
  using Payload =
      std::variant<std::vector<Type>, uint64_t, std::pair<uint64_t, uint64_t>,
                   std::optional<std::string>>;

  TypeData(TypeManager* tm, Kind kind, Payload payload)
      : d_tm(tm), d_kind(kind), d_payload(std::move(payload))
  {
  }

  TypeManager* tm() const { return d_tm; }
  uint64_t id() const { return d_id; }
  Kind kind() const { return d_kind; }
  uint32_t refs() const { return d_refs; }
  const Payload& payload() const { return d_payload; }

  const std::vector<Type>& components() const
  {
    return std::get<std::vector<Type>>(d_payload);
  }
  std::vector<Type>& components()
  {
    return std::get<std::vector<Type>>(d_payload);
  }
  uint64_t bv_size() const { return std::get<uint64_t>(d_payload); }
  const std::pair<uint64_t, uint64_t>& fp_sizes() const
  {
    return std::get<std::pair<uint64_t, uint64_t>>(d_payload);
  }
  const std::optional<std::string>& symbol() const
  {
    return std::get<std::optional<std::string>>(d_payload);
  }

 private:
  friend class TypeManager;
  friend class vorx::Type;

  TypeManager* d_tm;
  uint64_t d_id = 0;
  Kind d_kind;
  uint32_t d_refs = 0;
  Payload d_payload;
};

/** A sort described without a record, so that lookups allocate nothing. */
struct TypeKey
{
  TypeData::Kind kind;
  uint64_t first = 0;
  uint64_t second = 0;
  std::span<const Type> components = {};
};

struct TypeDataHash
{
  using is_transparent = void;
  static constexpr uint64_t s_primes[4] = {333444569u, 76891121u, 456790003u,
                                           111130391u};

  uint64_t operator()(const TypeData* data) const;
  uint64_t operator()(const TypeKey& key) const;
};

struct TypeDataKeyEqual
{
  using is_transparent = void;

  bool operator()(const TypeData* a, const TypeData* b) const;
  bool operator()(const TypeKey& key, const TypeData* data) const;
  bool operator()(const TypeData* data, const TypeKey& key) const
  {
    return (*this)(key, data);
  }
};

}  // namespace vorx::type

namespace vorx {

inline Type::Type(type::TypeData* data) : d_data(data)
{
  if (d_data) ++d_data->d_refs;
}

inline Type::Type(const Type& other) : d_data(other.d_data)
{
  if (d_data) ++d_data->d_refs;
}

inline Type::Type(Type&& other) noexcept : d_data(other.d_data)
{
  other.d_data = nullptr;
}

inline Type::~Type()
{
  release();
}

inline Type&
Type::operator=(const Type& other)
{
  if (other.d_data) ++other.d_data->d_refs;
  release();
  d_data = other.d_data;
  return *this;
}

inline Type&
Type::operator=(Type&& other) noexcept
{
  if (this == &other) return *this;
  release();
  d_data = other.d_data;
  other.d_data = nullptr;
  return *this;
}

inline void
Type::release()
{
  if (d_data && --d_data->d_refs == 0) collect(d_data);
}

inline uint64_t
Type::id() const
{
  return d_data ? d_data->id() : 0;
}

inline type::TypeManager*
Type::tm() const
{
  return d_data ? d_data->tm() : nullptr;
}

inline bool
Type::is_bool() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::BOOL;
}

inline bool
Type::is_bv() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::BV;
}

inline bool
Type::is_fp() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::FP;
}

inline bool
Type::is_rm() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::RM;
}

inline bool
Type::is_array() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::ARRAY;
}

inline bool
Type::is_fun() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::FUN;
}

inline bool
Type::is_uninterpreted() const
{
  return d_data && d_data->kind() == type::TypeData::Kind::UNINTERPRETED;
}

inline uint64_t
Type::bv_size() const
{
  return d_data->bv_size();
}

inline uint64_t
Type::fp_exp_size() const
{
  return d_data->fp_sizes().first;
}

inline uint64_t
Type::fp_sig_size() const
{
  return d_data->fp_sizes().second;
}

inline uint64_t
Type::fp_ieee_bv_size() const
{
  return fp_exp_size() + fp_sig_size();
}

inline const Type&
Type::array_index() const
{
  return d_data->components()[0];
}

inline const Type&
Type::array_element() const
{
  return d_data->components()[1];
}

inline const std::vector<Type>&
Type::fun_types() const
{
  return d_data->components();
}

inline size_t
Type::fun_arity() const
{
  return d_data->components().size() - 1;
}

inline const std::optional<std::string>&
Type::uninterpreted_symbol() const
{
  return d_data->symbol();
}

}  // namespace vorx
