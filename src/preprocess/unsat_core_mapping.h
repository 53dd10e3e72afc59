// Maps an unsat core over preprocessed assertions back to the assertions the
// client made: the inputs the core derives from, then those that justify
// the substitutions used on the way, transitively.
#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "node/node.h"
#include "node/node_utils.h"

namespace vorx::preprocess {

class AssertionTracker;

/**
 * Each input at most once, in the order found. Substitution keys are looked
 * for in every assertion between a core (or defining) assertion and its
 * inputs and in the terms of the keys found: a key may be a fresh constant
 * that no input contains. `defining_assertion` answers the assertion a key's
 * substitution was taken from; a null answer raises vorx::Error.
 */
std::vector<Node> map_unsat_core(
    const AssertionTracker& tracker, const std::vector<Node>& core,
    const std::unordered_set<Node>& inputs,
    const node::utils::NodeMap& substitutions,
    const std::function<Node(const Node&)>& defining_assertion);

}  // namespace vorx::preprocess
