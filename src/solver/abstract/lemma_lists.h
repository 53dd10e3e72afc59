// The schema objects of the abstracted operators, per operator kind in the
// order the refinement check tries them.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "node/kind.h"
#include "solver/abstract/abstraction_lemma.h"

namespace vorx {
class NodeManager;
namespace option {
class Options;
}
}  // namespace vorx

namespace vorx::abstract {

using LemmaVector = std::vector<std::unique_ptr<AbstractionLemma>>;
/** An operator kind is abstracted only if it has an entry. */
using LemmaLists = std::unordered_map<node::Kind, LemmaVector>;

/** The schema object of a kind; null for a kind without schema. */
std::unique_ptr<AbstractionLemma> mk_lemma(NodeManager& nm, LemmaKind kind);

/** The lists the abstraction options ask for. */
LemmaLists mk_lemma_lists(NodeManager& nm, const option::Options& options);

}  // namespace vorx::abstract
