// Hash-consing, ids, handles, info bits and collection.
#include <sstream>
#include <vector>

#include "bv/bitvector.h"
#include "node_test_fixture.h"

namespace vorx::test {
namespace {

using node::Kind;

// Constants are never shared, so each probe takes exactly one id. Consecutive probe ids thus prove
// that nothing was numbered between them.
TEST_F(NodeTest, SameApplicationTwiceTakesNoNewId)
{
  Node t1 = d_nm.mk_node(Kind::BV_ADD, {x, y});
  Node probe1 = d_nm.mk_const(d_bool);
  Node t2 = d_nm.mk_node(Kind::BV_ADD, {x, y});
  Node probe2 = d_nm.mk_const(d_bool);
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(t1.id(), t2.id());
  EXPECT_EQ(probe2.id(), probe1.id() + 1);  // the second build took no id
  // Children are kept in the order given, even for a commutative kind.
  EXPECT_NE(t1, d_nm.mk_node(Kind::BV_ADD, {y, x}));
  EXPECT_EQ(d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0}),
            d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0}));
  EXPECT_NE(d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0}),
            d_nm.mk_node(Kind::BV_EXTRACT, {w}, {8, 1}));
  // Child and index are equal here, so only the kind separates the two nodes.
  EXPECT_NE(d_nm.mk_node(Kind::BV_ZERO_EXTEND, {x}, {8}),
            d_nm.mk_node(Kind::BV_SIGN_EXTEND, {x}, {8}));
}

TEST_F(NodeTest, ConstantsAndVariablesAreNeverShared)
{
  Node c1 = d_nm.mk_const(d_bv8, "c");
  Node c2 = d_nm.mk_const(d_bv8, "c");
  EXPECT_NE(c1, c2);
  EXPECT_NE(c1.id(), c2.id());
  EXPECT_EQ(c1.symbol()->get(), "c");
  // A constant made without a name reports no symbol, rather than an empty one.
  EXPECT_FALSE(d_nm.mk_const(d_bv8).symbol().has_value());
  Node v1 = d_nm.mk_var(d_bv8, "v");
  Node v2 = d_nm.mk_var(d_bv8, "v");
  EXPECT_NE(v1, v2);
  EXPECT_TRUE(v1.is_variable());
  EXPECT_TRUE(c1.is_const());
  EXPECT_FALSE(d_nm.mk_node(Kind::BV_NOT, {x}).symbol().has_value());
}

TEST_F(NodeTest, ValuesAreShared)
{
  EXPECT_EQ(d_nm.mk_value(true), d_nm.mk_value(true));
  EXPECT_NE(d_nm.mk_value(true), d_nm.mk_value(false));
  Node z8 = d_nm.mk_value(BitVector::mk_zero(8));
  Node z16 = d_nm.mk_value(BitVector::mk_zero(16));
  EXPECT_EQ(z8, d_nm.mk_value(BitVector::mk_zero(8)));
  // Both are zero, so the width must be part of a value's identity.
  EXPECT_NE(z8, z16);
  EXPECT_EQ(z8.type(), d_bv8);
  EXPECT_EQ(z16.type(), d_nm.mk_bv_type(16));
  EXPECT_EQ(d_nm.mk_value(RoundingMode::RTZ), d_nm.mk_value(RoundingMode::RTZ));
  EXPECT_NE(d_nm.mk_value(RoundingMode::RTZ), d_nm.mk_value(RoundingMode::RNE));
  EXPECT_EQ(d_nm.mk_value(RoundingMode::RTP).value<RoundingMode>(),
            RoundingMode::RTP);
  // A second uninterpreted type named U is a different type from d_sort, so the same text under it
  // is a different value.
  Type u2 = d_nm.mk_uninterpreted_type("U");
  Node t1 = d_nm.mk_value(d_sort, "e");
  EXPECT_EQ(t1, d_nm.mk_value(d_sort, "e"));
  EXPECT_NE(t1, d_nm.mk_value(u2, "e"));
  EXPECT_EQ(t1.value<std::string>(), "e");
  // Wide values live in GMP and are shared all the same.
  BitVector big = BitVector::mk_ones(100);
  EXPECT_EQ(d_nm.mk_value(big), d_nm.mk_value(BitVector::mk_ones(100)));
  EXPECT_EQ(d_nm.mk_value(big).value<BitVector>(), big);
}

