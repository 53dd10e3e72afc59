// Counts per value of an enumeration (node kinds, rewrite rule kinds, lemma
// kinds) or of a number; each bucket is named by printing its value.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace vorx::util {

/** A value that can be counted: its integer numbers the bucket. */
template <class T>
concept HistogramValue = std::is_enum_v<T> || std::unsigned_integral<T>;

class HistogramStatistic
{
 public:
  /**
   * Counts one occurrence of `value`. A bucket is named at its first
   * occurrence by the value's own stream output operator.
   */
  template <HistogramValue T>
  HistogramStatistic& operator<<(const T& value)
  {
    size_t i = static_cast<size_t>(value);
    if (i >= d_counts.size())
    {
      // Names first: if the counts then fail to grow, both still cover
      // every counted bucket.
      if (i >= d_names.size()) d_names.resize(i + 1);
      d_counts.resize(i + 1, 0);
    }
    if (d_names[i].empty())
    {
      std::ostringstream name;
      name << value;
      d_names[i] = name.str();
    }
    ++d_counts[i];
    return *this;
  }

  /** Count per value, indexed by the value's integer. */
  const std::vector<uint64_t>& counts() const { return d_counts; }
  /** Bucket names, same indexing; empty for values that never occurred. */
  const std::vector<std::string>& names() const { return d_names; }

 private:
  std::vector<uint64_t> d_counts;
  std::vector<std::string> d_names;
};

}  // namespace vorx::util
