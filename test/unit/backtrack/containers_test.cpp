// Backtrackable containers against push and pop of their manager.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "backtrack/backtrack_manager.h"
#include "backtrack/object.h"
#include "backtrack/unordered_map.h"
#include "backtrack/unordered_set.h"
#include "backtrack/vector.h"

namespace vorx::backtrack {
namespace {

// Copies a container into a standard one for comparison. This general form keeps the iteration
// order, which matters for vectors.
template <class C>
std::vector<typename C::value_type>
elements(const C& c)
{
  return {c.begin(), c.end()};
}

// Partial ordering prefers this overload for sets. The ordered std::set makes the comparison
// independent of hash order.
template <class T, class H, class E>
std::set<T>
elements(const unordered_set<T, H, E>& c)
{
  return {c.begin(), c.end()};
}

// The same for maps, giving a std::map sorted by key.
template <class K, class V, class H, class E>
std::map<K, V>
elements(const unordered_map<K, V, H, E>& c)
{
  return {c.begin(), c.end()};
}

using Strings = std::vector<std::string>;

TEST(BacktrackVector, PopRemovesWhatWasAppendedSincePush)
{
  BacktrackManager mgr;
  vector<std::string> v(&mgr);
  for (const char* s : {"a", "b", "c"}) v.push_back(s);
  mgr.push();
  v.push_back("d");
  v.emplace_back("e");
  EXPECT_EQ(v.size(), 5u);
  EXPECT_EQ(v.back(), "e");
  mgr.pop();
  EXPECT_EQ(elements(v), (Strings{"a", "b", "c"}));
  EXPECT_EQ(mgr.num_levels(), 0u);
}

TEST(BacktrackVector, NestedLevels)
{
  BacktrackManager mgr;
  vector<int> v(&mgr);
  v.push_back(1);
  mgr.push();
  v.push_back(2);
  mgr.push();
  mgr.push();
  v.push_back(3);
  v.push_back(4);
  // The innermost push saw 3 and 4 appended, so they go first. The middle push saw nothing, so its
  // pop changes nothing, and the last pop removes 2.
  mgr.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1, 2}));
  mgr.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1, 2}));
  mgr.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1}));
}

TEST(BacktrackVector, ClearEmptiesEveryLevel)
{
  BacktrackManager mgr;
  vector<int> v(&mgr);
  v.push_back(1);
  mgr.push();
  v.push_back(2);
  mgr.push();
  v.push_back(3);
  // Clearing must also reset the sizes saved for open levels. Otherwise the pop below would try to
  // return to two elements that no longer exist.
  v.clear();
  EXPECT_TRUE(v.empty());
  v.push_back(4);
  mgr.pop();
  EXPECT_TRUE(v.empty());
  v.push_back(5);
  mgr.push();
  v.push_back(6);
  mgr.pop();
  // The 5 was appended at level 1, so it survives the pop of level 2 and goes with the next one.
  EXPECT_EQ(elements(v), (std::vector<int>{5}));
  mgr.pop();
  EXPECT_TRUE(v.empty());
}

TEST(BacktrackVector, WithoutManagerOnlyTheOwnerPushes)
{
  BacktrackManager mgr;
  vector<int> v;
  EXPECT_EQ(v.manager(), nullptr);
  v.push_back(1);
  // This push goes to a manager the vector does not know, so 2 survives its pop. The vector's own
  // push and pop do remove 3.
  mgr.push();
  v.push_back(2);
  mgr.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1, 2}));
  v.push();
  v.push_back(3);
  v.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1, 2}));
}

// Pop destroys what it removes: nothing keeps the removed payloads alive.
TEST(Backtrack, PopReleasesRemovedElements)
{
  BacktrackManager mgr;
  auto p = std::make_shared<int>(1);
  vector<std::shared_ptr<int>> v(&mgr);
  unordered_map<int, std::shared_ptr<int>> m(&mgr);
  unordered_set<std::shared_ptr<int>> s(&mgr);
  mgr.push();
  v.push_back(p);
  m.emplace(1, p);
  s.insert(p);
  // One reference is p itself and three are the copies held by the vector, the map and the set.
  EXPECT_EQ(p.use_count(), 4);
  mgr.pop();
  EXPECT_EQ(p.use_count(), 1);
}

TEST(BacktrackSet, RepeatedInsertIsNotLogged)
{
  BacktrackManager mgr;
  unordered_set<std::string> s(&mgr);
  EXPECT_TRUE(s.insert("x"));
  mgr.push();
  // The key was present before the push. Logging this insert again would make the pop remove x,
  // which belongs to level 0.
  EXPECT_FALSE(s.insert("x"));
  EXPECT_TRUE(s.insert("y"));
  EXPECT_EQ(s.size(), 2u);
  mgr.pop();
  EXPECT_TRUE(s.contains("x"));
  EXPECT_FALSE(s.contains("y"));
  EXPECT_EQ(s.find("y"), s.end());
  EXPECT_EQ(s.size(), 1u);
}

TEST(BacktrackMap, InsertKeepsPresentValue)
{
  BacktrackManager mgr;
  unordered_map<std::string, std::string> m(&mgr);
  EXPECT_TRUE(m.insert("k", "v").second);
  mgr.push();
  // Emplacing on a present key returns the old entry and leaves its value alone, so there is
  // nothing for the pop to undo.
  auto [it, inserted] = m.emplace("k", "w");
  EXPECT_FALSE(inserted);
  EXPECT_EQ(it->second, "v");
  EXPECT_TRUE(m.insert("m", "n").second);
  EXPECT_EQ(m.at("m"), "n");
  mgr.pop();
  EXPECT_EQ(elements(m), (std::map<std::string, std::string>{{"k", "v"}}));
  EXPECT_FALSE(m.contains("m"));
}