TEST_F(NodeTest, ValuesSurviveTableGrowthAndCollection)
{
  std::vector<Node> values;
  for (uint64_t i = 0; i < 300; ++i)
  {
    values.push_back(d_nm.mk_value(BitVector::from_ui(70, i * 977, false)));
  }
  // Half of the values lose their last handle here and leave the table. The odd ones keep theirs,
  // including values[299], whose id serves as a mark below.
  for (uint64_t i = 0; i < 300; i += 2) values[i] = Node();
  // Survivors are found again after resizes and erases hashed by value.
  for (uint64_t i = 1; i < 300; i += 2)
  {
    EXPECT_EQ(values[i], d_nm.mk_value(BitVector::from_ui(70, i * 977, false)));
  }
  for (uint64_t i = 0; i < 300; i += 2)
  {
    // Ids rise with creation, so an id above that of the last original value shows that the node
    // was built again and not found as a stale entry.
    Node again = d_nm.mk_value(BitVector::from_ui(70, i * 977, false));
    EXPECT_GT(again.id(), values[299].id());
  }
}

TEST_F(NodeTest, ConstArraysDependOnSort)
{
  // Only the index type differs from d_arr. The child w is the same, so the array type has to be
  // part of the lookup key.
  Type arr2 = d_nm.mk_array_type(d_bool, d_bv32);
  Node c1 = d_nm.mk_const_array(d_arr, w);
  EXPECT_EQ(c1, d_nm.mk_const_array(d_arr, w));
  EXPECT_NE(c1, d_nm.mk_const_array(arr2, w));
  EXPECT_EQ(d_nm.mk_const_array(arr2, w).type(), arr2);
}

// A default-constructed handle answers queries without a manager. Its id of 0 sorts it before
// every real node.
TEST_F(NodeTest, NullNode)
{
  Node null;
  EXPECT_EQ(null.id(), 0u);
  EXPECT_EQ(null.kind(), Kind::NULL_NODE);
  EXPECT_EQ(null.num_children(), 0u);
  EXPECT_EQ(null.begin(), nullptr);
  EXPECT_EQ(null.end(), nullptr);
  EXPECT_EQ(null.nm(), nullptr);
  EXPECT_TRUE(null < x);
  EXPECT_FALSE(x < null);
}

TEST_F(NodeTest, ChildrenAndIndices)
{
  Node e = d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 3});
  EXPECT_EQ(e.num_children(), 1u);
  EXPECT_EQ(e[0], w);
  EXPECT_EQ(e.num_indices(), 2u);
  EXPECT_EQ(e.index(0), 7u);
  EXPECT_EQ(e.index(1), 3u);
  Node ite = d_nm.mk_node(Kind::ITE, {b1, x, y});
  std::vector<Node> forward(ite.begin(), ite.end());
  std::vector<Node> backward(ite.rbegin(), ite.rend());
  EXPECT_EQ(forward, (std::vector<Node>{b1, x, y}));
  EXPECT_EQ(backward, (std::vector<Node>{y, x, b1}));
  EXPECT_EQ(x.num_children(), 0u);
  // A leaf has null as both ends of its child range, so a loop over it runs zero times.
  EXPECT_EQ(x.begin(), nullptr);
  EXPECT_TRUE(x.indices().empty());
  EXPECT_EQ(ite.nm(), &d_nm);
  EXPECT_TRUE(d_nm.mk_node(Kind::NOT, {b1}).is_inverted());
  EXPECT_TRUE(d_nm.mk_node(Kind::BV_NOT, {x}).is_inverted());
  // Only the Boolean and bitwise complements count as inverted; arithmetic negation does not.
  EXPECT_FALSE(d_nm.mk_node(Kind::BV_NEG, {x}).is_inverted());
}

