// Whether a node or type belongs to a node manager: the test behind every
// "mismatching term manager" refusal.
#pragma once

#include "node/node.h"
#include "node/node_manager.h"
#include "type/type.h"

namespace vorlanix::detail {

inline bool
owns(vorx::NodeManager& nm, const vorx::Node& node)
{
  return node.nm() == &nm;
}

inline bool
owns(vorx::NodeManager& nm, const vorx::Type& type)
{
  return type.tm() == &nm.tm();
}

}  // namespace vorlanix::detail
