#include "util/stream_settings.h"

namespace vorx::util {

// Allocated once while the library is loaded; a word never written reads 0,
// which selects whole terms, binary values and let-binding.
const int set_depth::s_stream_index_maximum_depth = std::ios_base::xalloc();
const int set_bv_format::s_stream_index_bv_format = std::ios_base::xalloc();
const int set_letify::s_stream_index_no_letify = std::ios_base::xalloc();

std::ostream&
operator<<(std::ostream& out, const set_depth& d)
{
  out.iword(set_depth::s_stream_index_maximum_depth) =
      static_cast<long>(d.d_depth);
  return out;
}

std::ostream&
operator<<(std::ostream& out, const set_bv_format& f)
{
  out.iword(set_bv_format::s_stream_index_bv_format) = f.d_format;
  return out;
}

std::ostream&
operator<<(std::ostream& out, const set_letify& l)
{
  out.iword(set_letify::s_stream_index_no_letify) = l.d_letify ? 0 : 1;
  return out;
}

}  // namespace vorx::util
