// The registry of named counters, timers and histograms of one solving
// context, listed in name order as name and value texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "util/histogram_statistic.h"
#include "util/timer_statistic.h"

namespace vorx::util {

class Statistics
{
 public:
  using Statistic = std::variant<uint64_t, TimerStatistic, HistogramStatistic>;

  /**
   * Returns the statistic of kind T under `name`, creating it at zero when
   * the name is new. The reference stays valid as long as the registry.
   * Throws std::bad_variant_access when the name holds another kind.
   */
  template <class T>
  T& register_statistic(const std::string& name)
  {
    auto [it, inserted] = d_stats.try_emplace(name, std::in_place_type<T>);
    return std::get<T>(it->second);
  }

  /**
   * Every statistic as text, keyed by name: counters in decimal, timers as
   * milliseconds followed by "ms", histograms as one entry per occurring
   * bucket named <name>::<bucket>.
   */
  std::map<std::string, std::string> get() const;

  /** Writes the items of get() to standard output, one "name: value" a line. */
  void print() const;

 private:
  // Ordered by name; map entries never move, so kept references stay valid.
  std::map<std::string, Statistic> d_stats;
};

}  // namespace vorx::util
