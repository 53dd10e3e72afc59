// The format of a floating-point value: exponent and significand widths and
// the sort they make.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "type/type.h"

namespace vorx {

/**
 * The significand width counts the hidden bit. Also the format argument of
 * the floating-point templates, which make formats of extended precision
 * from two widths: those take their sort from the thread's current node
 * manager (fp::SymFpuNM), and without one they have widths only (a null
 * sort), which is all that intermediate results need.
 */
class FloatingPointTypeInfo
{
 public:
  explicit FloatingPointTypeInfo(const Type& type);
  FloatingPointTypeInfo(uint32_t esize, uint32_t ssize);
  FloatingPointTypeInfo(const FloatingPointTypeInfo& other) = default;
  FloatingPointTypeInfo& operator=(const FloatingPointTypeInfo& other) =
      default;
  ~FloatingPointTypeInfo() = default;

  /** The sort; null for a format made without a node manager. */
  const Type& get_type() const { return d_type; }
  std::string str() const;

  uint32_t exponentWidth() const { return d_esize; }
  uint32_t significandWidth() const { return d_ssize; }
  uint32_t packedWidth() const { return d_esize + d_ssize; }
  uint32_t packedExponentWidth() const { return d_esize; }
  uint32_t packedSignificandWidth() const { return d_ssize - 1; }

 private:
  uint32_t d_esize;
  uint32_t d_ssize;
  Type d_type;
};

std::ostream& operator<<(std::ostream& out, const FloatingPointTypeInfo& info);

}  // namespace vorx
