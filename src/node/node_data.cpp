/*
 * Builds, reads and destroys the records behind nodes, each one allocation with fixed fields and a
 * payload laid out by kind. The alloc functions fill the payload and leave the reference count at
 * 0; the manager adds id and owner before a handle takes hold. When the last handle goes, the
 * record travels through collect() and gc() to its manager, which ends by calling dealloc(). That
 * function picks the destructor from the kind and, for values, the sort, so both must be intact
 * until then.
 */
#include "node/node_data.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "bv/bitvector.h"
#include "node/node_fp_value.h"
#include "node/node_manager.h"

namespace vorx::node {

namespace {

// Unit of payload sizes. The rounding below would lift 33 bytes to (33 + 7) / 8 * 8 = 40.
constexpr size_t s_word = sizeof(uint64_t);

/** Room for any value form, in whole words. */
constexpr size_t s_value_bytes =
    (std::max({sizeof(bool), sizeof(RoundingMode), sizeof(BitVector),
               sizeof(FloatingPoint*), sizeof(std::string)})
     + s_word - 1)
    / s_word * s_word;

// The payload starts right behind the fixed fields, which are only guaranteed to end on a word
// boundary; a type with stricter alignment could not be placed there.
static_assert(alignof(BitVector) <= alignof(uint64_t));
static_assert(alignof(std::string) <= alignof(uint64_t));

using SymbolSlot = std::optional<std::string>;

}  // namespace

NodeData*
NodeData::alloc_zeroed(Kind kind, size_t payload_bytes)
{
  const size_t bytes = sizeof(NodeData) + payload_bytes;
  void* mem = ::operator new(bytes);
  std::memset(mem, 0, bytes);
  return new (mem) NodeData(kind);
}

NodeData*
NodeData::alloc(Kind kind, const std::optional<std::string>& symbol)
{
  NodeData* data = alloc_zeroed(kind, sizeof(SymbolSlot));
  try
  {
    // Constructed even without a symbol, because dealloc() destroys the slot of every constant and
    // variable.
    new (data->words()) SymbolSlot(symbol);
  }
  catch (...)
  {
    // The slot never came to life, so only the fixed fields are destroyed; dealloc() would run the
    // slot's destructor as well.
    data->~NodeData();
    ::operator delete(data);
    throw;
  }
  return data;
}

// With 8-byte handles, an extract with one child and two indices needs 8 * 2 + 8 * 3 = 40 payload
// bytes: child count, child, index count, two indices. Children must not be null, as their info
// bits are read.
NodeData*
NodeData::alloc(Kind kind, std::span<const Node> children,
                std::span<const uint64_t> indices)
{
  const KindInfo& info = s_info[kind];
  size_t bytes = 0;
  if (info.has_children()) bytes += s_word * (1 + children.size());
  if (info.is_indexed()) bytes += s_word * (1 + indices.size());
  NodeData* data = alloc_zeroed(kind, bytes);

  if (info.has_children())
  {
    *data->words() = children.size();
    Node* slots = data->children();
    for (size_t i = 0; i < children.size(); ++i)
    {
      new (&slots[i]) Node(children[i]);
      // Passing the bits upward lets a term answer for all its subterms without a walk. A lambda
      // over a forall ends with 1 | 2 = 3.
      data->d_info |=
          children[i].d_data->d_info & (s_info_quantifier | s_info_lambda);
    }
    if (kind == Kind::EXISTS || kind == Kind::FORALL)
    {
      data->d_info |= s_info_quantifier;
    }
    else if (kind == Kind::LAMBDA)
    {
      data->d_info |= s_info_lambda;
    }
  }
  if (info.is_indexed())
  {
    // Valid only once the child count is stored, since the index block is found by skipping that
    // many slots.
    uint64_t* words = data->index_words();
    words[0] = indices.size();
    std::copy(indices.begin(), indices.end(), words + 1);
  }
  return data;
}

NodeData*
NodeData::alloc_value(const Type& type, bool value)
{
  NodeData* data = alloc_zeroed(Kind::VALUE, s_value_bytes);
  new (data->words()) bool(value);
  data->d_type = type;
  return data;
}

NodeData*
NodeData::alloc_value(const Type& type, RoundingMode value)
{
  NodeData* data = alloc_zeroed(Kind::VALUE, s_value_bytes);
  new (data->words()) RoundingMode(value);
  data->d_type = type;
  return data;
}

NodeData*
NodeData::alloc_value(const Type& type, const BitVector& value)
{
  NodeData* data = alloc_zeroed(Kind::VALUE, s_value_bytes);
  try
  {
    new (data->words()) BitVector(value);
  }
  catch (...)
  {
    data->~NodeData();
    ::operator delete(data);
    throw;
  }
  data->d_type = type;
  return data;
}

NodeData*
NodeData::alloc_value(const Type& type, const FloatingPoint& value)
{
  FloatingPoint* copy = fp_value::copy(value);
  NodeData* data = alloc_zeroed(Kind::VALUE, s_value_bytes);
  *reinterpret_cast<FloatingPoint**>(data->words()) = copy;
  data->d_type = type;
  return data;
}

NodeData*
NodeData::alloc_value(const Type& type, const std::string& value)
{
  NodeData* data = alloc_zeroed(Kind::VALUE, s_value_bytes);
  try
  {
    new (data->words()) std::string(value);
  }
  catch (...)
  {
    data->~NodeData();
    ::operator delete(data);
    throw;
  }
  data->d_type = type;
  return data;
}

void
NodeData::dealloc(NodeData* data)
{
  if (data->has_children())
  {
    Node* slots = data->children();
    // The manager empties the slots before calling, so these destructors find null and do not
    // recurse.
    for (size_t i = 0, n = *data->words(); i < n; ++i) slots[i].~Node();
  }
  else if (data->kind() == Kind::VALUE)
  {
    // Boolean and rounding-mode payloads need no destructor and match no branch.
    const Type& type = data->type();
    if (type.is_bv())
    {
      reinterpret_cast<BitVector*>(data->words())->~BitVector();
    }
    else if (type.is_fp())
    {
      fp_value::destroy(*reinterpret_cast<FloatingPoint**>(data->words()));
    }
    else if (type.is_uninterpreted())
    {
      using std::string;
      reinterpret_cast<string*>(data->words())->~string();
    }
  }
  else if (data->kind() == Kind::CONSTANT || data->kind() == Kind::VARIABLE)
  {
    reinterpret_cast<SymbolSlot*>(data->words())->~SymbolSlot();
  }
  data->~NodeData();
  ::operator delete(data);
}

// The reference points into the record and lasts only as long as the record does.
Node::SymbolRef
NodeData::get_symbol() const
{
  if (d_kind != Kind::CONSTANT && d_kind != Kind::VARIABLE) return {};
  const SymbolSlot& slot = *reinterpret_cast<const SymbolSlot*>(words());
  if (!slot) return {};
  return std::cref(*slot);
}

// Must agree with the hash each mk_value() overload passes to the table, for instance 1 for true.
uint64_t
NodeData::value_hash() const
{
  const Type& type = d_type;
  if (type.is_bool()) return *reinterpret_cast<const bool*>(words()) ? 1 : 0;
  if (type.is_rm())
  {
    return static_cast<uint64_t>(
        *reinterpret_cast<const RoundingMode*>(words()));
  }
  if (type.is_bv()) return reinterpret_cast<const BitVector*>(words())->hash();
  if (type.is_fp())
  {
    return fp_value::hash(
        **reinterpret_cast<const FloatingPoint* const*>(words()));
  }
  if (type.is_uninterpreted())
  {
    return std::hash<std::string>()(
        *reinterpret_cast<const std::string*>(words()));
  }
  return 0;
}

void
NodeData::gc()
{
  d_nm->garbage_collect(this);
}

}  // namespace vorx::node

namespace vorx {

void
Node::collect(node::NodeData* data)
{
  data->gc();
}

std::vector<uint64_t>
Node::indices() const
{
  std::vector<uint64_t> result;
  const size_t n = d_data->get_num_indices();
  result.reserve(n);
  for (size_t i = 0; i < n; ++i) result.push_back(d_data->get_index(i));
  return result;
}

}  // namespace vorx
