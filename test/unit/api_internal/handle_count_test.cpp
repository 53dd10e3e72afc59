/*
 * Checks the counter of live handles that a term manager shares with the terms and sorts it
 * creates.
 */
#include <gtest/gtest.h>

#include "api/cpp/handles.h"
#include "vorlanix/exception.h"
#include "vorlanix/term_manager.h"

namespace vorlanix::test {

TEST(HandleCount, FollowsHeldNodesAndTypes)
{
  TermManager tm;
  detail::HandleCount* count = detail::Handles::count(tm);
  EXPECT_EQ(count->live, 0u);
  {
    Sort bv = tm.mk_bv_sort(8);
    Term x = tm.mk_const(bv, "x");
    Term copy = x;  // shares the held node
    // Sort and term make two; the C++ copy adds nothing.
    EXPECT_EQ(count->live, 2u);
    Term add = tm.mk_term(Kind::BV_ADD, {x, copy});
    std::vector<Term> kids = add.children();
    Sort s = add.sort();
    // The six are bv, x, add, s and the two elements of kids.
    EXPECT_EQ(count->live, 6u);
    EXPECT_EQ(detail::Handles::count(add), count);
    EXPECT_EQ(detail::Handles::count(s), count);
  }
  EXPECT_EQ(count->live, 0u);
}

TEST(HandleCount, RefusedMakersLeaveNoHandle)
{
  TermManager tm;
  detail::HandleCount* count = detail::Handles::count(tm);
  Sort bv = tm.mk_bv_sort(8);
  EXPECT_THROW(tm.mk_term(Kind::BV_ADD, {tm.mk_const(bv)}), Exception);
  // Unwinding drops the temporary operand too, so just bv remains counted.
  EXPECT_EQ(count->live, 1u);
}

}  // namespace vorlanix::test
