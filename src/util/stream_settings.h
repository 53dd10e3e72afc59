// Output stream manipulators that steer the SMT-LIB printer through integer
// stream words: maximum print depth, bit-vector number base, let-binding.
#pragma once

#include <cstdint>
#include <ostream>

namespace vorx::util {

/** Maximum depth at which terms are printed; 0 prints whole terms. */
struct set_depth
{
  /** Index of the stream word holding the depth. */
  static const int s_stream_index_maximum_depth;
  explicit set_depth(uint64_t depth) : d_depth(depth) {}
  uint64_t d_depth;
};

/** Base of printed bit-vector values: 2, 10 or 16 (0, never set, means 2). */
struct set_bv_format
{
  /** Index of the stream word holding the base. */
  static const int s_stream_index_bv_format;
  explicit set_bv_format(uint8_t format) : d_format(format) {}
  uint8_t d_format;
};

/** Whether shared subterms are let-bound; the word holds the negation. */
struct set_letify
{
  /** Index of the stream word that is non-zero when let-binding is off. */
  static const int s_stream_index_no_letify;
  explicit set_letify(bool letify) : d_letify(letify) {}
  bool d_letify;
};

std::ostream& operator<<(std::ostream& out, const set_depth& d);
std::ostream& operator<<(std::ostream& out, const set_bv_format& f);
std::ostream& operator<<(std::ostream& out, const set_letify& l);

}  // namespace vorx::util
