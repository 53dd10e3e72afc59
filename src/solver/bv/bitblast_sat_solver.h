// The clause sink of the CNF encoder over the SAT back end. Literals reach
// the back end as 32-bit integers, so only graph ids up to s_max_literal
// can be encoded.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "bitblast/sat_interface.h"

namespace vorx {

namespace sat {
class SatSolver;
}

namespace bv {

class BitblastSatSolver : public bitblast::SatInterface
{
 public:
  /** The largest id that fits a 32-bit SAT literal. */
  static constexpr int64_t s_max_literal = INT32_MAX;

  explicit BitblastSatSolver(sat::SatSolver& solver) : d_solver(solver) {}
  /** Requires |lit| <= s_max_literal. */
  void add(int64_t lit) override;
  void add_clause(const std::initializer_list<int64_t>& literals) override;
  bool value(int64_t lit) override;

 private:
  sat::SatSolver& d_solver;
};

}  // namespace bv
}  // namespace vorx
