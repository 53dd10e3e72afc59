// compute_type and check_type over every kind, and each message of the
// typing rules.
#include <set>
#include <vector>

#include "node_test_fixture.h"

namespace vorx::test {
namespace {

using node::Kind;

// One application with the type it should have. A null expected type marks kinds whose type does
// not follow from their children and indices.
struct TypeCase
{
  Kind kind;
  std::vector<Node> children;
  std::vector<uint64_t> indices;
  Type expected;
};

class NodeTypesTest : public NodeTest
{
 protected:
  // Returns at least one valid application per kind, built from the fixture's nodes. It is a
  // method because the expected types belong to the fixture's manager.
  std::vector<TypeCase> well_typed()
  {
    // Widths follow from operands and indices: concatenating 8 and 32 bits gives 40, repeating 8
    // bits 3 times gives 24, and extending 8 by 4 gives 12. A rotation by 9 at width 8 and an
    // extension by 0 are valid too. For CONST_ARRAY the child gives only the element type, so the
    // array type stays open.
    std::vector<TypeCase> cases = {
        {Kind::NULL_NODE, {}, {}, Type()},
        {Kind::CONSTANT, {}, {}, Type()},
        {Kind::VALUE, {}, {}, Type()},
        {Kind::VARIABLE, {}, {}, Type()},
        {Kind::CONST_ARRAY, {w}, {}, Type()},
        {Kind::DISTINCT, {x, y, x}, {}, d_bool},
        {Kind::EQUAL, {x, y}, {}, d_bool},
        {Kind::ITE, {b1, x, y}, {}, d_bv8},
        {Kind::NOT, {b1}, {}, d_bool},
        {Kind::BV_CONCAT, {x, w}, {}, d_nm.mk_bv_type(40)},
        {Kind::BV_EXTRACT, {w}, {7, 0}, d_bv8},
        {Kind::BV_REPEAT, {x}, {3}, d_nm.mk_bv_type(24)},
        {Kind::BV_ROLI, {x}, {3}, d_bv8},
        {Kind::BV_RORI, {x}, {9}, d_bv8},
        {Kind::BV_SIGN_EXTEND, {x}, {4}, d_nm.mk_bv_type(12)},
        {Kind::BV_ZERO_EXTEND, {x}, {0}, d_bv8},
        {Kind::FP_FMA, {r, f1, f2, f3}, {}, d_fp},
        {Kind::FP_FP, {s1, x, m}, {}, d_fp},
        {Kind::FP_TO_FP_FROM_BV, {w}, {8, 24}, d_fp},
        {Kind::FP_TO_FP_FROM_FP, {r, f1}, {5, 11}, d_fp16},
        {Kind::FP_TO_FP_FROM_SBV, {r, w}, {5, 11}, d_fp16},
        {Kind::FP_TO_FP_FROM_UBV, {r, x}, {8, 24}, d_fp},
        {Kind::FP_TO_SBV, {r, f1}, {16}, d_nm.mk_bv_type(16)},
        {Kind::FP_TO_UBV, {r, h}, {8}, d_bv8},
        {Kind::SELECT, {a, x}, {}, d_bv32},
        {Kind::STORE, {a, x, w}, {}, d_arr},
        {Kind::EXISTS, {v, b1}, {}, d_bool},
        {Kind::FORALL, {v, b2}, {}, d_bool},
        {Kind::APPLY, {g, x, b1}, {}, d_bv32},
        {Kind::LAMBDA, {v, w}, {}, d_nm.mk_fun_type({d_bv8, d_bv32})},
    };
    for (Kind k : {Kind::AND, Kind::IMPLIES, Kind::OR, Kind::XOR})
    {
      cases.push_back({k, {b1, b2}, {}, d_bool});
    }
    // These keep the width of their operands, shifts and rotations included, whose amount has the
    // same width as the shifted term.
    for (Kind k : {Kind::BV_ADD, Kind::BV_AND, Kind::BV_ASHR, Kind::BV_MUL,
                   Kind::BV_NAND, Kind::BV_NOR, Kind::BV_OR, Kind::BV_ROL,
                   Kind::BV_ROR, Kind::BV_SDIV, Kind::BV_SHL, Kind::BV_SHR,
                   Kind::BV_SMOD, Kind::BV_SREM, Kind::BV_SUB, Kind::BV_UDIV,
                   Kind::BV_UREM, Kind::BV_XNOR, Kind::BV_XOR})
    {
      cases.push_back({k, {x, y}, {}, d_bv8});
    }
    // Comparisons and overflow checks take the same operands but yield a Boolean.
    for (Kind k : {Kind::BV_SADDO, Kind::BV_SDIVO, Kind::BV_SGE, Kind::BV_SGT,
                   Kind::BV_SLE, Kind::BV_SLT, Kind::BV_SMULO, Kind::BV_SSUBO,
                   Kind::BV_UADDO, Kind::BV_UGE, Kind::BV_UGT, Kind::BV_ULE,
                   Kind::BV_ULT, Kind::BV_UMULO, Kind::BV_USUBO})
    {
      cases.push_back({k, {x, y}, {}, d_bool});
    }
    // Compares like EQUAL but yields a bit-vector of width 1, so it can be used inside bit-vector
    // terms.
    cases.push_back({Kind::BV_COMP, {x, y}, {}, d_bv1});
    for (Kind k : {Kind::BV_DEC, Kind::BV_INC, Kind::BV_NEG, Kind::BV_NOT})
    {
      cases.push_back({k, {x}, {}, d_bv8});
    }
    cases.push_back({Kind::BV_NEGO, {x}, {}, d_bool});
    // The operand is 32 bits wide, so a result that wrongly kept its width would show.
    for (Kind k : {Kind::BV_REDAND, Kind::BV_REDOR, Kind::BV_REDXOR})
    {
      cases.push_back({k, {w}, {}, d_bv1});
    }
    for (Kind k : {Kind::FP_ABS, Kind::FP_NEG})
    {
      cases.push_back({k, {f1}, {}, d_fp});
    }
    for (Kind k :
         {Kind::FP_IS_INF, Kind::FP_IS_NAN, Kind::FP_IS_NEG, Kind::FP_IS_NORMAL,
          Kind::FP_IS_POS, Kind::FP_IS_SUBNORMAL, Kind::FP_IS_ZERO})
    {
      cases.push_back({k, {h}, {}, d_bool});
    }
    // Arithmetic that rounds takes the rounding mode as child 0, ahead of the operands.
    for (Kind k : {Kind::FP_ADD, Kind::FP_DIV, Kind::FP_MUL, Kind::FP_SUB})
    {
      cases.push_back({k, {r, f1, f2}, {}, d_fp});
    }
    for (Kind k :
         {Kind::FP_EQUAL, Kind::FP_GEQ, Kind::FP_GT, Kind::FP_LEQ, Kind::FP_LT})
    {
      cases.push_back({k, {f1, f2}, {}, d_bool});
    }
    // These three take no rounding mode, unlike the arithmetic above.
    for (Kind k : {Kind::FP_MAX, Kind::FP_MIN, Kind::FP_REM})
    {
      cases.push_back({k, {f1, f2}, {}, d_fp});
    }
    // The 16-bit operand makes sure that the result takes its format from child 1.
    for (Kind k : {Kind::FP_RTI, Kind::FP_SQRT})
    {
      cases.push_back({k, {r, h}, {}, d_fp16});
    }
    return cases;
  }
};

TEST_F(NodeTypesTest, EveryKindHasAWellTypedExample)
{
  std::set<Kind> covered;
  for (const TypeCase& c : well_typed())
  {
    SCOPED_TRACE(node::s_info[c.kind].enum_name);
    // Recorded before the early exit below, so kinds without a computable type count as covered as
    // well.
    covered.insert(c.kind);
    auto [ok, msg] = d_nm.check_type(c.kind, c.children, c.indices);
    EXPECT_TRUE(ok);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(d_nm.compute_type(c.kind, c.children, c.indices), c.expected);
    // check_type and compute_type accept these kinds, but they are not built through mk_node;
    // nodes of such kinds come from mk_const, mk_value, mk_var and mk_const_array.
    if (c.expected.is_null()) continue;
    Node n = d_nm.mk_node(c.kind, c.children, c.indices);
    EXPECT_EQ(n.type(), c.expected);
    EXPECT_EQ(n.kind(), c.kind);
    EXPECT_EQ(n.num_children(), c.children.size());
    // The indices must come back unchanged and in order, for instance 7 and 0 for BV_EXTRACT.
    EXPECT_EQ(n.indices(), c.indices);
  }
  // Ties the list to the table: a new kind without an example makes this fail.
  EXPECT_EQ(covered.size(), node::s_info.size);
}

TEST_F(NodeTypesTest, CurriedLambdaAndConstArraySorts)
{
  Node vy = d_nm.mk_var(d_bool, "vy");
  Node inner = d_nm.mk_node(Kind::LAMBDA, {vy, w});
  // Nested lambdas get one flat function type: the outer bit-vector and the inner Boolean become
  // the two arguments, not a function returning a function.
  Node outer = d_nm.mk_node(Kind::LAMBDA, {v, inner});
  EXPECT_EQ(outer.type(), d_nm.mk_fun_type({d_bv8, d_bool, d_bv32}));
  // The type is the one passed in, and SELECT then takes its element type from it.
  Node ca = d_nm.mk_const_array(d_arr, w);
  EXPECT_EQ(ca.type(), d_arr);
  EXPECT_EQ(d_nm.mk_node(Kind::SELECT, {ca, x}).type(), d_bv32);
}

// An application that must be rejected, with the exact text of the first rule it breaks.
struct MessageCase
{
  Kind kind;
  std::vector<Node> children;
  std::vector<uint64_t> indices;
  const char* message;
};

TEST_F(NodeTypesTest, EachMessage)
{
  Node vb = d_nm.mk_var(d_bool, "vb");
  // Rules are tried in a fixed order and the first failure is reported. The child count comes
  // before the children, so DISTINCT and APPLY without any are rejected before child 0 is read.
  // BV_ADD on two Booleans names position 0 only. Positions count all children: in APPLY the
  // function is 0, so position 2 is its second argument, while the message on the argument count
  // leaves the function out and says 1 != 2.
  const MessageCase cases[] = {
      {Kind::AND,
       {b1, b2, b1},
       {},
       "AND: Invalid number of children. Expected 2, got 3"},
      {Kind::BV_EXTRACT,
       {x},
       {7},
       "BV_EXTRACT: Invalid number of indices. Expected 2, got 1"},
      {Kind::BV_ADD,
       {x, y},
       {1},
       "BV_ADD: Invalid number of indices. Expected 0, got 1"},
      {Kind::DISTINCT,
       {x},
       {},
       "DISTINCT: Invalid number of children. Expected at least 2, got 1"},
      {Kind::DISTINCT,
       {},
       {},
       "DISTINCT: Invalid number of children. Expected at least 2, got 0"},
      {Kind::APPLY,
       {},
       {},
       "APPLY: Invalid number of children. Expected at least 1, got 0"},
      {Kind::EQUAL, {x, w}, {}, "EQUAL: Expected terms with same type."},
      // Every child is compared with the first, not only the second.
      {Kind::DISTINCT,
       {x, y, w},
       {},
       "DISTINCT: Expected terms with same type."},
      {Kind::ITE, {x, x, y}, {}, "ITE: Expected Boolean term at position 0"},
      {Kind::ITE,
       {b1, x, w},
       {},
       "ITE: Expected terms of the type at position 1 and 2."},
      {Kind::OR, {b1, x}, {}, "OR: Expected Boolean term at position 1"},
      {Kind::NOT, {x}, {}, "NOT: Expected Boolean term at position 0"},
      {Kind::BV_ADD,
       {b1, b2},
       {},
       "BV_ADD: Expected bit-vector term at position 0"},
      {Kind::BV_ULT,
       {x, w},
       {},
       "BV_ULT: Expected terms of the same bit-vector type."},
      {Kind::BV_CONCAT,
       {x, b1},
       {},
       "BV_CONCAT: Expected bit-vector term at position 1"},
      {Kind::BV_NOT,
       {f1},
       {},
       "BV_NOT: Expected bit-vector term at position 0"},
      {Kind::BV_EXTRACT,
       {x},
       {8, 0},
       "BV_EXTRACT: Upper index must be less than the bit-width"},
      {Kind::BV_EXTRACT,
       {x},
       {2, 3},
       "BV_EXTRACT: Upper index must be greater equal lower index"},
      {Kind::BV_REPEAT, {x}, {0}, "BV_REPEAT: Index must be greater than 0"},
      {Kind::FP_ABS,
       {x},
       {},
       "FP_ABS: Expected floating point term at position 0"},
      {Kind::FP_LT,
       {x, f1},
       {},
       "FP_LT: Expected floating-point term at position 0"},
      {Kind::FP_LT,
       {f1, h},
       {},
       "FP_LT: Expected terms of the same floating-point type."},
      {Kind::FP_ADD,
       {f1, f1, f2},
       {},
       "FP_ADD: Expected rounding mode term at position 0"},
      {Kind::FP_ADD,
       {r, r, f2},
       {},
       "FP_ADD: Expected floating-point term at position 1"},
      {Kind::FP_FMA,
       {r, f1, f2, h},
       {},
       "FP_FMA: Expected terms of the same floating-point type."},
      {Kind::FP_FP,
       {x, x, m},
       {},
       "FP_FP: Expected bit-vector term of size 1 at position 0"},
      {Kind::FP_FP,
       {s1, b1, m},
       {},
       "FP_FP: Expected bit-vector term at position 1"},
      {Kind::FP_FP,
       {s1, x, b1},
       {},
       "FP_FP: Expected bit-vector term at position 2"},
      {Kind::FP_TO_FP_FROM_BV,
       {w},
       {5, 11},
       "FP_TO_FP_FROM_BV: Floating-point format does not match size of "
       "bit-vector term at position 0"},
      {Kind::FP_TO_FP_FROM_UBV,
       {r, f1},
       {8, 24},
       "FP_TO_FP_FROM_UBV: Expected bit-vector term at position 1"},
      {Kind::FP_TO_SBV,
       {x, f1},
       {8},
       "FP_TO_SBV: Expected rounding mode term at position 0"},
      {Kind::SELECT, {x, x}, {}, "SELECT: Expected array term at position 0"},
      {Kind::SELECT,
       {a, w},
       {},
       "SELECT: Index term does not match array index type"},
      {Kind::STORE,
       {a, w, w},
       {},
       "STORE: Index term does not match index type of array"},
      {Kind::STORE,
       {a, x, x},
       {},
       "STORE: Element term does not match element type of array"},
      {Kind::FORALL, {x, b1}, {}, "FORALL: Expected variable at position 0"},
      {Kind::EXISTS,
       {vf, b1},
       {},
       "EXISTS: Function type not supported for variables"},
      {Kind::FORALL,
       {vb, x},
       {},
       "FORALL: Expected Boolean term at position 1"},
      {Kind::LAMBDA, {x, x}, {}, "LAMBDA: Expected variable at position 0"},
      {Kind::APPLY, {x, x}, {}, "APPLY: Expected function term at position 0"},
      {Kind::APPLY,
       {g, x},
       {},
       "APPLY: Number of arguments does not match function domain: 1 != 2"},
      {Kind::APPLY,
       {g, x, x},
       {},
       "APPLY: Term at position 2 does not match function domain type"},
  };
  for (const MessageCase& c : cases)
  {
    // check_type reports the error as a result, so a bad application can be tested without trying
    // to build it.
    auto [ok, msg] = d_nm.check_type(c.kind, c.children, c.indices);
    EXPECT_FALSE(ok) << c.message;
    // Compares the whole text, so rewording a message in the typing rules means changing it here
    // too.
    EXPECT_EQ(msg, c.message);
  }
}

}  // namespace
}  // namespace vorx::test