TEST_F(NodeTest, TableDoublesWhenFull)
{
  // A manager of its own starts with an empty table, which makes the sizes below exact. The
  // constant c is not counted in them, as constants are not looked up.
  NodeManager nm;
  Node c = nm.mk_const(nm.mk_bv_type(8));
  std::vector<Node> keep;
  // The nodes differ only in their index. It is not reduced modulo the width of 8, so 0, 8 and 16
  // stay three nodes.
  for (uint64_t i = 0; i < 16; ++i)
  {
    keep.push_back(nm.mk_node(Kind::BV_ROLI, {c}, {i}));
  }
  EXPECT_EQ(nm.unique_table().size(), 16u);
  EXPECT_EQ(nm.unique_table().num_buckets(), 16u);
  // The table holds one node per bucket before it grows: the 17th insertion takes it from 16
  // buckets to 32.
  keep.push_back(nm.mk_node(Kind::BV_ROLI, {c}, {16}));
  EXPECT_EQ(nm.unique_table().num_buckets(), 32u);
  EXPECT_EQ(nm.unique_table().size(), 17u);
  for (uint64_t i = 0; i < 17; ++i)
  {
    EXPECT_EQ(keep[i], nm.mk_node(Kind::BV_ROLI, {c}, {i}));
  }
}

TEST_F(NodeTest, RepeatedChildIsCountedTwice)
{
  NodeManager nm;
  Node c = nm.mk_const(nm.mk_bv_type(8));
  uint64_t live = nm.num_live_nodes();
  {
    // A node holds one reference per child position, so t counts c twice and s counts n twice.
    // Releasing must give back exactly as many: fewer would leave nodes alive after the block,
    // more would free c while its handle still exists.
    Node t = nm.mk_node(Kind::BV_ADD, {c, c});
    Node n = nm.mk_node(Kind::BV_NOT, {t});
    Node s = nm.mk_node(Kind::BV_MUL, {n, n});
    EXPECT_EQ(nm.num_live_nodes(), live + 3);
  }
  EXPECT_EQ(nm.num_live_nodes(), live);
  EXPECT_EQ(nm.num_freed_nodes(), 3u);
  EXPECT_TRUE(c.is_const());  // still alive and usable
  Node again = nm.mk_node(Kind::BV_ADD, {c, c});
  EXPECT_EQ(again[0], c);
}

TEST_F(NodeTest, FreedIdsAreNeverReused)
{
  // The first node is freed at the end of the block, so the equal term below is built anew and
  // needs a fresh id.
  uint64_t max_id = 0;
  {
    Node t = d_nm.mk_node(Kind::BV_ADD, {x, y});
    max_id = t.id();
  }
  Node t = d_nm.mk_node(Kind::BV_ADD, {x, y});
  EXPECT_GT(t.id(), max_id);
}

TEST_F(NodeTest, InfoBits)
{
  // The free variable v sets no bit, so the body reports 0.
  Node body = d_nm.mk_node(Kind::EQUAL, {v, x});
  Node q = d_nm.mk_node(Kind::FORALL, {v, body});
  Node top = d_nm.mk_node(Kind::AND, {b1, d_nm.mk_node(Kind::NOT, {q})});
  // The info travels upwards: FORALL lies two levels below and gives 1, the LAMBDA under APPLY
  // gives 2, and a term above both gives 1 | 2 = 3.
  EXPECT_EQ(top.node_info(), 1);
  Node l = d_nm.mk_node(Kind::LAMBDA, {v, x});
  Node ap = d_nm.mk_node(Kind::APPLY, {l, y});
  EXPECT_EQ(ap.node_info(), 2);
  EXPECT_EQ(d_nm.mk_node(Kind::AND, {top, d_nm.mk_node(Kind::EQUAL, {ap, x})})
                .node_info(),
            3);
  EXPECT_EQ(body.node_info(), 0);
}

