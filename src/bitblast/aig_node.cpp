/*
 * Defines gc here, since calling the collector needs the complete AigManager.
 */
#include "bitblast/aig_node.h"

#include "bitblast/aig_manager.h"

namespace vorx::bitblast {

void
AigNodeData::gc()
{
  d_mgr->garbage_collect(this);
}

}  // namespace vorx::bitblast
