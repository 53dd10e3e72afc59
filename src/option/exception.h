// The error type of the option registry; the public interface rethrows it as
// its own option exception with the same message.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vorx::option {

class Exception : public std::exception
{
 public:
  explicit Exception(std::string msg) : d_msg(std::move(msg)) {}
  const char* what() const noexcept override { return d_msg.c_str(); }
  const std::string& msg() const { return d_msg; }

 private:
  std::string d_msg;
};

}  // namespace vorx::option
