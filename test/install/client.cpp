// Uses the installed headers and library the way a client does.
#include <vorlanix/vorlanix.h>

#include <iostream>

int main()
{
  vorlanix::TermManager tm;
  vorlanix::Sort bv8 = tm.mk_bv_sort(8);
  vorlanix::Term x   = tm.mk_const(bv8, "x");
  vorlanix::Term sum = tm.mk_term(vorlanix::Kind::BV_ADD, {x, tm.mk_bv_one(bv8)});
  std::cout << sum << std::endl;
  return sum.sort() == bv8 ? 0 : 1;
}
