/*
 * Keeps one record per distinct structural sort and frees records whose count reaches 0. Built-in,
 * bit-vector, floating-point, array and function sorts go through find_or_create, which returns
 * the existing record for an equal description; uninterpreted sorts go straight to enter and stay
 * out of d_unique. An id handed out by enter also fixes the record's slot in d_types, and a freed
 * slot stays empty.
 */
#include "type/type_manager.h"

namespace vorx::type {

using Kind = TypeData::Kind;

TypeManager::~TypeManager()
{
  // Component handles point into this manager: drop them unreleased.
  for (auto& data : d_types)
  {
    // Slots of collected sorts are empty.
    if (!data) continue;
    if (data->kind() != Kind::ARRAY && data->kind() != Kind::FUN) continue;
    for (Type& component : data->components()) component.d_data = nullptr;
  }
  d_unique.clear();
  d_types.clear();
}

Type
TypeManager::mk_bool_type()
{
  return find_or_create(TypeKey{Kind::BOOL});
}

Type
TypeManager::mk_rm_type()
{
  return find_or_create(TypeKey{Kind::RM});
}

Type
TypeManager::mk_bv_type(uint64_t width)
{
  return find_or_create(TypeKey{Kind::BV, width});
}

Type
TypeManager::mk_fp_type(uint64_t exp_size, uint64_t sig_size)
{
  return find_or_create(TypeKey{Kind::FP, exp_size, sig_size});
}

Type
TypeManager::mk_array_type(const Type& index, const Type& element)
{
  const Type components[2] = {index, element};
  return find_or_create(TypeKey{Kind::ARRAY, 0, 0, components});
}

Type
TypeManager::mk_fun_type(std::span<const Type> types)
{
  return find_or_create(TypeKey{Kind::FUN, 0, 0, types});
}

Type
TypeManager::mk_uninterpreted_type(const std::optional<std::string>& symbol)
{
  return enter(std::make_unique<TypeData>(this, Kind::UNINTERPRETED, symbol));
}

// Looks the sort up by its description first, so that an existing sort costs
// no allocation; only a new sort builds a record.
Type
TypeManager::find_or_create(const TypeKey& key)
{
  // The set holds pointers but is searched by key, so a key and the record built from it must hash
  // and compare alike, or equal sorts would get two records.
  auto it = d_unique.find(key);
  if (it != d_unique.end()) return Type(*it);

  TypeData::Payload payload;
  switch (key.kind)
  {
    case Kind::BV: payload = key.first; break;
    case Kind::FP: payload = std::make_pair(key.first, key.second); break;
    case Kind::ARRAY:
    case Kind::FUN:
      payload = std::vector<Type>(key.components.begin(), key.components.end());
      break;
    case Kind::BOOL:
    case Kind::RM:
    case Kind::UNINTERPRETED: break;
  }
  // The make_room inside enter then finds space, so nothing can throw once the pointer is in
  // d_unique; otherwise unwinding could delete a record the set still points to.
  make_room();
  auto data = std::make_unique<TypeData>(this, key.kind, std::move(payload));
  d_unique.insert(data.get());
  return enter(std::move(data));
}

void
TypeManager::make_room()
{
  if (d_types.size() == d_types.capacity())
  {
    // Grows from 0 to at least 16 slots, and from 16 to at least 48.
    d_types.reserve(2 * d_types.size() + 16);
  }
  if (d_gc_stack.capacity() < d_types.capacity())
  {
    d_gc_stack.reserve(d_types.capacity());
  }
}

Type
TypeManager::enter(std::unique_ptr<TypeData> data)
{
  make_room();
  data->d_id = d_next_id++;
  TypeData* raw = data.get();
  d_types.push_back(std::move(data));
  return Type(raw);
}

void
TypeManager::garbage_collect(TypeData* data)
{
  d_gc_stack.push_back(data);
  while (!d_gc_stack.empty())
  {
    TypeData* cur = d_gc_stack.back();
    d_gc_stack.pop_back();
    // Must come while the record and its components are intact, since the lookup hashes the
    // record.
    d_unique.erase(cur);
    if (cur->kind() == Kind::ARRAY || cur->kind() == Kind::FUN)
    {
      for (Type& component : cur->components())
      {
        TypeData* child = component.d_data;
        // Emptied so that destroying the record does not release the child again; the count is
        // lowered by hand. If a function sort from s to s holds the last two handles of s, the
        // count goes 2, 1, 0 and s is pushed once.
        component.d_data = nullptr;
        if (--child->d_refs == 0) d_gc_stack.push_back(child);
      }
    }
    d_types[cur->id() - 1].reset();
  }
}

}  // namespace vorx::type
