// The printer's one error: a symbol that cannot be written as SMT-LIB text.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vorx::printer {

class Exception : public std::exception
{
 public:
  explicit Exception(std::string msg) : d_msg(std::move(msg)) {}
  ~Exception() override = default;
  const char* what() const noexcept override { return d_msg.c_str(); }

 private:
  std::string d_msg;
};

}  // namespace vorx::printer
