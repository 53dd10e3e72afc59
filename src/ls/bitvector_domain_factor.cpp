// BitVectorDomain::get_factor.
#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "ls/bitvector_bounds.h"
#include "ls/bitvector_domain.h"
#include "ls/wheel_factorizer.h"
#include "util/rng.h"

namespace vorx {

namespace {

/** The prime factors of a value: at most its width many, kept in place up
 *  to 64 so that narrow values allocate nothing. */
class FactorList
{
 public:
  void push_back(const BitVector& f)
  {
    if (d_size < d_local.size())
      d_local[d_size] = f;
    else
      d_spill.push_back(f);
    ++d_size;
  }
  size_t size() const { return d_size; }
  BitVector& operator[](size_t i)
  {
    return i < d_local.size() ? d_local[i] : d_spill[i - d_local.size()];
  }

 private:
  std::array<BitVector, 64> d_local;
  std::vector<BitVector> d_spill;
  size_t d_size = 0;
};

}  // namespace

BitVector
BitVectorDomain::get_factor(RNG* rng, const BitVector& x,
                            const BitVectorBounds& bounds, uint64_t limit) const
{
  assert(limit != 0 && "a factor search needs a limit");
  WheelFactorizer factorizer(x, limit);
  if (!rng)
  {
    const BitVector* f = factorizer.next();
    if (f && match_fixed_bits(*f) && bounds.contains(*f)) return *f;
    return BitVector();
  }
  FactorList factors;
  while (const BitVector* f = factorizer.next()) factors.push_back(*f);
  size_t n = factors.size();
  if (n == 0) return BitVector();
  BitVector p, q;
  for (uint32_t attempt = 0; attempt < 1000; ++attempt)
  {
    // A product of a random subset; the list stays shuffled for later
    // attempts.
    size_t k = rng->pick_uniform<size_t>(0, n - 1);
    bool empty = true;
    for (size_t i = 0; i <= k; ++i)
    {
      size_t m = rng->pick_uniform<size_t>(i, n - 1);
      if (m != i) std::swap(factors[i], factors[m]);
      if (empty)
      {
        p = factors[i];
        empty = false;
        continue;
      }
      q.ibvmul(factors[i], p);
      if (q.compare(x) <= 0) p.iset(q);
    }
    if (match_fixed_bits(p) && bounds.contains(p)) return p;
  }
  return BitVector();
}

}  // namespace vorx
