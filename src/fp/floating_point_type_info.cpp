/*
 * Builds a format from an existing sort or from two widths, and prints it in SMT-LIB sort syntax.
 */
#include "fp/floating_point_type_info.h"

#include "fp/symfpu_nm.h"
#include "node/node_manager.h"

namespace vorx {

FloatingPointTypeInfo::FloatingPointTypeInfo(const Type& type)
    : d_esize(static_cast<uint32_t>(type.fp_exp_size())),
      d_ssize(static_cast<uint32_t>(type.fp_sig_size())),
      d_type(type)
{
}

FloatingPointTypeInfo::FloatingPointTypeInfo(uint32_t esize, uint32_t ssize)
    : d_esize(esize), d_ssize(ssize)
{
  // The pointer is per thread: a guard living on another thread has no effect here, and d_type
  // then stays null.
  if (fp::SymFpuNM::s_nm != nullptr)
  {
    d_type = fp::SymFpuNM::s_nm->mk_fp_type(esize, ssize);
  }
}

std::string
FloatingPointTypeInfo::str() const
{
  return "(_ FloatingPoint " + std::to_string(d_esize) + " "
         + std::to_string(d_ssize) + ")";
}

std::ostream&
operator<<(std::ostream& out, const FloatingPointTypeInfo& info)
{
  return out << info.str();
}

}  // namespace vorx
