// The bit-level vocabulary that the bit-blaster circuits are written in,
// specialised for and-inverter-graph bits.
#pragma once

#include "bitblast/aig_manager.h"
#include "bitblast/aig_node.h"

namespace vorx::bitblast {

template <class T>
class BitInterface;

template <>
class BitInterface<AigNode>
{
 public:
  const AigNode& mk_true() const { return d_aig_mgr.mk_true(); }
  const AigNode& mk_false() const { return d_aig_mgr.mk_false(); }
  /** A fresh input bit (counts in the manager's num_consts). */
  AigNode mk_bit() { return d_aig_mgr.mk_input(); }
  AigNode mk_not(const AigNode& a) const { return ~a; }
  AigNode mk_and(const AigNode& a, const AigNode& b)
  {
    return d_aig_mgr.rewrite_and(a, b);
  }
  AigNode mk_or(const AigNode& a, const AigNode& b)
  {
    return ~d_aig_mgr.rewrite_and(~a, ~b);
  }

  AigManager& aig_manager() { return d_aig_mgr; }
  const AigManager& aig_manager() const { return d_aig_mgr; }

 private:
  AigManager d_aig_mgr;
};

}  // namespace vorx::bitblast
