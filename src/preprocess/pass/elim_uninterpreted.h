// Replaces uninterpreted sorts by bit-vector sorts wide enough to give each
// term of a sort its own value. Only free constants are replaced (function
// and array constants over the sorts included); applications, selections
// and if-then-else terms are rebuilt over them, so congruence carries over.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "backtrack/unordered_map.h"
#include "preprocess/preprocessing_pass.h"
#include "type/type.h"

namespace vorx::preprocess::pass {

class PassElimUninterpreted : public PreprocessingPass
{
 public:
  PassElimUninterpreted(Env& env, backtrack::BacktrackManager* mgr);

  /**
   * Leaves the window unchanged when it holds a binder (its bound variables
   * would keep their sorts), a value of an uninterpreted sort, a term of a
   * sort that an earlier call converted (its width counted other terms), or
   * an equality of arrays or functions over sorts nested deeper than one
   * level.
   */
  void apply(AssertionVector& assertions) override;
  /** The substitutions applied, then rewritten. */
  Node process(const Node& term) override;

 private:
  /** The sort with every uninterpreted sort replaced by its bit-vector
   * sort; requires the widths of those sorts. */
  Type convert(const Type& type) const;
  /** Counts the witnesses an equality of arrays or functions over
   * uninterpreted sorts may need; false when a sort over one is nested in
   * a way not counted, which leaves the window unchanged. */
  static bool add_witnesses(const Node& equality,
                            std::unordered_map<uint64_t, uint64_t>& counts,
                            const std::function<void(const Type&)>& note_sorts);
  /** Free constant -> its replacement. */
  BacktrackNodeMap d_substitutions;
  NodeMap d_cache;
  /** Sort id -> width of the converted uninterpreted sorts. */
  backtrack::unordered_map<uint64_t, uint64_t> d_widths;

  struct Statistics
  {
    Statistics(Env& env);
    uint64_t& num_substs;
  } d_stats_uninterpreted;
};

}  // namespace vorx::preprocess::pass
