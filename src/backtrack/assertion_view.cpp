/*
 * Holds nothing but an index and forwards the rest to the stack, so changes made through one view
 * are seen by all views of that stack. Reading with next moves this cursor alone; a pop of the
 * stack may move it back.
 */
#include "backtrack/assertion_view.h"

#include <cassert>

#include "backtrack/assertion_stack.h"

namespace vorx::backtrack {

uint64_t
AssertionView::end() const
{
  return d_stack.size();
}

const Node&
AssertionView::next()
{
  assert(!empty());
  // The reference points into the stack's vector, so copy the node before anything adds, inserts,
  // replaces or pops formulas.
  return d_stack[d_index++];
}

const Node&
AssertionView::operator[](uint64_t index) const
{
  return d_stack[index];
}

uint64_t
AssertionView::level(uint64_t index) const
{
  return d_stack.level(index);
}

uint64_t
AssertionView::begin(uint64_t level) const
{
  return d_stack.begin(level);
}

uint64_t
AssertionView::end(uint64_t level) const
{
  return d_stack.end(level);
}

bool
AssertionView::replace(uint64_t index, const Node& node)
{
  return d_stack.replace(index, node);
}

bool
AssertionView::insert_at_level(uint64_t level, const Node& node)
{
  return d_stack.insert_at_level(level, node);
}

bool
AssertionView::is_inconsistent() const
{
  return d_stack.is_inconsistent();
}

}  // namespace vorx::backtrack
