// A node manager with a few named constants for the printer tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bv/bitvector.h"
#include "node/node.h"
#include "node/node_manager.h"
#include "printer/printer.h"
#include "util/stream_settings.h"

namespace vorx::test {

// Base for the printer tests. GoogleTest creates a new fixture for each test, so nodes and their
// ids do not carry over from one test to the next.
class PrinterTest : public ::testing::Test
{
 protected:
  using Kind = node::Kind;

  Node mk(Kind kind, std::vector<Node> children,
          std::vector<uint64_t> indices = {})
  {
    return d_nm.mk_node(kind, children, indices);
  }
  Node bv(uint64_t width, uint64_t value)
  {
    return d_nm.mk_value(BitVector::from_ui(width, value, false));
  }
  static std::string str(const Node& node)
  {
    std::stringstream ss;
    Printer::print(ss, node);
    return ss.str();
  }
  template <class Setting>
  static std::string str(const Node& node, const Setting& setting)
  {
    // The setting is applied to a local stream before printing, so it cannot affect later calls.
    std::stringstream ss;
    ss << setting;
    Printer::print(ss, node);
    return ss.str();
  }
  static std::string id(const Node& node) { return std::to_string(node.id()); }

  // Must stay the first data member: the initializers below call it in declaration order, and it
  // is destroyed after the types and nodes made from it.
  NodeManager d_nm;
  Type d_bool = d_nm.mk_bool_type();
  Type d_bv8 = d_nm.mk_bv_type(8);
  Node d_x = d_nm.mk_const(d_bv8, "x");
  Node d_y = d_nm.mk_const(d_bv8, "y");
  Node d_p = d_nm.mk_const(d_bool, "p");
};

}  // namespace vorx::test
