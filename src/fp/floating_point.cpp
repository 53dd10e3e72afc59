/*
 * Builds, compares, computes with and prints concrete floating-point values. An object pairs a
 * format, d_size, with an unpacked value, d_uf: IEEE bits are unpacked on construction, arithmetic
 * and classification work on the unpacked fields, and as_bv packs them again for output.
 * Arithmetic results pass through with_value, which gives them the format of the left operand, so
 * the operands must share one format. The constructors that take only a format leave d_uf null,
 * and a value has to be stored before it is read.
 */
#include "fp/floating_point.h"

#include "fp/symfpu_ops.h"
#include "fp/symfpu_traits.h"
#include "node/node_manager.h"

namespace vorx {

using Traits = fp::SymFpuTraits;
using Ops = fp::SymFpuOps<Traits>;
using UF = FloatingPoint::UnpackedFloat;
using SBV = Traits::sbv;
using UBV = Traits::ubv;

/* --- construction -------------------------------------------------------- */

FloatingPoint::FloatingPoint(const Type& type)
    : d_size(std::make_unique<FloatingPointTypeInfo>(type))
{
}

FloatingPoint::FloatingPoint(const FloatingPointTypeInfo& size)
    : d_size(std::make_unique<FloatingPointTypeInfo>(size))
{
}

FloatingPoint::FloatingPoint(const Type& type, const BitVector& bv)
    : FloatingPoint(type)
{
  // The delegated constructor has already set d_size, which unpack needs to find the field borders
  // in the bits.
  d_uf = std::make_unique<UF>(Ops::unpack(*d_size, UBV(bv)));
}

FloatingPoint::FloatingPoint(const Type& type, const UnpackedFloat& uf)
    : FloatingPoint(type)
{
  d_uf = std::make_unique<UF>(uf);
}

FloatingPoint::FloatingPoint(const Type& type, RoundingMode rm,
                             const FloatingPoint& fp)
    : FloatingPoint(type)
{
  // Two formats are involved: the source's says how to read fp, and this object's says what to
  // round to.
  d_uf = std::make_unique<UF>(
      Ops::convert_float_to_float(*fp.d_size, *d_size, rm, *fp.d_uf));
}

FloatingPoint::FloatingPoint(const Type& type, RoundingMode rm,
                             const BitVector& bv, bool is_signed)
    : FloatingPoint(type)
{
  // The signedness decides the number that is rounded: the bits 1111 stand for -1 when read as
  // signed and for 15 when read as unsigned.
  d_uf = std::make_unique<UF>(
      is_signed ? Ops::convert_sbv_to_float(*d_size, rm, SBV(bv))
                : Ops::convert_ubv_to_float(*d_size, rm, UBV(bv)));
}

FloatingPoint::FloatingPoint(const FloatingPoint& other)
    : d_size(std::make_unique<FloatingPointTypeInfo>(*other.d_size))
{
  // A value that has only a format is copied as such, with d_uf still null.
  if (other.d_uf) d_uf = std::make_unique<UF>(*other.d_uf);
}

FloatingPoint&
FloatingPoint::operator=(const FloatingPoint& other)
{
  if (this == &other) return *this;
  d_size = std::make_unique<FloatingPointTypeInfo>(*other.d_size);
  d_uf = other.d_uf ? std::make_unique<UF>(*other.d_uf) : nullptr;
  return *this;
}

// The moves and the destructor are defaulted here because the header only declares the unpacked
// type. A moved-from value has lost its format too, so it may only be assigned to or destroyed;
// copying it would dereference a null d_size.
FloatingPoint::FloatingPoint(FloatingPoint&& other) noexcept = default;
FloatingPoint& FloatingPoint::operator=(FloatingPoint&& other) noexcept =
    default;
FloatingPoint::~FloatingPoint() = default;

FloatingPoint
FloatingPoint::fpzero(const Type& type, bool sign)
{
  FloatingPoint res(type);
  res.d_uf = std::make_unique<UF>(UF::makeZero(*res.d_size, sign));
  return res;
}

FloatingPoint
FloatingPoint::fpinf(const Type& type, bool sign)
{
  FloatingPoint res(type);
  res.d_uf = std::make_unique<UF>(UF::makeInf(*res.d_size, sign));
  return res;
}

FloatingPoint
FloatingPoint::fpnan(const Type& type)
{
  FloatingPoint res(type);
  res.d_uf = std::make_unique<UF>(UF::makeNaN(*res.d_size));
  return res;
}

FloatingPoint
FloatingPoint::fpfp(NodeManager& nm, const BitVector& sign,
                    const BitVector& exp, const BitVector& sig)
{
  // The significand width of a sort counts the hidden leading bit, which sig does not contain.
  // Fields of 1, 8 and 23 bits give exponent width 8 and significand width 24, together the 32
  // bits of the concatenation.
  Type type = nm.mk_fp_type(exp.size(), sig.size() + 1);
  return FloatingPoint(type, sign.bvconcat(exp).bvconcat(sig));
}

FloatingPoint
FloatingPoint::from_unpacked(NodeManager& nm, const BitVector& sign,
                             const BitVector& exp, const BitVector& sig)
{
  Type type = nm.mk_fp_type(exp.size(), sig.size() + 1);
  return FloatingPoint(type, UF(sign.is_true(), SBV(exp), UBV(sig)));
}

void
FloatingPoint::ieee_bv_as_bvs(const Type& type, const BitVector& bv,
                              BitVector& sign, BitVector& exp, BitVector& sig)
{
  // The hidden bit has no place in the IEEE bits, but its count in s makes room for the sign in n.
  // For e = 8 and s = 24, n is 32: the sign is bit 31, the exponent bits 30 to 23 and the
  // significand bits 22 to 0.
  uint64_t e = type.fp_exp_size(), s = type.fp_sig_size(), n = e + s;
  sign = bv.bvextract(n - 1, n - 1);
  exp = bv.bvextract(n - 2, n - 1 - e);
  sig = bv.bvextract(s - 2, 0);
}

/* --- observers ----------------------------------------------------------- */

uint64_t
FloatingPoint::get_exponent_size() const
{
  return d_size->exponentWidth();
}

uint64_t
FloatingPoint::get_significand_size() const
{
  return d_size->significandWidth();
}

// Requires a stored value. The reference ends its life when set_unpacked or an assignment replaces
// d_uf.
const FloatingPoint::UnpackedFloat&
FloatingPoint::unpacked() const
{
  return *d_uf;
}

void
FloatingPoint::set_unpacked(const UnpackedFloat& uf)
{
  // The format stays as it is, so uf must already have the widths that belong to d_size.
  d_uf = std::make_unique<UF>(uf);
}

size_t
FloatingPoint::hash() const
{
  // Reads the same six fields as compare, so equal values hash alike. The format is not mixed in,
  // and the sum wraps modulo 2^32.
  const uint32_t* p = s_hash_primes;
  uint32_t h =
      static_cast<uint32_t>(d_uf->getNaN()) * p[0]
      + static_cast<uint32_t>(d_uf->getInf()) * p[1]
      + static_cast<uint32_t>(d_uf->getZero()) * p[2]
      + static_cast<uint32_t>(d_uf->getSign()) * p[3]
      + static_cast<uint32_t>(d_uf->getExponent().getBv().hash()) * p[4]
      + static_cast<uint32_t>(d_uf->getSignificand().getBv().hash()) * p[5];
  return h;
}

int32_t
FloatingPoint::compare(const FloatingPoint& fp) const
{
  const UF& a = *d_uf;
  const UF& b = *fp.d_uf;
  // Formats are compared first, so that the exponents and significands below are only compared
  // between values of one format.
  if (d_size->exponentWidth() != fp.d_size->exponentWidth()
      || d_size->significandWidth() != fp.d_size->significandWidth())
  {
    return -1;
  }
  bool same = a.getNaN() == b.getNaN() && a.getInf() == b.getInf()
              && a.getZero() == b.getZero() && a.getSign() == b.getSign()
              && a.getExponent().getBv() == b.getExponent().getBv()
              && a.getSignificand().getBv() == b.getSignificand().getBv();
  return same ? 0 : -1;
}

/* --- classification and comparison --------------------------------------- */

bool
FloatingPoint::fpiszero() const
{
  return d_uf->getZero();
}

bool
FloatingPoint::fpisnormal() const
{
  return symfpu::isNormal<Traits>(*d_size, *d_uf);
}

bool
FloatingPoint::fpissubnormal() const
{
  return symfpu::isSubnormal<Traits>(*d_size, *d_uf);
}

bool
FloatingPoint::fpisnan() const
{
  return d_uf->getNaN();
}

bool
FloatingPoint::fpisinf() const
{
  return d_uf->getInf();
}

bool
FloatingPoint::fpisneg() const
{
  // The NaN test comes first because a NaN has a sign flag as well but counts as neither negative
  // nor positive. Zeros do count: -0 is negative here and +0 is positive.
  return !d_uf->getNaN() && d_uf->getSign();
}

bool
FloatingPoint::fpispos() const
{
  return !d_uf->getNaN() && !d_uf->getSign();
}

bool
FloatingPoint::fpeq(const FloatingPoint& fp) const
{
  return compare(fp) == 0;
}

bool
FloatingPoint::fplt(const FloatingPoint& fp) const
{
  return symfpu::ordering<Traits>(*d_size, *d_uf, *fp.d_uf, false);
}

bool
FloatingPoint::fple(const FloatingPoint& fp) const
{
  // The last argument admits equality. The order is the IEEE one, so +0 and -0 are each at most
  // the other although fpeq tells them apart.
  return symfpu::ordering<Traits>(*d_size, *d_uf, *fp.d_uf, true);
}

bool
FloatingPoint::fpgt(const FloatingPoint& fp) const
{
  // Swaps the operands instead of negating fple: a comparison with NaN must be false both ways,
  // and a negation would turn it true.
  return fp.fplt(*this);
}

bool
FloatingPoint::fpge(const FloatingPoint& fp) const
{
  return fp.fple(*this);
}

/* --- arithmetic ---------------------------------------------------------- */

FloatingPoint
FloatingPoint::with_value(const UnpackedFloat& uf) const
{
  // Starts from a copy of this object's format, so uf must be a result computed for *d_size.
  FloatingPoint res(*d_size);
  res.d_uf = std::make_unique<UF>(uf);
  return res;
}

FloatingPoint
FloatingPoint::fpabs() const
{
  // A NaN is returned with its sign flag untouched, so it still equals this value under compare,
  // which looks at the sign of a NaN too.
  if (d_uf->getNaN()) return *this;
  return with_value(symfpu::absolute<Traits>(*d_size, *d_uf));
}

FloatingPoint
FloatingPoint::fpneg() const
{
  return with_value(symfpu::negate<Traits>(*d_size, *d_uf));
}

FloatingPoint
FloatingPoint::fpsqrt(RoundingMode rm) const
{
  return with_value(Ops::sqrt(*d_size, rm, *d_uf));
}

FloatingPoint
FloatingPoint::fprti(RoundingMode rm) const
{
  return with_value(Ops::round_to_integral(*d_size, rm, *d_uf));
}

FloatingPoint
FloatingPoint::fprem(const FloatingPoint& fp) const
{
  // No rounding mode is taken, as the IEEE remainder of two values of one format is exact.
  return with_value(Ops::remainder(*d_size, *d_uf, *fp.d_uf));
}

FloatingPoint
FloatingPoint::fpadd(RoundingMode rm, const FloatingPoint& fp) const
{
  // There is no separate subtraction: a - b can be formed as a.fpadd(rm, b.fpneg()).
  return with_value(Ops::add(*d_size, rm, *d_uf, *fp.d_uf, true));
}

FloatingPoint
FloatingPoint::fpmul(RoundingMode rm, const FloatingPoint& fp) const
{
  return with_value(Ops::multiply(*d_size, rm, *d_uf, *fp.d_uf));
}

FloatingPoint
FloatingPoint::fpdiv(RoundingMode rm, const FloatingPoint& fp) const
{
  return with_value(Ops::divide(*d_size, rm, *d_uf, *fp.d_uf));
}

FloatingPoint
FloatingPoint::fpfma(RoundingMode rm, const FloatingPoint& fp0,
                     const FloatingPoint& fp1) const
{
  // Computes this * fp0 + fp1 with a single rounding at the end, which can differ from fpmul
  // followed by fpadd, where the product is rounded first.
  return with_value(Ops::fma(*d_size, rm, *d_uf, *fp0.d_uf, *fp1.d_uf));
}

/* --- printing ------------------------------------------------------------ */

BitVector
FloatingPoint::as_bv() const
{
  return Ops::pack(*d_size, *d_uf).getBv();
}

std::string
FloatingPoint::str(uint8_t bv_format) const
{
  // Cuts the packed bits at the same borders as ieee_bv_as_bvs, but takes the widths from d_size.
  uint64_t e = d_size->exponentWidth(), s = d_size->significandWidth(),
           n = e + s;
  BitVector bv = as_bv();
  BitVector sign = bv.bvextract(n - 1, n - 1);
  BitVector exp = bv.bvextract(n - 2, n - 1 - e);
  BitVector sig = bv.bvextract(s - 2, 0);
  if (bv_format == 2)
  {
    return "(fp #b" + sign.str(2) + " #b" + exp.str(2) + " #b" + sig.str(2)
           + ")";
  }
  // Every bv_format other than 2 ends here. Decimal digits do not show a width, so it is written
  // out: 1.0 with e = 5 and s = 11 gives (fp (_ bv0 1) (_ bv15 5) (_ bv0 10)).
  return "(fp (_ bv" + sign.str(10) + " 1) (_ bv" + exp.str(10) + " "
         + std::to_string(e) + ") (_ bv" + sig.str(10) + " "
         + std::to_string(s - 1) + "))";
}

std::ostream&
operator<<(std::ostream& out, const FloatingPoint& fp)
{
  return out << fp.str(2);
}

namespace fp {

std::string
to_string(const FloatingPoint::UnpackedFloat& uf)
{
  // Shows the fields as they are held, not the IEEE ones. The unpacked exponent is signed and has
  // no bias, so 1.0 with 8 exponent bits has exponent zero here, where str prints the biased 127.
  return std::string("nan: ") + (uf.getNaN() ? "1" : "0") + " inf: "
         + (uf.getInf() ? "1" : "0") + " zero: " + (uf.getZero() ? "1" : "0")
         + " sign: " + (uf.getSign() ? "1" : "0")
         + " exponent: " + uf.getExponent().str()
         + " significand: " + uf.getSignificand().str();
}

std::ostream&
operator<<(std::ostream& out, const FloatingPoint::UnpackedFloat& uf)
{
  return out << to_string(uf);
}

}  // namespace fp
}  // namespace vorx
