// Redirects std::cout into a string for the lifetime of the object.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace vorx::test {

class CaptureStdout
{
 public:
  CaptureStdout() : d_saved(std::cout.rdbuf(d_buffer.rdbuf())) {}
  ~CaptureStdout() { std::cout.rdbuf(d_saved); }
  CaptureStdout(const CaptureStdout&) = delete;
  CaptureStdout& operator=(const CaptureStdout&) = delete;

  /** Everything written so far; clears the buffer. */
  std::string take()
  {
    std::string res = d_buffer.str();
    d_buffer.str("");
    return res;
  }

 private:
  std::ostringstream d_buffer;
  std::streambuf* d_saved;
};

}  // namespace vorx::test
