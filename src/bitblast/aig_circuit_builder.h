// The circuits over and-inverter-graph bits; owns every node it makes.
#pragma once

#include "bitblast/aig_node.h"
#include "bitblast/bitblaster_interface.h"

namespace vorx::bitblast {

class AigCircuitBuilder : public BitblasterInterface<AigNode>
{};

}  // namespace vorx::bitblast
