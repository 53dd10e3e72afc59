// A small bit-vector problem through the public interface: check it, print
// a model value, push a contradiction, check again and print the unsat core.
#include <iostream>

#include "vorlanix/vorlanix.h"

using namespace vorlanix;

int
main()
{
  TermManager tm;
  Options options;
  options.set(Option::PRODUCE_MODELS, true);
  options.set(Option::PRODUCE_UNSAT_CORES, true);
  Vorlanix solver(tm, options);

  Sort bv8 = tm.mk_bv_sort(8);
  Term x = tm.mk_const(bv8, "x");
  Term y = tm.mk_const(bv8, "y");

  // x * y = 143, x < y, x and y not 1: a factoring of 143 in 8 bits.
  Term product = tm.mk_term(Kind::BV_MUL, {x, y});
  solver.assert_formula(
      tm.mk_term(Kind::EQUAL, {product, tm.mk_bv_value_uint64(bv8, 143)}));
  solver.assert_formula(tm.mk_term(Kind::BV_ULT, {x, y}));
  Term one = tm.mk_bv_one(bv8);
  solver.assert_formula(tm.mk_term(Kind::DISTINCT, {x, one}));
  solver.assert_formula(tm.mk_term(Kind::DISTINCT, {y, one}));

  Result result = solver.check_sat();
  std::cout << result << std::endl;
  if (result != Result::SAT) return 1;
  std::cout << "x = " << solver.get_value(x).value<std::string>(10)
            << ", y = " << solver.get_value(y).value<std::string>(10)
            << std::endl;

  // x is odd, since x * y is odd: asserting it even contradicts.
  solver.push(1);
  Term lsb = tm.mk_term(Kind::BV_EXTRACT, {x}, {0, 0});
  solver.assert_formula(
      tm.mk_term(Kind::EQUAL, {lsb, tm.mk_bv_zero(tm.mk_bv_sort(1))}));
  result = solver.check_sat();
  std::cout << result << std::endl;
  if (result != Result::UNSAT) return 1;
  std::cout << "unsat core:" << std::endl;
  for (const Term& term : solver.get_unsat_core())
  {
    std::cout << "  " << term << std::endl;
  }
  solver.pop(1);
  return 0;
}
