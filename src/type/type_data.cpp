#include "type/type_data.h"

namespace vorx::type {

namespace {

using Kind = TypeData::Kind;

uint64_t
hash_components(uint64_t h, std::span<const Type> components)
{
  for (size_t i = 0; i < components.size(); ++i)
  {
    h += TypeDataHash::s_primes[i % 4] * components[i].id();
  }
  return h;
}

bool
same_components(std::span<const Type> a, std::span<const Type> b)
{
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
  {
    if (a[i].id() != b[i].id()) return false;
  }
  return true;
}

/** Reads a record as a key, so both forms share one hash and equality. */
TypeKey
key_of(const TypeData* data)
{
  TypeKey key{data->kind()};
  switch (data->kind())
  {
    case Kind::BV: key.first = data->bv_size(); break;
    case Kind::FP:
      key.first = data->fp_sizes().first;
      key.second = data->fp_sizes().second;
      break;
    case Kind::ARRAY:
    case Kind::FUN: key.components = data->components(); break;
    case Kind::BOOL:
    case Kind::RM:
    case Kind::UNINTERPRETED: break;
  }
  return key;
}

}  // namespace

uint64_t
TypeDataHash::operator()(const TypeData* data) const
{
  return (*this)(key_of(data));
}

uint64_t
TypeDataHash::operator()(const TypeKey& key) const
{
  uint64_t h = static_cast<uint64_t>(key.kind);
  switch (key.kind)
  {
    case Kind::BV: return h + key.first * s_primes[0];
    case Kind::FP:
      return h + key.first * s_primes[0] + key.second * s_primes[1];
    case Kind::ARRAY:
    case Kind::FUN: return hash_components(h, key.components);
    case Kind::BOOL:
    case Kind::RM:
    case Kind::UNINTERPRETED: return h;
  }
  return h;
}

bool
TypeDataKeyEqual::operator()(const TypeData* a, const TypeData* b) const
{
  // Uninterpreted sorts are never shared, not even with themselves.
  if (a->kind() == Kind::UNINTERPRETED) return false;
  return (*this)(key_of(a), b);
}

bool
TypeDataKeyEqual::operator()(const TypeKey& key, const TypeData* data) const
{
  if (key.kind != data->kind()) return false;
  switch (key.kind)
  {
    case Kind::BV: return key.first == data->bv_size();
    case Kind::FP:
      return key.first == data->fp_sizes().first
             && key.second == data->fp_sizes().second;
    case Kind::ARRAY:
    case Kind::FUN: return same_components(key.components, data->components());
    case Kind::BOOL:
    case Kind::RM: return true;
    case Kind::UNINTERPRETED: return false;
  }
  return false;
}

}  // namespace vorx::type
