// Enumeration in increasing order, and uniform sampling, of the members of a
// domain inside a range (or inside bounds, or a signed range). Values are
// counted over the free bits only, so no candidate is ever rejected.
#pragma once

#include <optional>

#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"

namespace vorx {

class RNG;

/** A member of the domain, uniform among them: over all values of the
 *  width when no bit is fixed. */
BitVector random_member(RNG& rng, const BitVectorDomain& domain);

class BitVectorDomainGenerator
{
 public:
  /** Over every member of the domain. */
  explicit BitVectorDomainGenerator(const BitVectorDomain& domain);
  /** Over the members within the range (unsigned). */
  BitVectorDomainGenerator(const BitVectorDomain& domain,
                           const BitVectorRange& range);
  BitVectorDomainGenerator(const BitVectorDomain& domain, RNG* rng);
  BitVectorDomainGenerator(const BitVectorDomain& domain, RNG* rng,
                           const BitVectorRange& range);

  bool has_next() const;
  /** Requires has_next(). */
  BitVector next() { return generate_next(false); }
  bool has_random() const;
  /** Requires has_random() and an RNG. */
  BitVector random() { return generate_next(true); }

  BitVector generate_next(bool random);

 private:
  /** The member whose free bits, from the lowest up, are those of c. */
  BitVector member(const BitVector& c) const;

  BitVectorDomain d_domain;
  RNG* d_rng = nullptr;
  bool d_domain_fixed = false;
  bool d_free_bits_mode = false;
  std::optional<BitVector> d_cursor;
  /** Null when there is no value. */
  BitVector d_min;
  BitVector d_max;
};

/** A generator over two parts, the first enumerated before the second. */
class BitVectorDomainPartsGenerator
{
 public:
  /** May move on to the second part when the first has no more values. */
  bool has_next();
  /** Requires has_next(). */
  BitVector next() { return current().next(); }
  /** May move on to the second part when the first has no value. */
  bool has_random();
  /** Each part that has a value is picked with equal probability, whatever
   *  its size. Requires has_random(). */
  BitVector random();

 protected:
  explicit BitVectorDomainPartsGenerator(RNG* rng) : d_rng(rng) {}
  void set_first(const BitVectorDomain& domain, const BitVectorRange& range);
  void set_second(const BitVectorDomain& domain, const BitVectorRange& range);

 private:
  BitVectorDomainGenerator& current()
  {
    return d_current_is_second ? *d_second : *d_first;
  }

  RNG* d_rng;
  std::optional<BitVectorDomainGenerator> d_first;
  std::optional<BitVectorDomainGenerator> d_second;
  /** Which part next and the queries use; none while both are absent. */
  bool d_current_is_second = false;
};

/** The members of a domain in the union of the two parts of bounds. */
class BitVectorDomainDualGenerator : public BitVectorDomainPartsGenerator
{
 public:
  BitVectorDomainDualGenerator(const BitVectorDomain& domain,
                               const BitVectorBounds& bounds, RNG* rng);
};

/** The members of a domain in a range read as signed numbers: the negative
 *  part first, then the non-negative one (increasing signed order). */
class BitVectorDomainSignedGenerator : public BitVectorDomainPartsGenerator
{
 public:
  /** Over every member of the domain. */
  explicit BitVectorDomainSignedGenerator(const BitVectorDomain& domain);
  BitVectorDomainSignedGenerator(const BitVectorDomain& domain,
                                 const BitVectorRange& range);
  BitVectorDomainSignedGenerator(const BitVectorDomain& domain, RNG* rng);
  BitVectorDomainSignedGenerator(const BitVectorDomain& domain, RNG* rng,
                                 const BitVectorRange& range);
};

}  // namespace vorx
