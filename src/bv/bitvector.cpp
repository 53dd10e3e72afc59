// Construction, text conversion, hashing, predicates, comparison and
// counting of bit-vector values.
#include "bv/bitvector.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "util/error.h"

namespace vorx {

namespace {

/** Rejects a text that holds no digit before any converter sees it: the same
 *  error at every width as the word path's std::stoull raises. */
void
check_has_digit(const std::string& value)
{
  // The sign is optional but a digit is not, so an empty text and a lone "-" are refused here.
  if (value.empty() || value == "-") throw std::invalid_argument("stoull");
}

/** Reads an arbitrary-precision integer; mpz must be initialised. */
void
read_mpz(mpz_t res, const std::string& value, uint32_t base)
{
  check_has_digit(value);
  // mpz_set_str accepts the text only if all of it is valid in the base, and otherwise returns -1.
  if (mpz_set_str(res, value.c_str(), static_cast<int>(base)) != 0)
  {
    throw std::invalid_argument("stoull");
  }
}

/** Number of significant bits, 0 for the value 0. */
uint64_t
bit_length(const mpz_t val)
{
  // mpz_sizeinbase reports 1 for the value 0, hence the separate case.
  return mpz_sgn(val) == 0 ? 0 : mpz_sizeinbase(val, 2);
}

}  // namespace

void
BitVector::throw_size_error(uint64_t size)
{
  throw Error("bit-vector width " + std::to_string(size)
              + " exceeds the maximum width " + std::to_string(s_max_size));
}

/* --- Construction --------------------------------------------------------- */

BitVector::BitVector(uint64_t size) : d_size(size), d_val_uint64(0)
{
  // A word value is already complete as 0. A wide one turns the union into a GMP integer, after
  // the width check.
  if (!is_gmp()) return;
  check_size(size);
  mpz_init(d_val_gmp);
}

// Once the delegated constructor returns, the object counts as constructed, so if the body throws,
// the destructor still runs and frees the GMP integer.
BitVector::BitVector(uint64_t size, const std::string& value, uint32_t base)
    : BitVector(size)
{
  check_has_digit(value);
  if (!is_gmp())
  {
    // std::stoull negates modulo 2^64, which the masking carries down to the width: "-1" at width
    // 4 becomes 2^64 - 1, then 15.
    d_val_uint64 = uint64_fdiv_r_2exp(size, std::stoull(value, nullptr, base));
    return;
  }
  read_mpz(d_val_gmp, value, base);
  reduce_gmp();
}

BitVector::BitVector(const BitVector& other)
    : d_size(other.d_size), d_val_uint64(0)
{
  if (other.is_gmp())
  {
    mpz_init_set(d_val_gmp, other.d_val_gmp);
    return;
  }
  d_val_uint64 = other.d_val_uint64;
}

BitVector::BitVector(BitVector&& other) noexcept : d_size(other.d_size)
{
  if (other.is_gmp())
  {
    // The GMP integer is a plain struct around its limb pointer: take it.
    d_val_gmp[0] = other.d_val_gmp[0];
  }
  else
  {
    d_val_uint64 = other.d_val_uint64;
  }
  // Width 0 makes other a word value, so its destructor will not clear the limbs that now belong
  // to this object.
  other.d_size = 0;
  other.d_val_uint64 = 0;
}

BitVector&
BitVector::operator=(const BitVector& other)
{
  if (this == &other) return *this;
  if (!other.is_gmp())
  {
    set_word(other.d_size, other.d_val_uint64);
    return *this;
  }
  // This tests the old width of this object, which tells whether a GMP integer already exists;
  // d_size may therefore change only after the branch.
  if (is_gmp())
  {
    mpz_set(d_val_gmp, other.d_val_gmp);
  }
  else
  {
    mpz_init_set(d_val_gmp, other.d_val_gmp);
  }
  d_size = other.d_size;
  return *this;
}

BitVector&
BitVector::operator=(BitVector&& other) noexcept
{
  // Without this test, a self-move would clear the very limbs it is about to take.
  if (this == &other) return *this;
  if (is_gmp()) mpz_clear(d_val_gmp);
  d_size = other.d_size;
  if (other.is_gmp())
  {
    d_val_gmp[0] = other.d_val_gmp[0];
  }
  else
  {
    d_val_uint64 = other.d_val_uint64;
  }
  other.d_size = 0;
  other.d_val_uint64 = 0;
  return *this;
}

BitVector
BitVector::mk_zero(uint64_t size)
{
  return BitVector(size);
}

BitVector
BitVector::mk_one(uint64_t size)
{
  return from_ui(size, 1);
}

BitVector
BitVector::mk_ones(uint64_t size)
{
  BitVector res(size);
  if (!res.is_gmp())
  {
    res.d_val_uint64 = uint64_fdiv_r_2exp(size, ~uint64_t{0});
    return res;
  }
  // Bit size lies one above the width, so the value is briefly 2^size; subtracting 1 brings it
  // back into range with all bits set.
  mpz_setbit(res.d_val_gmp, size);
  mpz_sub_ui(res.d_val_gmp, res.d_val_gmp, 1);
  return res;
}

BitVector
BitVector::mk_min_signed(uint64_t size)
{
  BitVector res(size);
  res.set_bit(size - 1, true);
  return res;
}

BitVector
BitVector::mk_max_signed(uint64_t size)
{
  BitVector res = mk_ones(size);
  res.set_bit(size - 1, false);
  return res;
}

BitVector
BitVector::mk_true()
{
  return from_ui(1, 1);
}

BitVector
BitVector::mk_false()
{
  return BitVector(1);
}

BitVector
BitVector::from_ui(uint64_t size, uint64_t value, bool truncate)
{
  (void)truncate;
  BitVector res(size);
  res.iset(value);
  return res;
}

BitVector
BitVector::from_si(uint64_t size, int64_t value, bool truncate)
{
  (void)truncate;
  BitVector res(size);
  if (!res.is_gmp())
  {
    res.d_val_uint64 = uint64_fdiv_r_2exp(size, static_cast<uint64_t>(value));
    return res;
  }
  // The GMP integer may be negative until the floor reduction that follows: -1 at width 65 becomes
  // 2^65 - 1.
  mpz_set_si(res.d_val_gmp, value);
  res.reduce_gmp();
  return res;
}

bool
BitVector::fits_in_size(uint64_t size, const std::string& str, uint32_t base)
{
  mpz_t val;
  mpz_init(val);
  try
  {
    read_mpz(val, str, base);
  }
  catch (...)
  {
    // mpz_t has no destructor, so the temporary must be cleared by hand before the exception goes
    // on.
    mpz_clear(val);
    throw;
  }
  bool res;
  if (str[0] == '-')
  {
    // |val| <= 2^(size-1): fewer than size bits, or exactly 2^(size-1).
    mpz_abs(val, val);
    uint64_t len = bit_length(val);
    // At width 4, -8 has length 4 and its lowest set bit at 3, so it fits; -9 (1001) has its
    // lowest set bit at 0 and does not.
    res = len < size || (len == size && mpz_scan1(val, 0) == size - 1);
  }
  else
  {
    res = bit_length(val) <= size;
  }
  mpz_clear(val);
  return res;
}

bool
BitVector::fits_in_size(uint64_t size, uint64_t value, bool is_signed)
{
  if (is_signed && static_cast<int64_t>(value) < 0)
  {
    // Magnitude of a negative value, 2^63 for the minimum.
    uint64_t mag = ~value + 1;
    // The width test comes first because it keeps the shift below 64. At width 8 the limit is 128,
    // so -128 fits and -129 does not.
    return size > 64 || mag <= (uint64_t{1} << (size - 1));
  }
  // Zero counts as one digit, and __builtin_clzll is undefined for it. The value 5 gives 64 - 61 =
  // 3.
  uint64_t len = value == 0 ? 1 : 64 - __builtin_clzll(value);
  return len <= size;
}

/* --- Reading and writing the value ---------------------------------------- */

BitVector&
BitVector::iset(const BitVector& bv)
{
  if (is_gmp())
  {
    // Only this object's width selects the union member read from bv, and nothing is reduced, so
    // both rely on equal widths.
    mpz_set(d_val_gmp, bv.d_val_gmp);
  }
  else
  {
    d_val_uint64 = bv.d_val_uint64;
  }
  return *this;
}

BitVector&
BitVector::iset(uint64_t value)
{
  if (is_gmp())
  {
    // No reduction is needed, since a GMP value is wider than 64 bits and any word fits.
    mpz_set_ui(d_val_gmp, value);
  }
  else
  {
    d_val_uint64 = uint64_fdiv_r_2exp(d_size, value);
  }
  return *this;
}

uint64_t
BitVector::to_uint64(bool truncate) const
{
  (void)truncate;
  if (is_gmp()) return mpz_getlimbn(d_val_gmp, 0);
  return d_val_uint64;
}

void
BitVector::set_bit(uint64_t index, bool value)
{
  if (is_gmp())
  {
    if (value)
    {
      mpz_setbit(d_val_gmp, index);
    }
    else
    {
      mpz_clrbit(d_val_gmp, index);
    }
    return;
  }
  // An index at or above the width would break the range [0, 2^width).
  uint64_t mask = uint64_t{1} << index;
  d_val_uint64 = value ? d_val_uint64 | mask : d_val_uint64 & ~mask;
}

void
BitVector::flip_bit(uint64_t index)
{
  if (is_gmp())
  {
    mpz_combit(d_val_gmp, index);
    return;
  }
  d_val_uint64 ^= uint64_t{1} << index;
}

std::string
BitVector::str(uint32_t base) const
{
  if (is_null()) return "(nil)";
  if (base != 10 && base != 16) base = 2;
  if (!is_gmp())
  {
    if (base == 2)
    {
      std::string res(d_size, '0');
      for (uint64_t i = 0; i < d_size; ++i)
      {
        // The text starts with the most significant bit, so bit i lands at position d_size - 1 -
        // i.
        if ((d_val_uint64 >> i) & 1) res[d_size - 1 - i] = '1';
      }
      return res;
    }
    char buf[24];
    snprintf(buf, sizeof(buf), base == 10 ? "%llu" : "%llx",
             static_cast<unsigned long long>(d_val_uint64));
    return buf;
  }
  // The two extra characters are for a sign and the terminator. The size may be one too large in
  // base 10, so the text is cut at the first null character.
  std::string res(mpz_sizeinbase(d_val_gmp, base) + 2, '\0');
  mpz_get_str(res.data(), static_cast<int>(base), d_val_gmp);
  res.resize(res.find('\0'));
  if (base == 2 && res.size() < d_size) res.insert(0, d_size - res.size(), '0');
  return res;
}

uint64_t
BitVector::hash() const
{
  uint64_t h = d_size * s_hash_primes[0];
  if (!is_gmp())
  {
    h ^= d_val_uint64;
    h = (h ^ (h >> 16)) * s_hash_primes[1];
    h = (h ^ (h >> 16)) * s_hash_primes[2];
    return h ^ (h >> 16);
  }
  // Only significant limbs are counted, so equal values of equal width hash alike; a wide zero
  // skips the loop.
  size_t n = mpz_size(d_val_gmp);
  // The starting prime rotates with each limb, so a limb's effect depends on its position.
  for (size_t i = 0, k = 0; i < n; ++i, k = (k + 1) % 3)
  {
    uint64_t limb = mpz_getlimbn(d_val_gmp, i);
    h ^= limb;
    uint64_t a = (h ^ (h >> 16)) * s_hash_primes[k];
    uint64_t b = (a ^ (a >> 16)) * s_hash_primes[(k + 1) % 3];
    uint64_t c = b ^ (b >> 16) ^ (limb >> 32);
    uint64_t d = (c ^ (c >> 16)) * s_hash_primes[(k + 2) % 3];
    uint64_t e = (d ^ (d >> 16)) * s_hash_primes[k];
    h = e ^ (e >> 16);
  }
  return h;
}

/* --- Predicates ----------------------------------------------------------- */

bool
BitVector::is_ones() const
{
  // The value is below 2^width, so the first zero bit is at the width exactly when all bits below
  // it are set.
  if (is_gmp()) return mpz_scan0(d_val_gmp, 0) == d_size;
  return d_val_uint64 == uint64_fdiv_r_2exp(d_size, ~uint64_t{0});
}

bool
BitVector::is_min_signed() const
{
  // If the lowest set bit is the top bit, it is the only one. For 0, mpz_scan1 returns the largest
  // bit count, which does not match.
  if (is_gmp()) return mpz_scan1(d_val_gmp, 0) == d_size - 1;
  return d_val_uint64 == uint64_t{1} << (d_size - 1);
}

bool
BitVector::is_max_signed() const
{
  if (is_gmp()) return mpz_scan0(d_val_gmp, 0) == d_size - 1;
  return d_val_uint64 == (uint64_t{1} << (d_size - 1)) - 1;
}

bool
BitVector::is_power_of_two() const
{
  if (is_gmp()) return mpz_popcount(d_val_gmp) == 1;
  return d_val_uint64 != 0 && (d_val_uint64 & (d_val_uint64 - 1)) == 0;
}

/* --- Comparison ----------------------------------------------------------- */

int32_t
BitVector::signed_compare(const BitVector& bv) const
{
  if (d_size != bv.d_size) return -1;
  bool neg_a = msb();
  bool neg_b = bv.msb();
  if (neg_a && !neg_b) return -1;
  if (!neg_a && neg_b) return 1;
  // With equal signs, two's complement order is unsigned order: at width 4, -3 is 13 and -2 is 14.
  return compare(bv);
}

/* --- Counting ------------------------------------------------------------- */

uint64_t
BitVector::count_trailing_zeros() const
{
  if (is_gmp())
  {
    mp_bitcnt_t pos = mpz_scan1(d_val_gmp, 0);
    // A zero value has no set bit and yields the largest bit count, which is cut to the width.
    return pos > d_size ? d_size : pos;
  }
  if (d_val_uint64 == 0) return d_size;
  return __builtin_ctzll(d_val_uint64);
}

uint64_t
BitVector::count_trailing_ones() const
{
  if (is_gmp())
  {
    mp_bitcnt_t pos = mpz_scan0(d_val_gmp, 0);
    return pos > d_size ? d_size : pos;
  }
  // Inversion also sets the bits above the width, which stop the count there: 15 at width 4 gives
  // 4.
  uint64_t inv = ~d_val_uint64;
  if (inv == 0) return d_size;
  uint64_t res = __builtin_ctzll(inv);
  return res > d_size ? d_size : res;
}

// Walks from the top limb down, adding whole limbs until one holds a stopping bit. At width 70 the
// value 1 gives 6 from the empty top part plus 63 from the low limb, 69 in all.
uint64_t
BitVector::count_leading(bool zeros) const
{
  uint64_t nlimbs = (d_size + 63) / 64;
  uint64_t res = 0;
  for (uint64_t i = nlimbs; i-- > 0;)
  {
    uint64_t limb = is_gmp() ? mpz_getlimbn(d_val_gmp, i) : d_val_uint64;
    uint64_t bits = i == nlimbs - 1 ? d_size - 64 * i : 64;
    // Counting ones becomes counting zeros of the complement, masked so that bits above the width
    // do not stop the count.
    if (!zeros) limb = uint64_fdiv_r_2exp(bits, ~limb);
    if (limb == 0)
    {
      res += bits;
      continue;
    }
    // __builtin_clzll counts over 64 bits, so the unused bits of a partial top limb are taken off.
    return res + __builtin_clzll(limb) - (64 - bits);
  }
  return res;
}

std::ostream&
operator<<(std::ostream& out, const BitVector& bv)
{
  return out << bv.str(2);
}

}  // namespace vorx
