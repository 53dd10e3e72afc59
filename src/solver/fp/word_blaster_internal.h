// The term-keyed translation caches of the word blaster, shared by its two
// source files.
#pragma once

#include <string>
#include <unordered_map>

#include "fp/symfpu_ops.h"
#include "node/node.h"
#include "solver/fp/symfpu_sym_traits.h"
#include "solver/fp/word_blaster.h"
#include "symfpu/core/unpackedFloat.h"
#include "util/error.h"

namespace vorx::fp {

using SymUnpackedFloat = symfpu::unpackedFloat<SymFpuSymTraits>;
using SymOps = SymFpuOps<SymFpuSymTraits>;

/** Entries are never changed or removed; inserting a present key keeps it. */
struct WordBlaster::Internal
{
  std::unordered_map<Node, SymFpuSymRM> d_rm_map;
  std::unordered_map<Node, SymFpuSymProp> d_prop_map;
  std::unordered_map<Node, SymFpuSymTraits::ubv> d_ubv_map;
  std::unordered_map<Node, SymFpuSymTraits::sbv> d_sbv_map;
  std::unordered_map<Node, SymUnpackedFloat> d_unpacked_float_map;
  std::unordered_map<Node, SymFpuSymTraits::ubv> d_packed_float_map;

  /** The entry of an operand, which the walk translated first. */
  template <class T>
  static const T& operand(const std::unordered_map<Node, T>& map,
                          const Node& term)
  {
    auto it = map.find(term);
    if (it == map.end())
    {
      throw Error("no translation of operand " + term.str()
                  + " in the word blaster");
    }
    return it->second;
  }
};

}  // namespace vorx::fp
