// Creates, hash-conses and frees the sort records of one term manager.
// Uninterpreted sorts are never shared: each call makes a new sort.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "type/type.h"

namespace vorx::type {

class TypeManager
{
 public:
  TypeManager() = default;
  /** Frees every record still alive; handles that outlive it dangle. */
  ~TypeManager();
  TypeManager(const TypeManager&) = delete;
  TypeManager& operator=(const TypeManager&) = delete;

  // The makers check nothing: widths and components are taken as given.
  Type mk_bool_type();
  Type mk_rm_type();
  Type mk_bv_type(uint64_t width);
  /** The significand size counts the hidden bit. */
  Type mk_fp_type(uint64_t exp_size, uint64_t sig_size);
  Type mk_array_type(const Type& index, const Type& element);
  /** The domain sorts, codomain last. */
  Type mk_fun_type(std::span<const Type> types);
  Type mk_fun_type(std::initializer_list<Type> types)
  {
    return mk_fun_type(std::span<const Type>(types.begin(), types.size()));
  }
  Type mk_uninterpreted_type(const std::optional<std::string>& symbol = {});

  /** Frees a record whose count dropped to 0 and, iteratively, every
   * component sort that is no longer used. */
  /** Allocates nothing (the stack holds every sort): it runs in
   * destructors, also while an allocation failure unwinds. */
  void garbage_collect(TypeData* data);

 private:
  Type find_or_create(const TypeKey& key);
  Type enter(std::unique_ptr<TypeData> data);
  /** Grows the tables before a record exists, so that entering it cannot
   * fail, and the collector's stack with them. */
  void make_room();

  uint64_t d_next_id = 1;
  /** The record with id i stands at position i - 1; freed ones are empty. */
  std::vector<std::unique_ptr<TypeData>> d_types;
  std::unordered_set<TypeData*, TypeDataHash, TypeDataKeyEqual> d_unique;
  /** Scratch stack of the collection, kept to reuse its storage. */
  std::vector<TypeData*> d_gc_stack;
};

}  // namespace vorx::type
