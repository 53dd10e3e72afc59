/*
 * Checks how mk_term builds operator terms: the kind, children, indices and sort of the result,
 * the nesting of requests with extra arguments, the refusals, and widths right at the limit.
 * Accepted requests are compared with expected parts or with a term built step by step. Those
 * comparisons need the manager to return the same term for the same request. Refused requests are
 * closures in a table, run one by one, and their error text is compared in full.
 */
#include "fixture.h"

namespace vorlanix::test {

namespace {

// The index type appears as long unsigned int, the spelling GCC uses for uint64_t on 64-bit Linux.
const std::string s_sig =
    "vorlanix::Term vorlanix::TermManager::mk_term(vorlanix::Kind, const "
    "std::vector<vorlanix::Term>&, const std::vector<long unsigned int>&)";

// Puts the signature of mk_term before the message. The "bad kind" row does without it, because
// its expected text has no signature.
std::string
refused(const std::string& message)
{
  return framed(s_sig, message);
}

}  // namespace

// One well-formed request per operator kind: the node has the kind, the
// children and indices asked for, and the sort SMT-LIB gives it.
TEST_F(TermManagerTest, EveryOperatorKind)
{
  Sort bv32 = d_tm.mk_bv_sort(32);
  // The significand size counts the hidden bit, so the 16 bits are 1 sign bit, 5 exponent bits and
  // 10 stored significand bits.
  Sort fp16 = d_tm.mk_fp_sort(5, 11);
  Term w = d_tm.mk_const(bv32, "w");
  // Binder kinds want a variable as their first argument; the constants of the fixture would be
  // refused there.
  Term v = d_tm.mk_var(d_bv8, "v");
  Term body = d_tm.mk_term(Kind::EQUAL, {v, d_x});
  // The arguments and indices of a row are also the expected children and indices of the result. A
  // row must therefore use a request that mk_term does not split into nested terms, so a
  // conjunction of three arguments has no place here.
  struct Case
  {
    Kind kind;
    std::vector<Term> args;
    // Expected back unchanged, even where the amount exceeds the width: the rotations by 11 and by
    // UINT64_MAX on 8-bit terms are accepted and not reduced.
    std::vector<uint64_t> indices;
    // Comparisons and overflow tests give Bool, while BV_COMP and the reduction operators give a
    // bit-vector of size 1.
    Sort sort;
  };
  // Some sorts are worked out from the arguments. Joining 8 and 4 bits gives 12, and so does
  // repeating 4 bits three times. Extracting {7, 7} gives 7 - 7 + 1 = 1 bit. Extending 4 bits by 4
  // gives 8, and extending by 0 keeps 4. FP_FP takes 1 + 8 + 23 bits and gives the format (8, 24),
  // because the hidden bit is counted in the format but not passed in.
  const std::vector<Case> cases = {
      {Kind::AND, {d_a, d_b}, {}, d_bool},
      {Kind::DISTINCT, {d_x, d_y}, {}, d_bool},
      {Kind::EQUAL, {d_x, d_y}, {}, d_bool},
      {Kind::IMPLIES, {d_a, d_b}, {}, d_bool},
      {Kind::NOT, {d_a}, {}, d_bool},
      {Kind::OR, {d_a, d_b}, {}, d_bool},
      {Kind::XOR, {d_a, d_b}, {}, d_bool},
      {Kind::ITE, {d_a, d_x, d_y}, {}, d_bv8},
      {Kind::EXISTS, {v, body}, {}, d_bool},
      {Kind::FORALL, {v, body}, {}, d_bool},
      {Kind::APPLY, {d_fn, d_x, d_a}, {}, d_bv4},
      {Kind::LAMBDA,
       {v, d_tm.mk_term(Kind::BV_ADD, {v, d_x})},
       {},
       d_tm.mk_fun_sort({d_bv8}, d_bv8)},
      {Kind::SELECT, {d_m, d_x}, {}, d_bv8},
      {Kind::STORE, {d_m, d_x, d_y}, {}, d_arr},
      {Kind::BV_ADD, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_AND, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_ASHR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_COMP, {d_x, d_y}, {}, d_bv1},
      {Kind::BV_CONCAT, {d_x, d_z}, {}, d_tm.mk_bv_sort(12)},
      {Kind::BV_DEC, {d_x}, {}, d_bv8},
      {Kind::BV_INC, {d_x}, {}, d_bv8},
      {Kind::BV_MUL, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_NAND, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_NEG, {d_x}, {}, d_bv8},
      {Kind::BV_NEGO, {d_x}, {}, d_bool},
      {Kind::BV_NOR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_NOT, {d_x}, {}, d_bv8},
      {Kind::BV_OR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_REDAND, {d_x}, {}, d_bv1},
      {Kind::BV_REDOR, {d_x}, {}, d_bv1},
      {Kind::BV_REDXOR, {d_x}, {}, d_bv1},
      {Kind::BV_ROL, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_ROR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SADDO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SDIVO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SDIV, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SGE, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SGT, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SHL, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SHR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SLE, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SLT, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SMOD, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SMULO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SREM, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_SSUBO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_SUB, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_UADDO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_UDIV, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_UGE, {d_x, d_y}, {}, d_bool},
      {Kind::BV_UGT, {d_x, d_y}, {}, d_bool},
      {Kind::BV_ULE, {d_x, d_y}, {}, d_bool},
      {Kind::BV_ULT, {d_x, d_y}, {}, d_bool},
      {Kind::BV_UMULO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_UREM, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_USUBO, {d_x, d_y}, {}, d_bool},
      {Kind::BV_XNOR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_XOR, {d_x, d_y}, {}, d_bv8},
      {Kind::BV_EXTRACT, {d_x}, {7, 7}, d_bv1},
      {Kind::BV_REPEAT, {d_z}, {3}, d_tm.mk_bv_sort(12)},
      {Kind::BV_ROLI, {d_x}, {11}, d_bv8},
      {Kind::BV_RORI, {d_x}, {UINT64_MAX}, d_bv8},
      {Kind::BV_SIGN_EXTEND, {d_z}, {4}, d_bv8},
      {Kind::BV_ZERO_EXTEND, {d_z}, {0}, d_bv4},
      {Kind::FP_ABS, {d_f}, {}, d_fp32},
      {Kind::FP_ADD, {d_r, d_f, d_g}, {}, d_fp32},
      {Kind::FP_DIV, {d_r, d_f, d_g}, {}, d_fp32},
      {Kind::FP_EQUAL, {d_f, d_g}, {}, d_bool},
      {Kind::FP_FMA, {d_r, d_f, d_g, d_f}, {}, d_fp32},
      {Kind::FP_FP,
       {d_tm.mk_const(d_bv1), d_x, d_tm.mk_const(d_tm.mk_bv_sort(23))},
       {},
       d_fp32},
      {Kind::FP_GEQ, {d_f, d_g}, {}, d_bool},
      {Kind::FP_GT, {d_f, d_g}, {}, d_bool},
      {Kind::FP_IS_INF, {d_f}, {}, d_bool},
      {Kind::FP_IS_NAN, {d_f}, {}, d_bool},
      {Kind::FP_IS_NEG, {d_f}, {}, d_bool},
      {Kind::FP_IS_NORMAL, {d_f}, {}, d_bool},
      {Kind::FP_IS_POS, {d_f}, {}, d_bool},
      {Kind::FP_IS_SUBNORMAL, {d_f}, {}, d_bool},
      {Kind::FP_IS_ZERO, {d_f}, {}, d_bool},
      {Kind::FP_LEQ, {d_f, d_g}, {}, d_bool},
      {Kind::FP_LT, {d_f, d_g}, {}, d_bool},
      {Kind::FP_MAX, {d_f, d_g}, {}, d_fp32},
      {Kind::FP_MIN, {d_f, d_g}, {}, d_fp32},
      {Kind::FP_MUL, {d_r, d_f, d_g}, {}, d_fp32},
      {Kind::FP_NEG, {d_f}, {}, d_fp32},
      {Kind::FP_REM, {d_f, d_g}, {}, d_fp32},
      {Kind::FP_RTI, {d_r, d_f}, {}, d_fp32},
      {Kind::FP_SQRT, {d_r, d_f}, {}, d_fp32},
      {Kind::FP_SUB, {d_r, d_f, d_g}, {}, d_fp32},
      {Kind::FP_TO_FP_FROM_BV, {w}, {8, 24}, d_fp32},
      {Kind::FP_TO_FP_FROM_FP, {d_r, d_f}, {5, 11}, fp16},
      {Kind::FP_TO_FP_FROM_SBV, {d_r, d_x}, {5, 11}, fp16},
      {Kind::FP_TO_FP_FROM_UBV, {d_r, d_x}, {5, 11}, fp16},
      {Kind::FP_TO_SBV, {d_r, d_f}, {8}, d_bv8},
      {Kind::FP_TO_UBV, {d_r, d_f}, {4}, d_bv4},
  };
  size_t kinds = 0;
  for (const auto& c : cases)
  {
    // Printed with a failure, because all rows go through the same checks.
    std::string name = std::to_string(c.kind);
    Term t = d_tm.mk_term(c.kind, c.args, c.indices);
    EXPECT_EQ(t.kind(), c.kind) << name;
    EXPECT_EQ(t.children(), c.args) << name;
    EXPECT_EQ(t.indices(), c.indices) << name;
    EXPECT_EQ(t.sort(), c.sort) << name;
    // Repeating the request must give back the same term, for binders as well.
    EXPECT_EQ(d_tm.mk_term(c.kind, c.args, c.indices), t) << name;
    // Counts rows, not distinct kinds, so a new operator kind needs both a row above and a higher
    // total below.
    ++kinds;
  }
  // Every kind but IFF and the four leaf kinds.
  EXPECT_EQ(kinds, 95u);
}

// Requests with more arguments than a kind takes are turned into nested terms, and the scheme
// depends on the kind: nesting to the left, nesting to the right, a conjunction of neighbouring
// pairs, or a conjunction of all pairs. Terms are compared by structure, so a logically equal
// result with another nesting would fail.
TEST_F(TermManagerTest, NaryFolding)
{
  Term c = d_tm.mk_const(d_bool, "c");
  Term z = d_tm.mk_const(d_bv8, "zz");
  auto mk = [&](Kind k, std::vector<Term> args) {
    return d_tm.mk_term(k, args);
  };

  EXPECT_EQ(mk(Kind::AND, {d_a, d_b, c}),
            mk(Kind::AND, {mk(Kind::AND, {d_a, d_b}), c}));
  // Nests to the right, a => (b => c), as SMT-LIB defines it; nested to the left it would mean
  // something else.
  EXPECT_EQ(mk(Kind::IMPLIES, {d_a, d_b, c}),
            mk(Kind::IMPLIES, {d_a, mk(Kind::IMPLIES, {d_b, c})}));
  // Neighbouring pairs are enough because equality is transitive, so no term is built for x and z.
  EXPECT_EQ(
      mk(Kind::EQUAL, {d_x, d_y, z}),
      mk(Kind::AND, {mk(Kind::EQUAL, {d_x, d_y}), mk(Kind::EQUAL, {d_y, z})}));
  // Being distinct is not transitive, so all three pairs are needed. They come in the order (x,
  // y), (x, z), (y, z), and their conjunction nests to the left.
  EXPECT_EQ(mk(Kind::DISTINCT, {d_x, d_y, z}),
            mk(Kind::AND, {mk(Kind::AND, {mk(Kind::DISTINCT, {d_x, d_y}),
                                          mk(Kind::DISTINCT, {d_x, z})}),
                           mk(Kind::DISTINCT, {d_y, z})}));
  EXPECT_EQ(mk(Kind::BV_CONCAT, {d_x, d_z, d_y}),
            mk(Kind::BV_CONCAT, {mk(Kind::BV_CONCAT, {d_x, d_z}), d_y}));
  // 8 + 4 + 8 = 20 bits.
  EXPECT_EQ(mk(Kind::BV_CONCAT, {d_x, d_z, d_y}).sort().bv_size(), 20u);
  // f < g and g < f cannot both hold, yet the term is built as asked: construction does not
  // simplify.
  EXPECT_EQ(mk(Kind::FP_LT, {d_f, d_g, d_f}),
            mk(Kind::AND,
               {mk(Kind::FP_LT, {d_f, d_g}), mk(Kind::FP_LT, {d_g, d_f})}));
  // IFF is accepted in a request, but the term that comes back has the kind EQUAL. That is why the
  // table of operator kinds has no row for it.
  Term iff = mk(Kind::IFF, {d_a, d_b});
  EXPECT_EQ(iff, mk(Kind::EQUAL, {d_a, d_b}));
  EXPECT_EQ(iff.kind(), Kind::EQUAL);

  Term x = d_tm.mk_var(d_bv8, "x");
  Term y = d_tm.mk_var(d_bv8, "y");
  Term xy = mk(Kind::EQUAL, {x, y});
  // Each binder holds one variable, with the first one outermost.
  EXPECT_EQ(mk(Kind::FORALL, {x, y, xy}),
            mk(Kind::FORALL, {x, mk(Kind::FORALL, {y, xy})}));
}

// Where a request breaks several rules, the expected text also fixes which check comes first, so
// reordering the checks in mk_term changes results here. An ITE with a bad condition and unequal
// branches reports the branches. A conversion between formats with both a null argument and a bad
// index reports the index. A null body is "not Boolean" to a quantifier but "null" to a lambda.
TEST_F(TermManagerTest, ConstructionRefusals)
{
  Term n;
  // Passed twice, it breaks the rule that the variables of one binder must differ.
  Term v = d_tm.mk_var(d_bv8, "v");
  // Its arity is 2, so APPLY needs 3 arguments, the function included. One argument too few is
  // therefore reported as 3 expected and 2 given, while one too many is reported against the
  // arity, as 2 expected and 3 given.
  Term fn2 = d_fn;  // (bv8, Bool) -> bv4
  Sort bv2 = d_tm.mk_bv_sort(2);
  // Chosen for the repeat rows. 2 * 2^63 is 2^64, which wraps to 0 in 64 bits, so the size check
  // must not rely on the plain product. 2 * 1073741824 = 2147483648 is just one above the limit.
  Term t2 = d_tm.mk_const(bv2);
  // 8 + 23 = 31 does not match the 32 bits. UINT64_MAX + 33 wraps to exactly 32 in 64 bits and
  // must still be refused. {1, 31} and {31, 1} do add up to 32, so only the rule that each index
  // must be above 1 can refuse them.
  Term w32 = d_tm.mk_const(d_tm.mk_bv_sort(32));
  // Fits as the sign of FP_FP, but is too narrow for the exponent, which needs more than 1 bit.
  Term s1 = d_tm.mk_const(d_bv1);
  // Already at the limit. Joining 8 more bits to it goes past the limit, and so does using it as
  // the significand next to an exponent.
  Term widest = d_tm.mk_const(d_tm.mk_bv_sort(2147483647));
  auto mk = [&](Kind k, std::vector<Term> args,
                std::vector<uint64_t> idx = {}) {
    // Returns a closure and does not build the term yet, so the exception is raised inside
    // error_of and not while the table is being filled. The arguments are captured by copy because
    // the parameters of mk are gone by the time the closure runs.
    return [=, this] { d_tm.mk_term(k, args, idx); };
  };
  // The texts are matched exactly, down to the blanks. Kinds that take more arguments say
  // "expected (at least)", while an exact count has two blanks after "expected". Limits on a
  // format's significand depend on its exponent: 2147483647 - 4 = 2147483643 for an exponent of 4.
  // Extending 8 bits by UINT64_MAX would wrap to 7 in 64 bits, and extending them by 2147483640
  // gives 2147483648, one too many; both must be refused.
  const std::vector<ErrorCase> cases = {
      {"at least", mk(Kind::AND, {d_a}),
       refused("invalid number of arguments for kind 'AND', expected (at "
               "least) '2' but got '1'")},
      {"iff count", mk(Kind::IFF, {d_a}),
       refused("invalid number of arguments for kind 'IFF', expected (at "
               "least) '2' but got '1'")},
      {"exactly", mk(Kind::NOT, {d_a, d_b}),
       refused("invalid number of arguments for kind 'NOT', expected  '1' but "
               "got '2'")},
      {"bv_comp three", mk(Kind::BV_COMP, {d_x, d_y, d_x}),
       refused("invalid number of arguments for kind 'BV_COMP', expected  '2' "
               "but got '3'")},
      {"indices", mk(Kind::BV_ADD, {d_x, d_y}, {1}),
       refused("invalid number of indices for kind 'BV_ADD', expected  '0' but "
               "got '1'")},
      {"extract indices", mk(Kind::BV_EXTRACT, {d_x}, {1}),
       refused("invalid number of indices for kind 'BV_EXTRACT', expected  "
               "'2' but got '1'")},
      {"null", mk(Kind::BV_ADD, {n, d_x}),
       refused("expected non-null object at index 0")},
      {"foreign", mk(Kind::BV_ADD, {d_x, d_other_x}),
       refused("mismatching term manager for term at index 1")},
      {"foreign equal", mk(Kind::EQUAL, {d_x, d_other_x}),
       refused("mismatching term manager for term at index 1")},
      {"foreign ite", mk(Kind::ITE, {d_other_a, d_x, d_y}),
       refused("mismatching term manager for term at index 0")},
      {"unexpected sort", mk(Kind::BV_ADD, {d_a, d_x}),
       refused("term with unexpected sort at index 0")},
      {"mismatching sort", mk(Kind::BV_ADD, {d_x, d_z}),
       refused("terms with mismatching sort at indices 0 and 1")},
      {"equal widths", mk(Kind::EQUAL, {d_x, d_z}),
       refused("terms with mismatching sort at indices 0 and 1")},
      {"forall body", mk(Kind::FORALL, {v, d_x}),
       refused("expected Boolean term at index 1")},
      {"forall null body", mk(Kind::FORALL, {v, n}),
       refused("expected Boolean term at index 1")},
      {"forall constant", mk(Kind::FORALL, {d_x, d_a}),
       refused("expected variable at index 0")},
      {"forall distinct", mk(Kind::FORALL, {v, v, d_a}),
       refused("expected set of distinct variables")},
      {"lambda constant", mk(Kind::LAMBDA, {d_x, d_a}),
       refused("expected variable at index 0")},
      {"lambda distinct", mk(Kind::LAMBDA, {v, v, d_x}),
       refused("expected set of distinct variables")},
      {"lambda null body", mk(Kind::LAMBDA, {v, n}),
       refused("expected non-null object at index 1")},
      {"lambda foreign body", mk(Kind::LAMBDA, {v, d_other_x}),
       refused("mismatching term manager for term at index 1")},
      {"rm", mk(Kind::FP_ADD, {d_f, d_f, d_g}),
       refused("expected rounding-mode term at index 0")},
      {"rm sqrt", mk(Kind::FP_SQRT, {d_x, d_f}),
       refused("expected rounding-mode term at index 0")},
      {"select array", mk(Kind::SELECT, {d_x, d_x}),
       refused("expected array term")},
      {"select index", mk(Kind::SELECT, {d_m, d_z}),
       refused("sort of index term does not match index sort of array")},
      {"ite branches first", mk(Kind::ITE, {d_x, d_x, d_z}),
       refused("terms with mismatching sort at indices 1 and 2")},
      {"ite condition", mk(Kind::ITE, {d_x, d_x, d_y}),
       refused("expected Boolean term at index 0")},
      {"store array", mk(Kind::STORE, {d_x, d_x, d_x}),
       refused("expected array term at index 0")},
      {"store index", mk(Kind::STORE, {d_m, d_z, d_x}),
       refused("sort of index term does not match index sort of array")},
      {"store element", mk(Kind::STORE, {d_m, d_x, d_z}),
       refused("sort of element term does not match element sort of array")},
      {"fp_fp sign", mk(Kind::FP_FP, {t2, d_x, d_x}),
       refused("expected bit-vector term of size 1 at index 0")},
      {"fp_fp exponent", mk(Kind::FP_FP, {s1, s1, d_x}),
       refused("expected bit-vector term of size > 1 at index 1")},
      {"extract upper", mk(Kind::BV_EXTRACT, {d_x}, {8, 0}),
       refused("upper index must be less than the bit-vector size of given "
               "term")},
      {"extract order", mk(Kind::BV_EXTRACT, {d_x}, {3, 5}),
       refused("upper index must be greater or equal to lower index")},
      {"to_fp size", mk(Kind::FP_TO_FP_FROM_BV, {w32}, {8, 23}),
       refused("size of bit-vector does not match given floating-point "
               "format")},
      {"to_fp huge", mk(Kind::FP_TO_FP_FROM_BV, {w32}, {UINT64_MAX, 33}),
       refused("size of bit-vector does not match given floating-point "
               "format")},
      {"to_fp index 0", mk(Kind::FP_TO_FP_FROM_BV, {w32}, {1, 31}),
       refused("argument 'indices[0]' must be > 1")},
      {"to_fp index 1", mk(Kind::FP_TO_FP_FROM_BV, {w32}, {31, 1}),
       refused("argument 'indices[1]' must be > 1")},
      {"to_fp_fp indices first", mk(Kind::FP_TO_FP_FROM_FP, {n, d_f}, {1, 24}),
       refused("argument 'indices[0]' must be > 1")},
      {"to_fp_fp exponent past the widest",
       mk(Kind::FP_TO_FP_FROM_FP, {n, d_f}, {2147483646, 2}),
       refused("argument 'indices[0]' must be <= 2147483645")},
      {"to_fp_fp format past the widest",
       mk(Kind::FP_TO_FP_FROM_FP, {n, d_f}, {8, 2147483640}),
       refused("argument 'indices[1]' must be <= 2147483639")},
      {"to_fp_ubv format of 2^32 + 2 bits",
       mk(Kind::FP_TO_FP_FROM_UBV, {n, d_x}, {4, (uint64_t{1} << 32) + 2}),
       refused("argument 'indices[1]' must be <= 2147483643")},
      {"fp_fp format past the widest", mk(Kind::FP_FP, {s1, t2, widest}),
       refused("floating-point format exceeds maximum bit-vector size of "
               "2147483647")},
      {"to_fp_sbv sort", mk(Kind::FP_TO_FP_FROM_SBV, {d_r, d_f}, {8, 24}),
       refused("term with unexpected sort at index 1")},
      {"repeat overflow", mk(Kind::BV_REPEAT, {t2}, {uint64_t{1} << 63}),
       refused("resulting bit-vector size exceeds maximum bit-vector size of "
               "2147483647")},
      {"repeat past the widest", mk(Kind::BV_REPEAT, {t2}, {1073741824}),
       refused("resulting bit-vector size exceeds maximum bit-vector size of "
               "2147483647")},
      {"concat past the widest", mk(Kind::BV_CONCAT, {widest, d_x}),
       refused("resulting bit-vector size exceeds maximum bit-vector size of "
               "2147483647")},
      {"to_ubv past the widest", mk(Kind::FP_TO_UBV, {d_r, d_f}, {2147483648}),
       refused("argument 'indices[0]' must be <= 2147483647")},
      {"repeat zero", mk(Kind::BV_REPEAT, {d_x}, {0}),
       refused("argument 'indices[0]' must be > 0")},
      {"to_sbv zero", mk(Kind::FP_TO_SBV, {d_r, d_f}, {0}),
       refused("argument 'indices[0]' must be > 0")},
      {"to_ubv zero", mk(Kind::FP_TO_UBV, {d_r, d_f}, {0}),
       refused("argument 'indices[0]' must be > 0")},
      {"extend overflow", mk(Kind::BV_ZERO_EXTEND, {d_x}, {UINT64_MAX}),
       refused("extending term of bit-vector size 8 with 18446744073709551615 "
               "bits exceeds maximum bit-vector size of 2147483647")},
      {"extend past the widest", mk(Kind::BV_SIGN_EXTEND, {d_x}, {2147483640}),
       refused("extending term of bit-vector size 8 with 2147483640 "
               "bits exceeds maximum bit-vector size of 2147483647")},
      {"value kind", mk(Kind::VALUE, {d_x}),
       refused("unexpected operator kind 'VALUE'")},
      {"constant kind", mk(Kind::CONSTANT, {}),
       refused("unexpected operator kind 'CONSTANT'")},
      {"variable kind", mk(Kind::VARIABLE, {d_x, d_y}),
       refused("unexpected operator kind 'VARIABLE'")},
      {"const array kind", mk(Kind::CONST_ARRAY, {d_x}),
       refused("unexpected operator kind 'CONST_ARRAY'")},
      {"bad kind", mk(static_cast<Kind>(100), {d_x}), "invalid term kind"},
      {"apply one", mk(Kind::APPLY, {fn2}),
       refused("expected at least two arguments")},
      {"apply null", mk(Kind::APPLY, {n, d_x}),
       refused("expected non-null object at index 0")},
      {"apply not function", mk(Kind::APPLY, {d_x, d_x}),
       refused("expected function term at index 0")},
      {"apply few", mk(Kind::APPLY, {fn2, d_x}),
       refused("invalid number of arguments for kind 'APPLY', expected (at "
               "least) '3' but got '2'")},
      {"apply indices", mk(Kind::APPLY, {fn2, d_x, d_a}, {1}),
       refused("invalid number of indices for kind 'APPLY', expected  '0' but "
               "got '1'")},
      {"apply many", mk(Kind::APPLY, {fn2, d_x, d_a, d_a}),
       refused("number of function arguments does not match function arity, "
               "expected '2' but got '3'")},
      {"apply function arg", mk(Kind::APPLY, {fn2, fn2, d_a}),
       refused("expected non-function term at index 1")},
      {"apply domain", mk(Kind::APPLY, {fn2, d_z, d_a}),
       refused("sort of argument at index 1 does not match sort in function "
               "domain")},
      {"apply foreign", mk(Kind::APPLY, {fn2, d_other_x, d_a}),
       refused("mismatching term manager for term at index 1")},
  };
  // Each closure runs here for the first time; a mismatch is reported under the row's name and the
  // loop goes on.
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
}

// The accepted side of the limits refused above: a check that is too strict by one would pass the
// refusal table and fail here.
TEST_F(TermManagerTest, WidthLimitsPassAtTheBoundary)
{
  Sort bv2 = d_tm.mk_bv_sort(2);
  Term t2 = d_tm.mk_const(bv2);
  // 2 * 1073741823 = 2147483646. Repeating 2 bits gives an even width, so this is as close to the
  // odd limit as it can get, and one more repetition is refused above.
  Term r = d_tm.mk_term(Kind::BV_REPEAT, {t2}, {1073741823});
  EXPECT_EQ(r.sort().bv_size(), 2147483646u);
  // 8 + 2147483639 = 2147483647, exactly the limit; one bit more is the refused "extend past the
  // widest" row.
  Term e = d_tm.mk_term(Kind::BV_ZERO_EXTEND, {d_x}, {2147483639});
  EXPECT_EQ(e.sort().bv_size(), 2147483647u);
  Term widest = d_tm.mk_const(d_tm.mk_bv_sort(2147483647));
  // 2 + 2147483645 = 2147483647, so a concatenation may reach the limit as well.
  Term c = d_tm.mk_term(Kind::BV_CONCAT,
                        {t2, d_tm.mk_const(d_tm.mk_bv_sort(2147483645))});
  EXPECT_EQ(c.sort().bv_size(), 2147483647u);
  EXPECT_EQ(widest.sort().bv_size(), 2147483647u);
}

}  // namespace vorlanix::test
