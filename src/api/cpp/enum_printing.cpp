// Printing of the public kinds, rounding modes and results.
#include <sstream>

#include "api/cpp/enum_conversion.h"
#include "vorlanix/exception.h"

namespace vorlanix {

namespace {

// The stream insertion picks the public operator<< of T, so an unknown number raises
// vorlanix::Exception from here.
template <class T>
std::string
to_text(T value)
{
  std::stringstream ss;
  ss << value;
  return ss.str();
}

}  // namespace

std::ostream&
operator<<(std::ostream& out, Kind kind)
{
  // Must come before the conversion: IFF has no table entry and would otherwise be reported as an
  // invalid kind.
  if (kind == Kind::IFF) return out << "IFF";
  try
  {
    return out << detail::to_internal(kind);
  }
  catch (const std::out_of_range&)
  {
    // Clients see the library's own exception type instead of the table's std::out_of_range.
    throw Exception("invalid term kind");
  }
}

std::ostream&
operator<<(std::ostream& out, RoundingMode rm)
{
  try
  {
    return out << detail::to_internal(rm);
  }
  catch (const std::out_of_range&)
  {
    throw Exception("invalid rounding mode");
  }
}

std::ostream&
operator<<(std::ostream& out, Result result)
{
  try
  {
    return out << detail::to_internal(result);
  }
  catch (const std::out_of_range&)
  {
    throw Exception("invalid result");
  }
}

}  // namespace vorlanix

namespace std {

// Catches everything, so a failure while building the text, even a failed allocation, is also
// reported as an invalid kind. The two overloads below work the same way.
string
to_string(vorlanix::Kind kind)
{
  try
  {
    return vorlanix::to_text(kind);
  }
  catch (...)
  {
    throw vorlanix::Exception("invalid term kind");
  }
}

string
to_string(vorlanix::RoundingMode rm)
{
  try
  {
    return vorlanix::to_text(rm);
  }
  catch (...)
  {
    throw vorlanix::Exception("invalid rounding mode");
  }
}

string
to_string(vorlanix::Result result)
{
  try
  {
    return vorlanix::to_text(result);
  }
  catch (...)
  {
    throw vorlanix::Exception("invalid result");
  }
}

}  // namespace std
