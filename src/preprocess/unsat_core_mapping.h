// Maps an unsat core over preprocessed assertions back to the assertions the
// client made: the inputs the core derives from, then those that justify
// the substitutions used on the way, transitively.
#pragma once

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "node/node.h"

namespace vorx::preprocess {

class AssertionTracker;

/** The substitution of a key: (the term that replaces it, the assertion it
 * was taken from); null for a node that is no key. */
using SubstitutionOf = std::function<const std::pair<Node, Node>*(const Node&)>;

/**
 * Each input at most once, in the order found. Substitution keys are looked
 * for in every assertion between a core (or defining) assertion and its
 * inputs and in the terms of the keys found: a key may be a fresh constant
 * that no input contains. A key without its assertion raises vorx::Error.
 */
std::vector<Node> map_unsat_core(const AssertionTracker& tracker,
                                 const std::vector<Node>& core,
                                 const std::unordered_set<Node>& inputs,
                                 const SubstitutionOf& substitution);

}  // namespace vorx::preprocess