// Thousands of keys force rehashing between push and pop; the log must
// still reach every key (the sanitizer build checks the references).
TEST(BacktrackMap, PopAfterRehash)
{
  BacktrackManager mgr;
  unordered_map<int, std::string> m(&mgr);
  unordered_set<std::string> s(&mgr);
  for (int i = 0; i < 10; ++i) m.emplace(i, std::to_string(i));
  mgr.push();
  for (int i = 10; i < 5000; ++i)
  {
    m.emplace(i, std::to_string(i));
    s.insert(std::to_string(i));
  }
  // This single pop takes out 4990 map entries and as many set entries, leaving the ten keys from
  // level 0.
  mgr.pop();
  EXPECT_EQ(m.size(), 10u);
  EXPECT_TRUE(s.empty());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.at(i), std::to_string(i));
}

TEST(BacktrackObject, PopRestoresValueOfMatchingPush)
{
  BacktrackManager mgr;
  object<int> o(&mgr, 5);
  mgr.push();
  o = 7;
  mgr.push();
  // Each level restores what the object held when that level was opened: 7 for the second push and
  // 5 for the first.
  o.set(9);
  EXPECT_EQ(o.get(), 9);
  mgr.pop();
  EXPECT_EQ(o.get(), 7);
  mgr.pop();
  EXPECT_EQ(o.get(), 5);
  // Without an initial value the object starts out value-initialized, which is false for bool.
  object<bool> flag(&mgr);
  EXPECT_FALSE(flag.get());
}

// An object built at level n holds n saved states equal to its initial one.
TEST(Backtrack, ContainersCreatedAtHigherLevel)
{
  BacktrackManager mgr;
  mgr.push();
  mgr.push();
  vector<int> v(&mgr);
  unordered_set<int> s(&mgr);
  unordered_map<int, int> m(&mgr);
  object<int> o(&mgr, 1);
  v.push_back(1);
  s.insert(1);
  m.emplace(1, 1);
  o = 2;
  mgr.push();
  v.push_back(2);
  o = 3;
  mgr.pop();
  EXPECT_EQ(elements(v), (std::vector<int>{1}));
  EXPECT_EQ(o.get(), 2);
  // This pop leaves level 2, where the containers were created, so their contents go and the
  // object is back at 1. The pop after it needs a saved state as well, though the containers did
  // not exist when level 1 was opened.
  mgr.pop();
  mgr.pop();
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(s.empty());
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(o.get(), 1);
}

// Random operations against plain containers whose states are copied on
// every push. Containers join at random levels.
TEST(Backtrack, RandomOperationsMatchSnapshots)
{
  // Plain copy of the expected contents. Copying it whole on each push makes the expected result
  // of a pop obvious.
  struct State
  {
    std::vector<int> vec;
    std::set<std::string> set;
    std::map<int, std::string> map;
    int obj = 0;
  };
  // One set of containers under test, next to its expected current state and one saved state per
  // open level.
  struct Tracked
  {
    explicit Tracked(BacktrackManager* mgr)
        : vec(mgr), set(mgr), map(mgr), obj(mgr)
    {
    }
    vector<int> vec;
    unordered_set<std::string> set;
    unordered_map<int, std::string> map;
    object<int> obj;
    std::vector<State> saved;
    State cur;
  };

  // The fixed seed repeats the same sequence on each run.
  std::mt19937 rng(42);
  BacktrackManager mgr;
  // Holding pointers keeps each Tracked at a fixed address while the vector grows.
  std::vector<std::unique_ptr<Tracked>> all;
  all.push_back(std::make_unique<Tracked>(&mgr));

  auto check = [&](const Tracked& t) {
    ASSERT_EQ(elements(t.vec), t.cur.vec);
    ASSERT_EQ(elements(t.set), t.cur.set);
    ASSERT_EQ(elements(t.map), t.cur.map);
    ASSERT_EQ(t.obj.get(), t.cur.obj);
    ASSERT_EQ(t.saved.size(), mgr.num_levels());
  };

  for (int step = 0; step < 4000; ++step)
  {
    // Of 16 outcomes, 0 pushes, 1 and 2 pop, and 3 adds a new group up to four. The rest insert,
    // as do pops at level 0 and additions beyond the limit.
    uint32_t op = rng() % 16;
    if (op == 0)
    {
      mgr.push();
      for (auto& t : all) t->saved.push_back(t->cur);
    }
    else if (op <= 2 && mgr.num_levels() > 0)
    {
      mgr.pop();
      for (auto& t : all)
      {
        t->cur = t->saved.back();
        t->saved.pop_back();
      }
    }
    else if (op == 3 && all.size() < 4)
    {
      all.push_back(std::make_unique<Tracked>(&mgr));
      // A group that joins at level 3 gets three empty saved states, because popping below its
      // creation level must leave it empty.
      all.back()->saved.resize(mgr.num_levels());
    }
    else
    {
      Tracked& t = *all[rng() % all.size()];
      // Only 64 different keys means many repeated inserts. Since the map value contains the step,
      // a container that overwrote a present key would be noticed.
      int x = static_cast<int>(rng() % 64);
      std::string key = std::to_string(x);
      t.vec.push_back(x);
      t.cur.vec.push_back(x);
      t.set.insert(key);
      t.cur.set.insert(key);
      t.map.emplace(x, key + "v" + std::to_string(step));
      t.cur.map.emplace(x, key + "v" + std::to_string(step));
      t.obj = x;
      t.cur.obj = x;
    }
    for (const auto& t : all) check(*t);
  }
}

}  // namespace
}  // namespace vorx::backtrack
