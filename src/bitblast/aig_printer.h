// Writes and-inverter-graph cones as SMT-LIB definitions over one-bit
// vectors; a debugging aid.
#pragma once

#include <ostream>
#include <vector>

#include "bitblast/aig_node.h"

namespace vorx::bitblast::aig {

class Smt2Printer
{
 public:
  /** Writes one operand: #b1, #b0, a<id>, x<id>, complemented as (bvnot ...).
   */
  static void print(std::ostream& out, const AigNode& node);
  /** Writes a define-fun for every and-gate in the cones of `nodes`. */
  static void print(std::ostream& out, const std::vector<AigNode>& nodes);
};

}  // namespace vorx::bitblast::aig
