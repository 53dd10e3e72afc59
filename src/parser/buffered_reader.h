// The buffered reader that both lexers read their input through: bytes come
// from a buffer of its own, filled by whole reads from the stream, and the
// reader keeps the line and column of the next byte.
#pragma once

#include <cstdint>
#include <istream>
#include <vector>

namespace vorx::parser {

/** A position in the input; line and column count from 1. */
struct Coordinate
{
  uint64_t line = 1;
  uint64_t col = 1;
  bool operator==(const Coordinate&) const = default;
};

/**
 * The fields are open to the lexers' scanners, which copy runs of bytes
 * straight out of the buffer: between idx and len, without a call per byte.
 * A short read marks the end of the input with an end mark after the last
 * byte, so that a scan needs no test of the end besides the byte classes
 * (the mark is of no class).
 */
struct BufferedReader
{
  static constexpr int s_eof = -1;
  static constexpr uint64_t s_no_end = UINT64_MAX;
  static constexpr unsigned char s_end_mark = 0xff;

  BufferedReader() : buffer(size + 1, 0) {}

  /** Starts reading the stream (not owned) from its current position. */
  void init(std::istream* in);
  /** Sets how many bytes one read requests (0 is taken as 1); drops what
   * the buffer holds. */
  void configure(uint64_t bytes);
  /** Reads the next bytes into the buffer. */
  void fill();

  /** The next byte (0 to 255), or s_eof at the end of the input. */
  int next_char();
  /** Moves back over the byte that next_char returned last. */
  void put_back(int ch);

  uint64_t size = 1024;
  uint64_t idx = 0;
  /** Number of valid bytes in the buffer, the end mark included. */
  uint64_t len = 0;
  /** Index of the end mark in the buffer, s_no_end while there is none. */
  uint64_t end_idx = s_no_end;
  std::istream* stream = nullptr;
  /** `size` bytes and a spare one for the end mark. */
  std::vector<unsigned char> buffer;
  /** Where the next byte is. */
  Coordinate cur;
  /** The column of the last line feed read, to move back over it. */
  uint64_t last_col = 1;
  /** Whether the last move was put_back. */
  bool put_back_pending = false;
};

inline int
BufferedReader::next_char()
{
  if (idx == len) [[unlikely]]
  {
    fill();
  }
  const uint64_t i = idx++;
  const unsigned char c = buffer[i];
  put_back_pending = false;
  if (c == '\n')
  {
    last_col = cur.col;
    ++cur.line;
    cur.col = 1;
  }
  else
  {
    ++cur.col;
  }
  // A byte 0xff in the input is a byte like any other.
  if (c == s_end_mark && i == end_idx) [[unlikely]]
  {
    return s_eof;
  }
  return c;
}

inline void
BufferedReader::put_back(int ch)
{
  --idx;
  put_back_pending = true;
  if (ch == '\n')
  {
    --cur.line;
    cur.col = last_col;
    return;
  }
  --cur.col;
}

}  // namespace vorx::parser
