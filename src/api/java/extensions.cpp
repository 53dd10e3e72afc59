/*
 * Adapts the public interface to the types Java can pass. Numbers coming in are sign-extended to
 * 64 bits; numbers going out are either cut to 32 bits, for ids and hashes, or refused when too
 * large, for sizes and indices. Refusals are thrown as std::invalid_argument, which call() in
 * guard.h turns into a Java exception.
 */
#include "api/java/extensions.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "vorlanix/kind.h"
#include "vorlanix/option.h"
#include "vorlanix/rounding_mode.h"

namespace vorx::jni {

namespace {

// The step through int64_t copies the sign into the upper half: 5 stays 5, and -2 becomes 2^64-2.
uint64_t
sign_extended(jint value)
{
  return static_cast<uint64_t>(static_cast<int64_t>(value));
}

// Distinct numbers can meet here: 2 and 2^32+2 both give 2, and 2^32-1 gives -1.
jint
low_bits(uint64_t value)
{
  return static_cast<jint>(static_cast<uint32_t>(value));
}

/** A size as a Java int; sorts may be wider than an int can say. */
jint
fitting(uint64_t value)
{
  // 2147483647 passes and 2147483648 is refused, where a plain cast would give a negative size.
  if (value > INT32_MAX)
  {
    throw std::invalid_argument("value " + std::to_string(value)
                                + " does not fit into a Java int");
  }
  return static_cast<jint>(value);
}

}  // namespace

void
vorlanix_Options_set(vorlanix::Options& self, jint option, jint value)
{
  self.set(static_cast<vorlanix::Option>(option), sign_extended(value));
}

jint
vorlanix_Term_id(const vorlanix::Term& self)
{
  return low_bits(self.id());
}

jint
vorlanix_Term_hashCode(const vorlanix::Term& self)
{
  // Equal terms have equal hashes and so equal low bits, which keeps the rule Java sets for equals
  // and hashCode.
  return low_bits(std::hash<vorlanix::Term>{}(self));
}

std::vector<int>
vorlanix_Term_indices(const vorlanix::Term& self)
{
  std::vector<int> res;
  // One index that does not fit ends the whole call; no partial list is returned.
  for (uint64_t index : self.indices()) res.push_back(fitting(index));
  return res;
}

std::optional<std::string>
vorlanix_Term_symbol(const vorlanix::Term& self)
{
  auto symbol = self.symbol();
  if (!symbol) return std::nullopt;
  // The result holds its own copy of the text.
  return symbol->get();
}

bool
vorlanix_Term_to_bool(const vorlanix::Term& self)
{
  // Value and sort are checked before the typed read below, so a Boolean constant without a value
  // is refused too.
  if (!self.is_value() || !self.sort().is_bool())
  {
    throw std::invalid_argument("expected Boolean value");
  }
  return self.value<bool>(2);
}

jint
vorlanix_Term_to_rm(const vorlanix::Term& self)
{
  if (!self.is_value() || !self.sort().is_rm())
  {
    throw std::invalid_argument("expected rounding-mode value");
  }
  // The same numbering as the RoundingMode natives in enums.cpp, so Java can compare the two.
  return static_cast<jint>(self.value<vorlanix::RoundingMode>(2));
}

std::string
vorlanix_Term_to_bv(const vorlanix::Term& self)
{
  // Floating-point values are accepted as well as bit-vectors.
  if (!self.is_value() || !(self.sort().is_bv() || self.sort().is_fp()))
  {
    throw std::invalid_argument("expected bit-vector or floating-point value");
  }
  return self.value<std::string>(2);
}

bool
vorlanix_Term_isEqual(const vorlanix::Term& self, const vorlanix::Term& other)
{
  // Compares the terms themselves and not their shortened ids, which may coincide for different
  // terms.
  return self == other;
}

jint
vorlanix_Sort_id(const vorlanix::Sort& self)
{
  return low_bits(self.id());
}

jint
vorlanix_Sort_hashCode(const vorlanix::Sort& self)
{
  return low_bits(std::hash<vorlanix::Sort>{}(self));
}

jint
vorlanix_Sort_bv_size(const vorlanix::Sort& self)
{
  return fitting(self.bv_size());
}

jint
vorlanix_Sort_fp_exp_size(const vorlanix::Sort& self)
{
  return fitting(self.fp_exp_size());
}

jint
vorlanix_Sort_fp_sig_size(const vorlanix::Sort& self)
{
  return fitting(self.fp_sig_size());
}

jint
vorlanix_Sort_fun_arity(const vorlanix::Sort& self)
{
  return fitting(self.fun_arity());
}

bool
vorlanix_Sort_isEqual(const vorlanix::Sort& self, const vorlanix::Sort& other)
{
  return self == other;
}

vorlanix::Sort
vorlanix_TermManager_mk_bv_sort(vorlanix::TermManager& self, jint size)
{
  // A negative size arrives as a huge unsigned one, so it is left to mk_bv_sort to judge.
  return self.mk_bv_sort(sign_extended(size));
}

vorlanix::Sort
vorlanix_TermManager_mk_fp_sort(vorlanix::TermManager& self, jint exp_size,
                                jint sig_size)
{
  return self.mk_fp_sort(sign_extended(exp_size), sign_extended(sig_size));
}

vorlanix::Term
vorlanix_TermManager_mk_term(vorlanix::TermManager& self, jint kind,
                             const std::vector<vorlanix::Term>& args,
                             const std::vector<int>& indices)
{
  // mk_term gets 64-bit indices, so each int is widened first; the order is kept.
  std::vector<uint64_t> idx;
  idx.reserve(indices.size());
  for (int i : indices) idx.push_back(sign_extended(i));
  return self.mk_term(static_cast<vorlanix::Kind>(kind), args, idx);
}

vorlanix::Term
vorlanix_TermManager_mk_const(vorlanix::TermManager& self,
                              const vorlanix::Sort& sort,
                              const std::string& symbol)
{
  return self.mk_const(sort, symbol);
}

vorlanix::Term
vorlanix_TermManager_mk_var(vorlanix::TermManager& self,
                            const vorlanix::Sort& sort,
                            const std::string& symbol)
{
  return self.mk_var(sort, symbol);
}

std::string
vorlanix_Vorlanix_print_formula(const vorlanix::Vorlanix& self)
{
  std::ostringstream out;
  // The formula is collected in memory, because Java receives one string and not a stream.
  self.print_formula(out, "smt2");
  return out.str();
}

}  // namespace vorx::jni
