// Hash of pairs of 64-bit numbers, such as (upper, lower) bit-index pairs:
// 64-bit FNV-1a over the two numbers taken as whole words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace vorx::util {

struct PairHash
{
  size_t operator()(const std::pair<uint64_t, uint64_t>& p) const noexcept
  {
    constexpr uint64_t offset_basis = 14695981039346656037ull;
    constexpr uint64_t prime = 1099511628211ull;
    uint64_t h = (offset_basis ^ p.first) * prime;
    return (h ^ p.second) * prime;
  }
};

}  // namespace vorx::util

// Lets sets and maps of such pairs be declared with the default hash.
template <>
struct std::hash<std::pair<uint64_t, uint64_t>> : vorx::util::PairHash
{
};
