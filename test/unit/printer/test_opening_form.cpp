// How the printer opens each node kind, against lists written apart from the
// kind table that the printer reads.
#include <gtest/gtest.h>

#include <set>

#include "printer/opening_form.h"

namespace vorx::printer {
namespace {

using node::Kind;

// Walks the whole kind table, so a kind added later is checked too: it is expected to be PLAIN
// until it is entered in one of the sets here.
TEST(OpeningForm, EveryKind)
{
  const std::set<Kind> leaves = {Kind::NULL_NODE, Kind::CONSTANT, Kind::VALUE,
                                 Kind::VARIABLE};
  const std::set<Kind> indexed = {
      Kind::BV_EXTRACT,        Kind::BV_REPEAT,        Kind::BV_ROLI,
      Kind::BV_RORI,           Kind::BV_SIGN_EXTEND,   Kind::BV_ZERO_EXTEND,
      Kind::FP_TO_FP_FROM_BV,  Kind::FP_TO_FP_FROM_FP, Kind::FP_TO_FP_FROM_SBV,
      Kind::FP_TO_FP_FROM_UBV, Kind::FP_TO_SBV,        Kind::FP_TO_UBV};
  const std::set<Kind> binders = {Kind::EXISTS, Kind::FORALL, Kind::LAMBDA};
  for (size_t k = 0; k < node::s_info.size; ++k)
  {
    const Kind kind = static_cast<Kind>(k);
    // Names the kind in a failure message, since the loop shares one EXPECT_EQ.
    SCOPED_TRACE(node::s_info[kind].enum_name);
    // PLAIN stands unless a test below replaces it. The sets and the two single kinds do not
    // overlap, so the order of the tests does not matter.
    OpeningForm expected = OpeningForm::PLAIN;
    if (leaves.contains(kind)) expected = OpeningForm::LEAF;
    if (indexed.contains(kind)) expected = OpeningForm::INDEXED;
    if (binders.contains(kind)) expected = OpeningForm::BINDER;
    if (kind == Kind::CONST_ARRAY) expected = OpeningForm::CONST_ARRAY;
    if (kind == Kind::APPLY) expected = OpeningForm::APPLY;
    EXPECT_EQ(opening_form(kind), expected);
  }
}

}  // namespace
}  // namespace vorx::printer
