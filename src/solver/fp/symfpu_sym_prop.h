// The symbolic truth values and rounding modes of the floating-point
// templates: each wraps one term, built through the thread's current node
// manager (SymFpuNM) with the plain constructors, never simplified.
#pragma once

#include <ostream>
#include <string>

#include "fp/rounding_mode.h"
#include "node/node.h"

namespace vorx {
class NodeManager;
}

namespace vorx::fp {

/** The thread's current node manager (SymFpuNM), which every symbolic value
 * is built with. */
NodeManager& sym_nm();

/** A truth value held as a 1-bit bit-vector term, #b1 meaning true. */
class SymFpuSymProp
{
 public:
  SymFpuSymProp(bool value);
  /** A Boolean term becomes ITE(n, #b1, #b0); any other term is kept. */
  explicit SymFpuSymProp(const Node& node);

  SymFpuSymProp operator!() const;
  SymFpuSymProp operator&&(const SymFpuSymProp& op) const;
  SymFpuSymProp operator||(const SymFpuSymProp& op) const;
  SymFpuSymProp operator==(const SymFpuSymProp& op) const;
  SymFpuSymProp operator^(const SymFpuSymProp& op) const;

  const Node& getNode() const { return d_node; }
  std::string str() const;
  /** Whether the term is a bit-vector of width 1. */
  static bool check_node(const Node& node);

 private:
  Node d_node;
};

/** A rounding mode held as a 3-bit bit-vector term of its code. */
class SymFpuSymRM
{
 public:
  /** The 3-bit value of the mode's code. */
  static Node mk_value(RoundingMode rm);

  SymFpuSymRM(RoundingMode rm);
  /**
   * A bit-vector term is kept, a rounding-mode value becomes its code, and
   * any other rounding-mode term becomes a fresh 3-bit constant
   * "_rm_var_<id>_": converting one term twice gives two constants.
   */
  explicit SymFpuSymRM(const Node& node);

  SymFpuSymProp operator==(const SymFpuSymRM& op) const;
  /** Whether the code names a mode (is below 5). */
  SymFpuSymProp valid() const;

  const Node& getNode() const { return d_node; }
  std::string str() const;
  /** Whether the term is a 3-bit bit-vector or of rounding-mode sort. */
  static bool check_node(const Node& node);

 private:
  Node d_node;
};

/** The templates' if-then-else: ITE(EQUAL(c, #b1), a, b), never folded. */
Node mk_sym_ite(const Node& c, const Node& a, const Node& b);

std::ostream& operator<<(std::ostream& out, const SymFpuSymProp& prop);
std::ostream& operator<<(std::ostream& out, const SymFpuSymRM& rm);

}  // namespace vorx::fp
