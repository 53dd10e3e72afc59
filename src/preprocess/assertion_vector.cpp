/*
 * Turns window indices into view indices by adding a fixed start, forwards edits to the view, and
 * then counts and tracks them.
 */
#include "preprocess/assertion_vector.h"

#include "backtrack/assertion_view.h"
#include "preprocess/assertion_tracker.h"

namespace vorx::preprocess {

AssertionVector::AssertionVector(backtrack::AssertionView& view,
                                 AssertionTracker* tracker)
    : d_view(&view),
      d_level(view.level(view.begin())),
      d_start(view.begin()),
      d_tracker(tracker)
{
}

uint64_t
AssertionVector::size() const
{
  // The end is a view index: with a start of 5 and a level end at 8, the size is 3 and window
  // index 2 reads view entry 7.
  return d_view->end(d_level) - d_start;
}

const Node&
AssertionVector::operator[](uint64_t i) const
{
  return (*d_view)[d_start + i];
}

void
AssertionVector::replace(uint64_t i, const Node& node)
{
  // A copy: the entry the reference points to is overwritten below.
  Node old = (*d_view)[d_start + i];
  if (node == old) return;
  // When the view answers false, the change is neither counted nor reported to the tracker.
  if (!d_view->replace(d_start + i, node)) return;
  ++d_num_modified;
  if (node.is_value() && node.type().is_bool() && node.value<bool>())
  {
    ++d_num_simplified;
  }
  if (d_tracker) d_tracker->track(node, old);
}

void
AssertionVector::push_back(const Node& assertion, const Node& parent)
{
  d_view->insert_at_level(d_level, assertion);
  ++d_num_modified;
  if (d_tracker) d_tracker->track(assertion, parent);
}

bool
AssertionVector::is_inconsistent() const
{
  return d_view->is_inconsistent();
}

void
AssertionVector::reset_modified()
{
  d_num_modified = 0;
  d_num_simplified = 0;
}

}  // namespace vorx::preprocess
