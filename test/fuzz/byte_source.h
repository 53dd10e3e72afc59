// Decodes a fuzzer's input bytes into choices. Once the bytes run out every
// choice is 0, so each input decodes to one finite, repeatable run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorx::fuzz {

class ByteSource
{
 public:
  ByteSource(const uint8_t* data, size_t size) : d_data(data), d_size(size) {}

  bool done() const { return d_pos >= d_size; }

  /** A number in [0, n); 0 when n is 0. */
  uint32_t pick(uint32_t n)
  {
    if (n <= 1) return 0;
    uint32_t v = next();
    if (n > 256) v = (v << 8) | next();
    return v % n;
  }

  bool flip() { return next() & 1; }

 private:
  uint32_t next() { return done() ? 0 : d_data[d_pos++]; }

  const uint8_t* d_data;
  size_t d_size;
  size_t d_pos = 0;
};

}  // namespace vorx::fuzz
