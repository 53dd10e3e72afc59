/*
 * Turns the registered statistics into pairs of name and text, collected in a map by get or
 * written to standard output by print. Both go through visit_items, which formats by the kind of
 * statistic held, so a value reads the same in either.
 */
#include "util/statistics.h"

#include <iostream>
#include <utility>
#include <vector>

namespace vorx::util {

namespace {

// Joins several lambdas into one callable, from which std::visit picks the overload for the type
// the variant holds.
template <class... Fs>
struct Overloaded : Fs...
{
  using Fs::operator()...;
};
// Older compilers do not deduce aggregate template arguments.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

/** Calls `emit(name, text)` for each listed item of one statistic. */
template <class Emit>
void
visit_items(const std::string& name, const Statistics::Statistic& stat,
            Emit&& emit)
{
  std::visit(
      Overloaded{[&](uint64_t count) { emit(name, std::to_string(count)); },
                 [&](const TimerStatistic& timer) {
                   emit(name, std::to_string(timer.elapsed()) + "ms");
                 },
                 [&](const HistogramStatistic& hist) {
                   const std::vector<uint64_t>& counts = hist.counts();
                   // Gives one item per occurring bucket and no total: a histogram "kinds" whose
                   // bucket "AND" was counted 3 times yields "kinds::AND" with "3", and an empty
                   // histogram yields nothing.
                   for (size_t i = 0; i < counts.size(); ++i)
                   {
                     if (counts[i] == 0) continue;
                     emit(name + "::" + hist.names()[i],
                          std::to_string(counts[i]));
                   }
                 }},
      stat);
}

}  // namespace

std::map<std::string, std::string>
Statistics::get() const
{
  std::map<std::string, std::string> res;
  for (const auto& [name, stat] : d_stats)
  {
    // A bucket spelled like another statistic's name keeps the first text.
    visit_items(name, stat, [&](const std::string& key, std::string text) {
      res.emplace(key, std::move(text));
    });
  }
  return res;
}

void
Statistics::print() const
{
  for (const auto& [name, stat] : d_stats)
  {
    // Items are written as they come, so two with the same key both appear, unlike in get.
    visit_items(name, stat,
                [](const std::string& key, const std::string& text) {
                  std::cout << key << ": " << text << std::endl;
                });
  }
}

}  // namespace vorx::util