TEST_F(NodeTest, OrderFollowsCreation)
{
  Node older = d_nm.mk_node(Kind::BV_NEG, {x});
  Node newer = d_nm.mk_node(Kind::BV_NEG, {y});
  EXPECT_TRUE(older < newer);
  EXPECT_FALSE(newer < older);
  // The hash is the id itself, so it does not change during a node's life.
  EXPECT_EQ(std::hash<Node>()(older), older.id());
}

TEST_F(NodeTest, HandleSemantics)
{
  NodeManager nm;
  Node c = nm.mk_const(nm.mk_bool_type());
  Node n = nm.mk_node(Kind::NOT, {c});
  uint64_t live = nm.num_live_nodes();
  Node copy = n;
  // Self-assignment must not release the node before taking the new reference; the self-move below
  // must likewise leave the handle as it was.
  copy = copy;
  Node moved = std::move(copy);
  // A moved-from handle is null, so the node's count is unchanged by the move.
  EXPECT_TRUE(copy.is_null());
  moved = std::move(moved);
  EXPECT_EQ(moved, n);
  // After this, moved holds the only reference to the NOT node; c is still held by its own handle,
  // so just one node goes away.
  n = Node();
  moved = c;  // the last handle of NOT c goes away
  EXPECT_EQ(nm.num_live_nodes(), live - 1);
}

TEST_F(NodeTest, MillionNodeChainIsCollectedWithoutRecursion)
{
  NodeManager nm;
  Node root = nm.mk_const(nm.mk_bv_type(8));
  // Each step drops the handle to the previous node, which then lives only as the child of the new
  // one. Releasing the root frees the whole chain in turn, where one stack frame per node could
  // exhaust the stack.
  for (int i = 0; i < 1000000; ++i) root = nm.mk_node(Kind::BV_NOT, {root});
  EXPECT_EQ(nm.num_live_nodes(), 1000001u);
  root = Node();
  EXPECT_EQ(nm.num_live_nodes(), 0u);
  EXPECT_EQ(nm.num_freed_nodes(), 1000001u);
}

TEST_F(NodeTest, WideDagIsCollected)
{
  NodeManager nm;
  Type bv8 = nm.mk_bv_type(8);
  std::vector<Node> layer;
  for (int i = 0; i < 64; ++i) layer.push_back(nm.mk_const(bv8));
  Node root;
  // Each layer combines neighbours of the previous one, so nodes are
  // shared by two parents.
  for (int depth = 0; depth < 200; ++depth)
  {
    std::vector<Node> next;
    // The index wraps, so the last node pairs layer[63] with layer[0] and every layer keeps 64
    // distinct nodes.
    for (size_t i = 0; i < layer.size(); ++i)
    {
      next.push_back(
          nm.mk_node(Kind::BV_ADD, {layer[i], layer[(i + 1) % layer.size()]}));
    }
    layer.swap(next);
  }
  // Folds the last layer into a single root with 63 BV_AND nodes. Once the layer is cleared, the
  // root alone keeps the graph alive.
  root = layer[0];
  for (size_t i = 1; i < layer.size(); ++i)
  {
    root = nm.mk_node(Kind::BV_AND, {root, layer[i]});
  }
  layer.clear();
  // 64 constants, 200 layers of 64 sums and 63 conjunctions make 12927 nodes.
  EXPECT_EQ(nm.num_live_nodes(), 64u + 64u * 200u + 63u);
  root = Node();
  EXPECT_EQ(nm.num_live_nodes(), 0u);
}

