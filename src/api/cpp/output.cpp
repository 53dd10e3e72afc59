/*
 * Checks the requested number format and turns both public stream settings into their internal
 * counterparts, which are then streamed in their place and decide the effect on the stream.
 */
#include "vorlanix/output.h"

#include "api/cpp/checks.h"
#include "util/stream_settings.h"

namespace vorlanix {

namespace {
constexpr std::string_view s_sig_set_bv_format =
    "vorlanix::set_bv_format::set_bv_format(uint8_t)";
}

set_bv_format::set_bv_format(uint8_t format) : d_format(format)
{
  // A base such as 8 is refused on construction, before any stream is involved.
  VORLANIX_CHECK_VOID(format == 2 || format == 10 || format == 16,
                      s_sig_set_bv_format,
                      "invalid bit-vector output number format, expected "
                      "'2', '10' or '16'");
}

std::ostream&
operator<<(std::ostream& out, const set_bv_format& f)
{
  return out << vorx::util::set_bv_format(f.d_format);
}

std::ostream&
operator<<(std::ostream& out, const set_letify& l)
{
  return out << vorx::util::set_letify(l.d_letify);
}

}  // namespace vorlanix
