// Text forms of sorts and terms for messages, logs, models and answers: all
// of them come from the SMT-LIB printer.
#include <sstream>

#include "node/node.h"
#include "printer/printer.h"
#include "type/type.h"
#include "util/stream_settings.h"

namespace vorx {

std::string
Node::str(uint8_t bv_format) const
{
  std::ostringstream out;
  out << util::set_bv_format(bv_format);
  Printer::print(out, *this);
  return out.str();
}

std::ostream&
operator<<(std::ostream& out, const Node& node)
{
  Printer::print(out, node);
  return out;
}

std::string
Type::str() const
{
  std::ostringstream out;
  Printer::print(out, *this);
  return out.str();
}

std::ostream&
operator<<(std::ostream& out, const Type& type)
{
  Printer::print(out, type);
  return out;
}

}  // namespace vorx
