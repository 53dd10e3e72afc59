/*
 * Checks the replacement of terms by way of a map, for a single term and for a vector that is
 * changed in place. Expected results are built by hand and compared as handles, which works
 * because the manager returns the same term for the same request. Refusals are compared with their
 * full text. In debug builds a last test covers a handle that lives longer than its manager.
 */
#include "fixture.h"

namespace vorlanix::test {

namespace {

// substitute_term reports a null input term under its own signature. Problems with the entries of
// the map come under the signature of substitute_terms, even when substitute_term was called.
const std::string s_sig_terms =
    "void "
    "vorlanix::TermManager::substitute_terms(std::vector<vorlanix::Term>&, "
    "const std::unordered_map<vorlanix::Term, vorlanix::Term>&)";
const std::string s_sig_term =
    "vorlanix::Term vorlanix::TermManager::substitute_term(const "
    "vorlanix::Term&, const std::unordered_map<vorlanix::Term, "
    "vorlanix::Term>&)";

}  // namespace

// 1 + 1 stays a sum and is not folded to 2. A term without any key in it, or an empty map, gives
// back the term itself.
TEST_F(TermManagerTest, SubstituteRebuildsWithoutEvaluating)
{
  Term one = d_tm.mk_bv_one(d_bv8);
  Term xx = d_tm.mk_term(Kind::BV_ADD, {d_x, d_x});
  EXPECT_EQ(d_tm.substitute_term(xx, {{d_x, one}}),
            d_tm.mk_term(Kind::BV_ADD, {one, one}));
  Term yz = d_tm.mk_term(Kind::BV_ADD, {d_y, d_tm.mk_const(d_bv8)});
  EXPECT_EQ(d_tm.substitute_term(yz, {{d_x, one}}), yz);
  EXPECT_EQ(d_tm.substitute_term(xx, {}), xx);
}

TEST_F(TermManagerTest, SubstituteBinders)
{
  Term v = d_tm.mk_var(d_bv8, "v");
  Term u = d_tm.mk_var(d_bv8, "u");
  Term p = d_tm.mk_const(d_tm.mk_fun_sort({d_bv8}, d_bool), "p");
  Term pv = d_tm.mk_term(Kind::APPLY, {p, v});
  Term q = d_tm.mk_term(Kind::FORALL, {v, pv});
  // A bound variable replaced by a non-variable drops the binder.
  EXPECT_EQ(d_tm.substitute_term(q, {{v, d_x}}),
            d_tm.mk_term(Kind::APPLY, {p, d_x}));
  EXPECT_EQ(d_tm.substitute_term(q, {{v, u}}),
            d_tm.mk_term(Kind::FORALL, {u, d_tm.mk_term(Kind::APPLY, {p, u})}));
  Term l = d_tm.mk_term(Kind::LAMBDA, {v, d_tm.mk_term(Kind::BV_NOT, {v})});
  std::vector<Term> terms{l, q};
  // A lambda keeps its binder, unlike the quantifier above. Putting the constant x in place of v
  // therefore asks mk_term for a lambda without a variable, which it refuses.
  EXPECT_EQ(error_of([&] {
              d_tm.substitute_terms(terms, {{v, d_x}});
            }),
            framed("vorlanix::Term vorlanix::TermManager::mk_term("
                   "vorlanix::Kind, const std::vector<vorlanix::Term>&, const "
                   "std::vector<long unsigned int>&)",
                   "expected variable at index 0"));
  // The call works in place, so a failure must leave the vector with its old terms, not half
  // replaced.
  EXPECT_EQ(terms, (std::vector<Term>{l, q}));
}

TEST_F(TermManagerTest, SubstituteFunctionsArraysAndKeys)
{
  Term d = d_tm.mk_const(d_fun, "d");
  Term ap = d_tm.mk_term(Kind::APPLY, {d_fn, d_x, d_a});
  // The function of an application is replaced like any other child.
  EXPECT_EQ(d_tm.substitute_term(ap, {{d_fn, d}}),
            d_tm.mk_term(Kind::APPLY, {d, d_x, d_a}));
  Term ca = d_tm.mk_const_array(d_arr, d_x);
  EXPECT_EQ(d_tm.substitute_term(ca, {{d_x, d_y}}),
            d_tm.mk_const_array(d_arr, d_y));
  Term ext = d_tm.mk_term(Kind::BV_EXTRACT, {d_x}, {3, 0});
  // The indices of the extraction carry over to the rebuilt term.
  EXPECT_EQ(d_tm.substitute_term(ext, {{d_x, d_y}}),
            d_tm.mk_term(Kind::BV_EXTRACT, {d_y}, {3, 0}));
  // Keys match input terms only, never rebuilt ones.
  Term xy = d_tm.mk_term(Kind::BV_ADD, {d_x, d_y});
  Term xx = d_tm.mk_term(Kind::BV_ADD, {d_x, d_x});
  Term top = d_tm.mk_term(Kind::BV_MUL, {xy, xx});
  Term one = d_tm.mk_bv_one(d_bv8);
  // Both keys apply to xy: the whole term is a key, and so is the y inside it. The whole term
  // wins, giving 1 and not x + x.
  EXPECT_EQ(d_tm.substitute_term(top, {{xy, one}, {d_y, d_x}}),
            d_tm.mk_term(Kind::BV_MUL, {one, xx}));
  // xx is what xy would become under y -> x, yet it holds no key itself and so stays as it is.
  EXPECT_EQ(d_tm.substitute_term(xx, {{xy, one}, {d_y, d_x}}), xx);
  std::vector<Term> twice{xy, xy};
  d_tm.substitute_terms(twice, {{d_y, one}});
  EXPECT_EQ(twice[0], twice[1]);
  EXPECT_EQ(twice[0], d_tm.mk_term(Kind::BV_ADD, {d_x, one}));
}

// A walk that called itself once per level could run out of stack at 50000 nested terms.
TEST_F(TermManagerTest, SubstituteDeepTermIteratively)
{
  Term t = d_x;
  for (int i = 0; i < 50000; ++i) t = d_tm.mk_term(Kind::BV_NOT, {t});
  Term r = d_tm.substitute_term(t, {{d_x, d_y}});
  // Peels off as many levels as were built, so what remains must be the replaced leaf.
  for (int i = 0; i < 50000; ++i) r = r[0];
  EXPECT_EQ(r, d_y);
}

// The signature in each expected text shows which of the two methods has to notice the problem.
TEST_F(TermManagerTest, SubstitutionRefusals)
{
  // A null key cannot enter a map: hashing it raises first.
  Term n;
  std::vector<Term> with_null{d_x, n};
  const std::vector<ErrorCase> cases = {
      {"term null",
       [&] {
         d_tm.substitute_term(n, {{d_x, d_y}});
       },
       framed(s_sig_term, "expected non-null term")},
      {"term null empty map", [&] { d_tm.substitute_term(n, {}); },
       framed(s_sig_term, "expected non-null term")},
      {"value null",
       [&] {
         d_tm.substitute_term(d_x, {{d_x, n}});
       },
       framed(s_sig_terms, "expected non-null term")},
      {"foreign key",
       [&] {
         d_tm.substitute_term(d_x, {{d_other_x, d_y}});
       },
       framed(s_sig_terms, "mismatching term manager for term")},
      {"foreign value",
       [&] {
         d_tm.substitute_term(d_x, {{d_x, d_other_x}});
       },
       framed(s_sig_terms, "mismatching term manager for term")},
      {"sorts",
       [&] {
         d_tm.substitute_term(d_x, {{d_x, d_a}});
       },
       framed(s_sig_terms,
              "invalid term substitution, mismatching sorts: x -> a")},
      {"vector null",
       [&] {
         d_tm.substitute_terms(with_null, {{d_x, d_y}});
       },
       framed(s_sig_terms, "expected non-null term at index 1")},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.name;
  // With an empty map substitute_terms lets a null term through, whereas substitute_term refuses
  // one even then.
  std::vector<Term> untouched{n};
  d_tm.substitute_terms(untouched, {});
  EXPECT_TRUE(untouched[0].is_null());
}

#ifndef NDEBUG
// The sort still exists when its manager is deleted, which must end the process with this message.
// EXPECT_DEATH runs the block in a child process, so the test program itself goes on.
TEST(HandleLifetimeDeathTest, HandleOutlivingItsManagerIsCaught)
{
  EXPECT_DEATH(
      {
        auto* tm = new TermManager();
        Sort s = tm->mk_bool_sort();
        delete tm;
      },
      "outlives its TermManager");
}
#endif

}  // namespace vorlanix::test