TEST_F(NodeTest, ManagerDestructionFreesLiveNodes)
{
  // Nodes still referenced inside the manager (and sorts) are freed by its
  // destruction; the sanitizer build reports anything left.
  auto nm = std::make_unique<NodeManager>();
  Node c =
      nm->mk_const(nm->mk_array_type(nm->mk_bv_type(4), nm->mk_bool_type()));
  Node sel = nm->mk_node(Kind::SELECT, {c, nm->mk_value(BitVector::mk_one(4))});
  Node t = nm->mk_node(Kind::AND, {sel, nm->mk_value(true)});
  Node str =
      nm->mk_value(nm->mk_uninterpreted_type(), "text value of some length");
  Node big = nm->mk_value(BitVector::mk_ones(200));
  // Give up the handles without releasing them, then drop the manager.
  for (Node* n : {&c, &sel, &t, &str, &big}) new (n) Node();
  // The nodes still carry the counts of the overwritten handles, so the destructor can't rely on
  // counts reaching zero. The handles themselves are null by now, and their own destructors at the
  // end of the scope touch no freed node.
  nm.reset();
}

}  // namespace
}  // namespace vorx::test

namespace vorx::test {
namespace {

using node::Kind;

TEST_F(NodeTest, InvertNode)
{
  // The kind follows from the type: NOT for a Boolean, BV_NOT for a bit-vector.
  Node nb = d_nm.invert_node(b1);
  EXPECT_EQ(nb, d_nm.mk_node(Kind::NOT, {b1}));
  EXPECT_EQ(d_nm.invert_node(x), d_nm.mk_node(Kind::BV_NOT, {x}));
  // Inverting twice stacks a second NOT and does not return b1, so callers that want the cancelled
  // form must strip it themselves.
  Node nnb = d_nm.invert_node(nb);
  EXPECT_EQ(nnb.kind(), Kind::NOT);
  EXPECT_EQ(nnb[0], nb);
}

TEST_F(NodeTest, Text)
{
  struct Case
  {
    Node node;
    // The base for bit-vector values: 2, 10 or 16. Hexadecimal needs a width divisible by 4, so
    // width 6 falls back to binary.
    uint8_t format;
    std::string text;
  };
  // Unnamed symbols print with their id, so these two need handles from which the expected text
  // can be built.
  Node anon = d_nm.mk_const(d_bv8);
  Node var = d_nm.mk_var(d_bv8);
  const Case cases[] = {
      {d_nm.mk_node(Kind::BV_ADD, {x, y}), 2, "(bvadd x y)"},
      {d_nm.mk_node(Kind::BV_EXTRACT, {w}, {7, 0}), 2, "((_ extract 7 0) w)"},
      {d_nm.mk_node(Kind::APPLY, {g, x, b1}), 2, "(g x b1)"},
      {d_nm.mk_value(BitVector::mk_one(8)), 2, "#b00000001"},
      {d_nm.mk_value(BitVector::mk_one(8)), 16, "#x01"},
      {d_nm.mk_value(BitVector::mk_one(6)), 16, "#b000001"},
      {d_nm.mk_value(BitVector::from_ui(4, 5, false)), 10, "(_ bv5 4)"},
      {d_nm.mk_value(true), 2, "true"},
      {d_nm.mk_value(RoundingMode::RTP), 2, "RTP"},
      {d_nm.mk_value(d_sort, "e"), 2, "(as e U)"},
      {d_nm.mk_const_array(d_arr, w), 2,
       "((as const (Array (_ BitVec 8) (_ BitVec 32))) w)"},
      {d_nm.mk_node(Kind::FORALL, {v, d_nm.mk_node(Kind::EQUAL, {v, x})}), 2,
       "(forall ((v (_ BitVec 8))) (= v x))"},
      {anon, 2, "@vorx.const_" + std::to_string(anon.id())},
      {var, 2, "@vorx.var_" + std::to_string(var.id())},
  };
  for (const Case& c : cases) EXPECT_EQ(c.node.str(c.format), c.text);
  std::ostringstream out;
  out << d_nm.mk_node(Kind::NOT, {b1});
  EXPECT_EQ(out.str(), "(not b1)");
}

}  // namespace
}  // namespace vorx::test
