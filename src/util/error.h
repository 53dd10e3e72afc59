// The internal error type. The public interface copies its message into the
// exception the client sees.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vorx {

class Error : public std::exception
{
 public:
  explicit Error(std::string msg) : d_msg(std::move(msg)) {}
  const char* what() const noexcept override { return d_msg.c_str(); }
  const std::string& msg() const { return d_msg; }

 private:
  std::string d_msg;
};

}  // namespace vorx
