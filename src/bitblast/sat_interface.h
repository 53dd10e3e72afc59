// The clause sink that the CNF encoder writes to.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vorx::bitblast {

class SatInterface
{
 public:
  virtual ~SatInterface() = default;
  /** Appends a literal to the clause under construction; 0 closes it. */
  virtual void add(int64_t lit) = 0;
  /** Adds one whole clause. */
  virtual void add_clause(const std::initializer_list<int64_t>& literals) = 0;
  /** Whether variable `var` is true in the last model. */
  virtual bool value(int64_t var) = 0;
};

}  // namespace vorx::bitblast
