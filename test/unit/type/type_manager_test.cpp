/*
 * Checks how sorts are made, shared, numbered, printed and freed. The tests reach a sort through
 * Type handles: equal requests to the manager give the same record as long as some handle or
 * parent sort keeps it alive, except for uninterpreted sorts, which are new on each request. A
 * record goes when its last user does, and its id is not given out again, so several tests compare
 * ids to tell a kept record from a rebuilt one. Each test gets a manager of its own, which
 * outlives the handles the test body holds.
 */
#include "type/type_manager.h"

#include <gtest/gtest.h>

#include <variant>

namespace vorx::type {
namespace {

class TypeManagerTest : public ::testing::Test
{
 protected:
  TypeManager d_tm;
};

TEST_F(TypeManagerTest, StructuralSortsAreShared)
{
  Type bv8 = d_tm.mk_bv_type(8);
  EXPECT_EQ(bv8, d_tm.mk_bv_type(8));
  EXPECT_EQ(bv8.id(), d_tm.mk_bv_type(8).id());
  EXPECT_NE(bv8, d_tm.mk_bv_type(16));
  EXPECT_EQ(d_tm.mk_bool_type(), d_tm.mk_bool_type());
  EXPECT_EQ(d_tm.mk_rm_type(), d_tm.mk_rm_type());
  EXPECT_EQ(d_tm.mk_fp_type(8, 24), d_tm.mk_fp_type(8, 24));
  EXPECT_NE(d_tm.mk_fp_type(8, 24), d_tm.mk_fp_type(11, 53));
  EXPECT_NE(d_tm.mk_fp_type(8, 24), d_tm.mk_fp_type(24, 8));

  Type b = d_tm.mk_bool_type();
  Type arr = d_tm.mk_array_type(bv8, b);
  EXPECT_EQ(arr, d_tm.mk_array_type(d_tm.mk_bv_type(8), d_tm.mk_bool_type()));
  EXPECT_NE(arr, d_tm.mk_array_type(b, bv8));
  Type fun = d_tm.mk_fun_type({bv8, b});
  EXPECT_NE(arr, fun);  // same components, different kinds
  EXPECT_EQ(fun, d_tm.mk_fun_type({bv8, b}));
  EXPECT_NE(fun, d_tm.mk_fun_type({bv8, b, b}));
}

TEST_F(TypeManagerTest, UninterpretedSortsAreNeverShared)
{
  Type u1 = d_tm.mk_uninterpreted_type("U");
  Type u2 = d_tm.mk_uninterpreted_type("U");
  EXPECT_NE(u1, u2);
  EXPECT_NE(u1.id(), u2.id());
  EXPECT_EQ(*u1.uninterpreted_symbol(), "U");
  EXPECT_FALSE(d_tm.mk_uninterpreted_type().uninterpreted_symbol().has_value());
  // Arrays over distinct uninterpreted sorts are distinct as well.
  EXPECT_NE(d_tm.mk_array_type(u1, u1), d_tm.mk_array_type(u2, u2));
}

TEST_F(TypeManagerTest, Accessors)
{
  Type bv8 = d_tm.mk_bv_type(8);
  Type b = d_tm.mk_bool_type();
  Type fp = d_tm.mk_fp_type(8, 24);
  EXPECT_EQ(bv8.bv_size(), 8u);
  EXPECT_EQ(fp.fp_exp_size(), 8u);
  EXPECT_EQ(fp.fp_sig_size(), 24u);
  // 8 + 24 = 32: the significand size counts the hidden bit, which makes room for the sign bit in
  // the packed format.
  EXPECT_EQ(fp.fp_ieee_bv_size(), 32u);
  Type fun = d_tm.mk_fun_type({bv8, b, b});
  // Three types make arity 2, because the last one is the result sort.
  EXPECT_EQ(fun.fun_arity(), 2u);
  ASSERT_EQ(fun.fun_types().size(), 3u);
  EXPECT_EQ(fun.fun_types()[0], bv8);
  Type arr = d_tm.mk_array_type(bv8, fp);
  EXPECT_EQ(arr.array_index(), bv8);
  EXPECT_EQ(arr.array_element(), fp);
  // Asking a sort of another kind for its size throws the standard variant exception rather than
  // returning a number.
  EXPECT_THROW(b.bv_size(), std::bad_variant_access);
  EXPECT_THROW(bv8.fp_exp_size(), std::bad_variant_access);
  EXPECT_EQ(bv8.tm(), &d_tm);
}

TEST_F(TypeManagerTest, KindTests)
{
  struct Case
  {
    Type type;
    TypeData::Kind kind;
  };
  Type bv8 = d_tm.mk_bv_type(8);
  const Case cases[] = {
      {d_tm.mk_bool_type(), TypeData::Kind::BOOL},
      {bv8, TypeData::Kind::BV},
      {d_tm.mk_fp_type(5, 11), TypeData::Kind::FP},
      {d_tm.mk_rm_type(), TypeData::Kind::RM},
      {d_tm.mk_array_type(bv8, bv8), TypeData::Kind::ARRAY},
      {d_tm.mk_fun_type({bv8, bv8}), TypeData::Kind::FUN},
      {d_tm.mk_uninterpreted_type(), TypeData::Kind::UNINTERPRETED},
  };
  for (const Case& c : cases)
  {
    using K = TypeData::Kind;
    EXPECT_EQ(c.type.is_bool(), c.kind == K::BOOL);
    EXPECT_EQ(c.type.is_bv(), c.kind == K::BV);
    EXPECT_EQ(c.type.is_fp(), c.kind == K::FP);
    EXPECT_EQ(c.type.is_rm(), c.kind == K::RM);
    EXPECT_EQ(c.type.is_array(), c.kind == K::ARRAY);
    EXPECT_EQ(c.type.is_fun(), c.kind == K::FUN);
    EXPECT_EQ(c.type.is_uninterpreted(), c.kind == K::UNINTERPRETED);
    EXPECT_FALSE(c.type.is_null());
  }
  Type null;
  EXPECT_TRUE(null.is_null());
  EXPECT_FALSE(null.is_bool() || null.is_bv() || null.is_fp() || null.is_rm()
               || null.is_array() || null.is_fun() || null.is_uninterpreted());
  EXPECT_EQ(null.tm(), nullptr);
  EXPECT_EQ(null.id(), 0u);
}

TEST_F(TypeManagerTest, HashFollowsKindAndComponents)
{
  TypeDataHash hash;
  Type b = d_tm.mk_bool_type();
  Type rm = d_tm.mk_rm_type();
  EXPECT_EQ(hash(TypeKey{TypeData::Kind::BOOL}), 0u);
  EXPECT_EQ(hash(TypeKey{TypeData::Kind::RM}), 3u);
  Type bv8 = d_tm.mk_bv_type(8);
  // The kind number, 1 for BV, plus the size times the first multiplier.
  EXPECT_EQ(hash(TypeKey{TypeData::Kind::BV, 8}), 1u + 8u * 333444569u);
  const Type comps[] = {bv8, b, rm, b, bv8};
  uint64_t expected = 5;
  // Four multipliers are used in turn: the fifth component gets the first one again, which is why
  // the test needs five components.
  const uint64_t p[] = {333444569u, 76891121u, 456790003u, 111130391u,
                        333444569u};
  for (size_t i = 0; i < 5; ++i) expected += p[i] * comps[i].id();
  EXPECT_EQ(hash(TypeKey{TypeData::Kind::FUN, 0, 0, comps}), expected);
}

TEST_F(TypeManagerTest, CollectionFreesComponentsAndNeverReusesIds)
{
  uint64_t max_id = 0;
  {
    // The component handles are temporaries, so after this statement only the array keeps them
    // alive. They are made before the array, so its id is the largest of the three.
    Type arr = d_tm.mk_array_type(d_tm.mk_bv_type(32), d_tm.mk_bv_type(8));
    max_id = arr.id();
  }
  // All three records are gone: making them again gives fresh ids.
  Type bv32 = d_tm.mk_bv_type(32);
  EXPECT_GT(bv32.id(), max_id);
  Type bv8 = d_tm.mk_bv_type(8);
  EXPECT_GT(bv8.id(), bv32.id());
}

TEST_F(TypeManagerTest, SharedComponentSurvivesParent)
{
  Type bv8 = d_tm.mk_bv_type(8);
  uint64_t id8 = bv8.id();
  {
    // Uses bv8 as both index and element; freeing the array must give back both uses without
    // freeing the record that bv8 still holds.
    Type arr = d_tm.mk_array_type(bv8, bv8);
  }
  EXPECT_EQ(d_tm.mk_bv_type(8).id(), id8);
}

TEST_F(TypeManagerTest, HandleSemantics)
{
  Type a = d_tm.mk_bv_type(4);
  Type b = a;
  b = b;  // self-assignment keeps the record alive
  EXPECT_EQ(a, b);
  Type c = std::move(b);
  EXPECT_TRUE(b.is_null());
  EXPECT_EQ(c, a);
  c = std::move(c);
  EXPECT_EQ(c, a);
  c = d_tm.mk_bool_type();
  EXPECT_NE(c, a);
  EXPECT_EQ(std::hash<Type>()(a), a.id());
}

TEST_F(TypeManagerTest, DeepSortChainIsCollectedIteratively)
{
  Type t = d_tm.mk_bool_type();
  // Each sort is kept alive only by the next one, so dropping t frees 200000 nested records in one
  // go; a recursive release could run out of stack.
  for (int i = 0; i < 200000; ++i) t = d_tm.mk_array_type(t, t);
  uint64_t last = t.id();
  t = Type();
  // The Bool at the bottom was freed too, so it is built anew with a higher id.
  EXPECT_GT(d_tm.mk_bool_type().id(), last);
}

}  // namespace
}  // namespace vorx::type

namespace vorx::type {
namespace {

TEST_F(TypeManagerTest, Text)
{
  Type bv8 = d_tm.mk_bv_type(8);
  Type b = d_tm.mk_bool_type();
  EXPECT_EQ(b.str(), "Bool");
  EXPECT_EQ(bv8.str(), "(_ BitVec 8)");
  EXPECT_EQ(d_tm.mk_fp_type(8, 24).str(), "(_ FloatingPoint 8 24)");
  EXPECT_EQ(d_tm.mk_rm_type().str(), "RoundingMode");
  EXPECT_EQ(d_tm.mk_array_type(bv8, d_tm.mk_array_type(b, b)).str(),
            "(Array (_ BitVec 8) (Array Bool Bool))");
  EXPECT_EQ(d_tm.mk_fun_type({bv8, b, b}).str(), "(_ BitVec 8) Bool -> Bool");
  EXPECT_EQ(d_tm.mk_uninterpreted_type("U").str(), "U");
  Type anon = d_tm.mk_uninterpreted_type();
  // An unnamed sort prints its id, which keeps two unnamed sorts apart in text.
  EXPECT_EQ(anon.str(), "@vorx.sort" + std::to_string(anon.id()));
}

}  // namespace
}  // namespace vorx::type
