/*
 * Reads the stream's format words for the let-binding and writes the leaf texts of symbols and
 * values. The top-level print starts letify with empty name maps and a zero let counter, and the
 * term printer comes back here for the text of its leaves.
 */
#include "printer/printer.h"

#include <string>

#include "bv/bitvector.h"
#include "fp/floating_point.h"
#include "fp/rounding_mode.h"
#include "node/node.h"
#include "printer/symbol.h"
#include "util/stream_settings.h"

namespace vorx {

uint8_t
Printer::bv_format(std::ostream& out)
{
  // A stream word that was never set reads 0, which gives binary. The mask keeps the low byte, so
  // 256 also ends as 2.
  auto format = static_cast<uint8_t>(
      out.iword(util::set_bv_format::s_stream_index_bv_format) & 0xff);
  return format == 0 ? 2 : format;
}

void
Printer::print(std::ostream& out, const Node& node)
{
  const auto depth = static_cast<uint64_t>(
      out.iword(util::set_depth::s_stream_index_maximum_depth));
  const bool no_lets =
      out.iword(util::set_letify::s_stream_index_no_letify) != 0;
  NameMap defs, lets;
  uint64_t let_count = 0;
  // Depth 0 means no limit, so only a depth-limited term with children gets the wrapper carrying
  // its id.
  if (depth > 0 && node.num_children() > 0)
  {
    out << "(!@t" << node.id() << " ";
    letify(out, node, defs, lets, depth, no_lets, let_count);
    out << ")";
    return;
  }
  letify(out, node, defs, lets, depth, no_lets, let_count);
}

void
Printer::print_symbol(std::ostream& out, const Node& node)
{
  const auto& symbol = node.symbol();
  if (symbol)
  {
    printer::write_symbol(out, static_cast<const std::string&>(*symbol));
    return;
  }
  // The id tells unnamed nodes apart; print_formula builds the same constant form for those it
  // renames.
  out << (node.kind() == node::Kind::CONSTANT ? "@vorx.const" : "@vorx.var")
      << "_" << node.id();
}

void
Printer::print_value(std::ostream& out, const Node& node, uint8_t format)
{
  const Type& type = node.type();
  if (type.is_bool())
  {
    out << (node.value<bool>() ? "true" : "false");
    return;
  }
  if (type.is_bv())
  {
    const BitVector& bv = node.value<BitVector>();
    const uint64_t width = type.bv_size();
    if (format == 10)
    {
      out << "(_ bv" << bv.str(10) << " " << width << ")";
      return;
    }
    // One hex digit covers four bits, so a width of 6 falls through to binary.
    if (format == 16 && width % 4 == 0)
    {
      const std::string digits = bv.str(16);
      // Zeros fill up to the width: 12 bits with digits "a" need 3 - 1 = 2 zeros, giving #x00a.
      out << "#x" << std::string(width / 4 - digits.size(), '0') << digits;
      return;
    }
    out << "#b" << bv.str(2);
    return;
  }
  if (type.is_fp())
  {
    const bool binary = format == 2 || format == 16;
    out << node.value<FloatingPoint>().str(binary ? 2 : 10);
    return;
  }
  if (type.is_rm())
  {
    out << node.value<RoundingMode>();
    return;
  }
  if (type.is_uninterpreted())
  {
    out << "(as ";
    printer::write_symbol(out, node.value<std::string>());
    out << " ";
    print_sort_symbol(out, type);
    out << ")";
  }
}

}  // namespace vorx
