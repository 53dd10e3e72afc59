#include "preprocess/assertion_vector.h"

#include "backtrack/assertion_view.h"
#include "preprocess/assertion_tracker.h"

namespace vorx::preprocess {

AssertionVector::AssertionVector(backtrack::AssertionView& view,
                                 AssertionTracker* tracker)
    : d_view(view),
      d_level(view.level(view.begin())),
      d_start(view.begin()),
      d_tracker(tracker)
{
}

uint64_t
AssertionVector::size() const
{
  return d_view.end(d_level) - d_start;
}

const Node&
AssertionVector::operator[](size_t i) const
{
  return d_view[d_start + i];
}

void
AssertionVector::replace(size_t i, const Node& term)
{
  if (d_view.replace(d_start + i, term)) ++d_modified;
}

void
AssertionVector::push_back(const Node& term, const Node& origin)
{
  d_view.insert_at_level(d_level, term);
  if (d_tracker) d_tracker->track(term, origin);
  ++d_modified;
}

bool
AssertionVector::is_inconsistent() const
{
  return d_view.is_inconsistent();
}

}  // namespace vorx::preprocess
