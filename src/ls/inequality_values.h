// What the unsigned and the signed less-than nodes share: drawing an operand
// value within its normalised bounds, and the domains of a sign-extension
// operand with its extension bits and sign bit fixed to all ones or zeros.
#pragma once

#include <optional>

#include "bv/bitvector.h"
#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"

namespace vorx {
class RNG;
}

namespace vorx::ls {

/**
 * Whether the domain has a member within the non-empty bounds; unless
 * is_essential_check, one is drawn into value (a part picked by a coin when
 * both have one, then uniformly within it).
 */
bool draw_within(const BitVectorDomain& d, const BitVectorBounds& bounds,
                 RNG& rng, bool is_essential_check,
                 std::optional<BitVector>& value);

/** How the top n + 1 bits of a sign extension by n can be equal. */
enum class SextCase
{
  ONES,
  ZEROS,
  EITHER,
  NEITHER
};

/** For the domain of a sign extension by n > 0. */
SextCase sext_case(const BitVectorDomain& d, uint64_t n);
/** d with its top n + 1 bits fixed to ones (or zeros). */
BitVectorDomain sext_variant(const BitVectorDomain& d, uint64_t n, bool ones);

}  // namespace vorx::ls
