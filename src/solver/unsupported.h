// The condition raised for input that the system cannot handle. The solving
// context turns it into a warning and the answer unknown.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vorx {

// The standard base is not public, so handlers of standard exceptions do not
// catch it on its way to the solving context.
class Unsupported : std::exception
{
 public:
  explicit Unsupported(std::string msg) : d_msg(std::move(msg)) {}
  const std::string& msg() const { return d_msg; }

 private:
  std::string d_msg;
};

}  // namespace vorx
