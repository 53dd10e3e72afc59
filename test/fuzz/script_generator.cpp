/*
 * Turns input choices into the text of one SMT-LIB script. run() fixes the logic first, because
 * later choices consult its theory flags, and then writes options, declarations, commands and a
 * last query. term() hands a wanted sort to the builder for that sort, which calls term() again
 * for operands of the sorts its operator needs, so sorts match by construction. All choices read
 * one shared byte source; at its end each is 0, which makes term() return a literal and so ends
 * the recursion.
 */
#include "script_generator.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorx::fuzz {

namespace {

// The flags gate which sorts and operators are drawn. Each row with arrays, funs or quant also has
// bv, and declare(), quantifier() and the array cases rely on that: they draw bit-vector widths
// without testing the bv flag. A new row has to keep this.
struct Theories
{
  const char* logic;
  bool bv, arrays, funs, fp, quant;
};

constexpr std::array<Theories, 10> s_logics{{
    {"QF_BV", true, false, false, false, false},
    {"QF_ABV", true, true, false, false, false},
    {"QF_UFBV", true, false, true, false, false},
    {"QF_AUFBV", true, true, true, false, false},
    {"QF_FP", false, false, false, true, false},
    {"QF_BVFP", true, false, false, true, false},
    {"QF_ABVFP", true, true, false, true, false},
    {"BV", true, false, false, false, true},
    {"UFBV", true, false, true, false, true},
    {"ALL", true, true, true, true, true},
}};

enum class SortKind
{
  BOOL,
  BV,
  FP,
  RM,
  ARRAY
};

// same() compares all three fields, so a field that the kind does not use must stay 0.
struct Sort
{
  SortKind kind;
  uint32_t a = 0;  // width, exponent size or index width
  uint32_t b = 0;  // significand size or element width
};

constexpr std::array<uint32_t, 5> s_widths{1, 2, 3, 4, 8};
constexpr std::array<std::array<uint32_t, 2>, 2> s_formats{{{2, 3}, {3, 5}}};

// The operators, shared with the Python campaigns.
#define VORX_VOCABULARY(group, ...) \
  constexpr auto s_##group = std::to_array<const char*>({__VA_ARGS__});
#include "vocabulary.def"
#undef VORX_VOCABULARY

/** One of the two operators of a pair, by a coin. */
const char*
either(const std::array<const char*, 2>& pair, bool first)
{
  // The parameter type fixes the length at two, so passing a vocabulary group of another size does
  // not compile.
  return pair[first ? 0 : 1];
}

std::string
bv_sort(uint32_t w)
{
  return "(_ BitVec " + std::to_string(w) + ")";
}

std::string
print(const Sort& s)
{
  switch (s.kind)
  {
    case SortKind::BOOL: return "Bool";
    case SortKind::BV: return bv_sort(s.a);
    case SortKind::FP:
      return "(_ FloatingPoint " + std::to_string(s.a) + " "
             + std::to_string(s.b) + ")";
    case SortKind::RM: return "RoundingMode";
    case SortKind::ARRAY:
      return "(Array " + bv_sort(s.a) + " " + bv_sort(s.b) + ")";
  }
  return "Bool";
}

bool
same(const Sort& x, const Sort& y)
{
  return x.kind == y.kind && x.a == y.a && x.b == y.b;
}

struct Symbol
{
  std::string name;
  Sort sort;
  std::vector<Sort> domain;  // empty for constants and variables
};

class Generator
{
 public:
  Generator(ByteSource& bytes) : d_bytes(bytes) {}

  Script run();

 private:
  uint32_t pick(uint32_t n) { return d_bytes.pick(n); }
  bool flip() { return d_bytes.flip(); }

  Sort any_sort();
  Sort bv(uint32_t w) const { return {SortKind::BV, w, 0}; }
  uint32_t width() { return s_widths[pick(s_widths.size())]; }
  void declare(std::string& out);
  std::string options();
  std::string command();
  std::string query();

  std::string term(const Sort& s, uint32_t depth);
  std::string leaf(const Sort& s);
  std::string literal(const Sort& s);
  std::string bool_term(uint32_t depth);
  std::string bv_term(uint32_t w, uint32_t depth);
  std::string fp_term(const Sort& s, uint32_t depth);
  std::string quantifier(uint32_t depth);
  std::string app(const char* op, std::initializer_list<std::string> args);

  ByteSource& d_bytes;
  Theories d_th{};
  std::vector<Symbol> d_symbols;
  std::vector<Symbol> d_bound;
  uint32_t d_names = 0;
  uint32_t d_levels = 0;
};

std::string
Generator::app(const char* op, std::initializer_list<std::string> args)
{
  std::string r = "(";
  r += op;
  for (const std::string& a : args) r += " " + a;
  return r + ")";
}

Sort
Generator::any_sort()
{
  // A choice whose theory is off is drawn again. The loop ends at the latest with the input, as
  // pick() then gives 0 and the sort is Bool.
  for (;;)
  {
    switch (pick(6))
    {
      case 0: return {SortKind::BOOL};
      case 1:
      case 2:
        if (d_th.bv) return bv(width());
        break;
      case 3:
        if (d_th.fp)
        {
          const auto& f = s_formats[pick(s_formats.size())];
          return {SortKind::FP, f[0], f[1]};
        }
        break;
      case 4:
        if (d_th.fp) return {SortKind::RM};
        break;
      case 5:
        if (d_th.arrays) return {SortKind::ARRAY, width(), width()};
        break;
    }
    if (!d_th.bv && !d_th.fp) return {SortKind::BOOL};
  }
}

void
Generator::declare(std::string& out)
{
  uint32_t n = 2 + pick(6);
  for (uint32_t i = 0; i < n; ++i)
  {
    Symbol sym{std::string("c").append(std::to_string(i)), any_sort(), {}};
    out += "(declare-const " + sym.name + " " + print(sym.sort) + ")\n";
    d_symbols.push_back(sym);
  }
  if (!d_th.funs) return;
  uint32_t nf = 1 + pick(2);
  for (uint32_t i = 0; i < nf; ++i)
  {
    // The non-empty domain is what tells a function from a constant in leaf() and bv_term(). The
    // result is always a bit-vector, so bv_term() can match it by width alone.
    Symbol f{
        std::string("f").append(std::to_string(i)), bv(width()), {bv(width())}};
    if (flip()) f.domain.push_back({SortKind::BOOL});
    out += "(declare-fun " + f.name + " (";
    for (const Sort& d : f.domain) out += print(d) + " ";
    out += ") " + print(f.sort) + ")\n";
    d_symbols.push_back(f);
  }
}

std::string
Generator::literal(const Sort& s)
{
  switch (s.kind)
  {
    case SortKind::BOOL: return flip() ? "true" : "false";
    case SortKind::BV: {
      std::string r = "#b";
      for (uint32_t i = 0; i < s.a; ++i) r += flip() ? '1' : '0';
      return r;
    }
    case SortKind::FP: {
      switch (pick(5))
      {
        case 0:
          return "(_ +zero " + std::to_string(s.a) + " " + std::to_string(s.b)
                 + ")";
        case 1:
          return "(_ -oo " + std::to_string(s.a) + " " + std::to_string(s.b)
                 + ")";
        case 2:
          return "(_ NaN " + std::to_string(s.a) + " " + std::to_string(s.b)
                 + ")";
        default:
          // The significand size b counts the hidden bit, which the fp triple leaves out: format
          // (2, 3) is written with 1, 2 and 2 bits.
          return app("fp",
                     {literal(bv(1)), literal(bv(s.a)), literal(bv(s.b - 1))});
      }
    }
    case SortKind::RM: return s_FP_ROUNDING[pick(s_FP_ROUNDING.size())];
    case SortKind::ARRAY:
      // One value for the whole array: widths 2 and 4 give, for example, ((as const (Array (_
      // BitVec 2) (_ BitVec 4))) #b0101).
      return "((as const " + print(s) + ") " + literal(bv(s.b)) + ")";
  }
  return "true";
}

// Offers the bound variables and constants of exactly this sort; functions are left out because
// they need arguments. Operators also derive widths outside s_widths, such as 5, which no symbol
// has, and then literal() supplies the term.
std::string
Generator::leaf(const Sort& s)
{
  std::vector<const Symbol*> fits;
  for (const Symbol& v : d_bound)
    if (same(v.sort, s)) fits.push_back(&v);
  for (const Symbol& c : d_symbols)
    if (c.domain.empty() && same(c.sort, s)) fits.push_back(&c);
  if (fits.empty() || pick(4) == 0) return literal(s);
  return fits[pick(fits.size())]->name;
}

std::string
Generator::term(const Sort& s, uint32_t depth)
{
  if (depth == 0 || pick(4) == 0) return leaf(s);
  // An ite fits every sort, so it is tried before the split by sort. For rounding modes it is the
  // only compound term.
  if (pick(8) == 0)
    return app("ite",
               {bool_term(depth - 1), term(s, depth - 1), term(s, depth - 1)});
  switch (s.kind)
  {
    case SortKind::BOOL: return bool_term(depth);
    case SortKind::BV: return bv_term(s.a, depth);
    case SortKind::FP: return fp_term(s, depth);
    case SortKind::RM: return leaf(s);
    case SortKind::ARRAY:
      // The result of a store has the sort of its array operand, so that operand takes s itself,
      // the index width a and the element width b.
      return app("store", {term(s, depth - 1), term(bv(s.a), depth - 1),
                           term(bv(s.b), depth - 1)});
  }
  return leaf(s);
}

// A case whose theory is off breaks out of the switch to a leaf, so the operator does not appear
// in a logic that lacks it.
std::string
Generator::bool_term(uint32_t depth)
{
  const Sort b{SortKind::BOOL};
  uint32_t d = depth - 1;
  switch (pick(10))
  {
    case 0: return app("not", {term(b, d)});
    case 1:
      return app(s_CONNECTIVES[pick(s_CONNECTIVES.size())],
                 {term(b, d), term(b, d)});
    case 2:
    case 3: {
      // Drawn once, so that both sides share the sort. An array sort that is turned away is
      // replaced by its element sort: widths 2 and 4 lead to a comparison of 4-bit terms.
      Sort s = any_sort();
      // Equalities between array terms are mostly refused; keep them rare.
      if (s.kind == SortKind::ARRAY && pick(4) != 0) s = bv(s.b);
      const char* op = pick(3) == 0 ? "distinct" : "=";
      return app(op, {term(s, d), term(s, d)});
    }
    case 4:
    case 5:
      if (d_th.bv)
      {
        uint32_t w = width();
        return app(s_BV_COMPARE[pick(s_BV_COMPARE.size())],
                   {term(bv(w), d), term(bv(w), d)});
      }
      break;
    case 6:
      if (d_th.fp)
      {
        const auto& f = s_formats[pick(s_formats.size())];
        Sort s{SortKind::FP, f[0], f[1]};
        // One draw covers both groups. Indices below the classification count take one operand;
        // the others, shifted down by that count, take two.
        uint32_t i = pick(s_FP_CLASSIFY.size() + s_FP_COMPARE.size());
        if (i < s_FP_CLASSIFY.size())
          return app(s_FP_CLASSIFY[i], {term(s, d)});
        return app(s_FP_COMPARE[i - s_FP_CLASSIFY.size()],
                   {term(s, d), term(s, d)});
      }
      break;
    case 7:
      // d_bound holds the variables in scope, so this allows at most three nested quantifiers.
      if (d_th.quant && d_bound.size() < 3) return quantifier(depth);
      break;
    default: break;
  }
  return leaf(b);
}

std::string
Generator::quantifier(uint32_t depth)
{
  // d_names also numbers the named assertions and never goes back, so an inner variable cannot
  // hide an outer one.
  Symbol v{std::string("q").append(std::to_string(d_names++)), bv(width()), {}};
  d_bound.push_back(v);
  std::string body = term({SortKind::BOOL}, depth - 1);
  // Popped as soon as the body is done; otherwise leaf() would offer the variable outside its
  // quantifier.
  d_bound.pop_back();
  return std::string("(") + (flip() ? "forall" : "exists") + " ((" + v.name
         + " " + print(v.sort) + ")) " + body + ")";
}

// Operand widths are worked back from the wanted width w. Cases that cannot serve this width or
// logic end in a leaf.
std::string
Generator::bv_term(uint32_t w, uint32_t depth)
{
  uint32_t d = depth - 1;
  std::string ws = std::to_string(w);
  switch (pick(12))
  {
    case 0:
    case 1:
      return app(s_BV_BINARY[pick(s_BV_BINARY.size())],
                 {term(bv(w), d), term(bv(w), d)});
    case 2: return app(either(s_BV_UNARY, flip()), {term(bv(w), d)});
    case 3:
      if (w > 1)
      {
        // lo lies between 1 and w - 1, so both parts have at least one bit: w = 8 with lo = 3
        // joins 5 and 3 bits. A single bit cannot be split, so width 1 uses bvcomp, whose result
        // is one bit.
        uint32_t lo = 1 + pick(w - 1);
        return app("concat", {term(bv(w - lo), d), term(bv(lo), d)});
      }
      return app("bvcomp", {term(bv(2), d), term(bv(2), d)});
    case 4: {
      // The operand is extra bits wider and lo is at most extra, so the slice stays inside it.
      // With w = 4, extra = 3 and lo = 2, bits 5 to 2 of a 7-bit term are taken, again 4 bits.
      uint32_t extra = pick(4), lo = pick(extra + 1);
      return "((_ extract " + std::to_string(w - 1 + lo) + " "
             + std::to_string(lo) + ") " + term(bv(w + extra), d) + ")";
    }
    case 5:
      if (w > 1)
      {
        // k stays below w, so the operand keeps at least one bit: w = 4 and k = 3 extend a 1-bit
        // term.
        uint32_t k = 1 + pick(w - 1);
        return std::string("((_ ") + either(s_BV_EXTEND, flip()) + " "
               + std::to_string(k) + ") " + term(bv(w - k), d) + ")";
      }
      break;
    case 6:
      // Amounts go up to 2w - 1, for w = 4 from 0 to 7, so rotations by the full width and more
      // occur too.
      return std::string("((_ ") + either(s_BV_ROTATE, flip()) + " "
             + std::to_string(pick(2 * w)) + ") " + term(bv(w), d) + ")";
    case 7:
      if (d_th.arrays)
      {
        // Only the element width has to be w. The index width is free, but the index term must
        // repeat it.
        Sort a{SortKind::ARRAY, width(), w};
        return app("select", {term(a, d), term(bv(a.a), d)});
      }
      break;
    case 8:
      // Takes the first function whose result has width w and gives it one term for each domain
      // sort. Without a match the case ends in a leaf.
      for (const Symbol& f : d_symbols)
      {
        if (f.domain.empty() || f.sort.a != w) continue;
        std::string r = "(" + f.name;
        for (const Sort& s : f.domain) r.append(" ").append(term(s, d));
        return r + ")";
      }
      break;
    case 9:
      if (d_th.fp)
      {
        const auto& f = s_formats[pick(s_formats.size())];
        return std::string("((_ ") + either(s_FP_TO_BV, flip()) + " " + ws
               + ") " + leaf({SortKind::RM}) + " "
               + term({SortKind::FP, f[0], f[1]}, d) + ")";
      }
      break;
    default: break;
  }
  return leaf(bv(w));
}

std::string
Generator::fp_term(const Sort& s, uint32_t depth)
{
  uint32_t d = depth - 1;
  // Drawn before the operator is known, so it uses up bytes even where no rounding mode is needed.
  // Moving it would change what an existing input decodes to.
  std::string rm = term({SortKind::RM}, d);
  std::string idx = std::to_string(s.a) + " " + std::to_string(s.b);
  switch (pick(10))
  {
    case 0:
    case 1:
      return app(s_FP_ROUNDED_BINARY[pick(s_FP_ROUNDED_BINARY.size())],
                 {rm, term(s, d), term(s, d)});
    case 2: return app("fp.fma", {rm, term(s, d), term(s, d), term(s, d)});
    case 3: return app(either(s_FP_ROUNDED_UNARY, flip()), {rm, term(s, d)});
    case 4:
      return app(s_FP_BINARY[pick(s_FP_BINARY.size())],
                 {term(s, d), term(s, d)});
    case 5: return app(either(s_FP_UNARY, flip()), {term(s, d)});
    case 6: {
      const auto& f = s_formats[pick(s_formats.size())];
      return "((_ to_fp " + idx + ") " + rm + " "
             + term({SortKind::FP, f[0], f[1]}, d) + ")";
    }
    case 7:
      if (d_th.bv)
      {
        return std::string("((_ ") + either(s_FP_FROM_BV, flip()) + " " + idx
               + ") " + rm + " " + term(bv(width()), d) + ")";
      }
      break;
    case 8:
      // This form of to_fp reads a bit pattern: it takes no rounding mode, and its operand needs
      // as many bits as the format, 8 for (3, 5).
      if (d_th.bv)
        return "((_ to_fp " + idx + ") " + term(bv(s.a + s.b), d) + ")";
      break;
    default: break;
  }
  return leaf(s);
}

std::string
Generator::options()
{
  static constexpr std::array<const char*, 9> choices{
      "(set-option :bv-solver \"prop\")\n",
      "(set-option :bv-solver \"preprop\")\n",
      "(set-option :rewrite-level 0)\n",
      "(set-option :rewrite-level 1)\n",
      "(set-option :abstraction true)\n",
      "(set-option :abstraction-bv-size 2)\n",
      "(set-option :preprocess false)\n",
      "(set-option :pp-variable-subst false)\n",
      "(set-option :pp-skeleton-preproc true)\n"};
  std::string out;
  // Zero to three lines, possibly repeated. When there are none, the script fuzz target skips its
  // second run, having nothing to compare.
  uint32_t n = pick(4);
  for (uint32_t i = 0; i < n; ++i) out += choices[pick(choices.size())];
  return out;
}

std::string
Generator::command()
{
  const Sort b{SortKind::BOOL};
  switch (pick(10))
  {
    case 0: ++d_levels; return "(push 1)\n";
    case 1:
      // With no level open the pop becomes a plain assertion, which keeps d_levels from wrapping
      // below 0.
      if (d_levels == 0) break;
      --d_levels;
      return "(pop 1)\n";
    case 2: return "(check-sat)\n";
    case 3:
      return "(check-sat-assuming (" + term(b, 1) + " " + term(b, 1) + "))\n";
    case 4:
      return "(assert (! " + term(b, 1 + pick(4)) + " :named a"
             + std::to_string(d_names++) + "))\n";
    default: break;
  }
  return "(assert " + term(b, 1 + pick(4)) + ")\n";
}

// A query that does not fit the last answer is an error that ends the
// script, so only the last command asks.
std::string
Generator::query()
{
  switch (pick(5))
  {
    case 0:
      return "(get-value (" + term(any_sort(), 2) + " " + term(any_sort(), 2)
             + "))\n";
    case 1: return "(get-model)\n";
    case 2: return "(get-unsat-core)\n";
    case 3: return "(get-unsat-assumptions)\n";
    default: return "";
  }
}

Script
Generator::run()
{
  d_th = s_logics[pick(s_logics.size())];
  Script script;
  // Kept apart from the body so that the caller can run the same body with and without them.
  script.options = options();
  std::string& out = script.body;
  // The produce settings belong to the body, so they are on in both runs when the last query asks
  // for a model, core or assumptions.
  out =
      "(set-option :produce-models true)\n"
      "(set-option :produce-unsat-cores true)\n"
      "(set-option :produce-unsat-assumptions true)\n"
      "(set-logic "
      + std::string(d_th.logic) + ")\n";
  declare(out);
  uint32_t n = 1 + pick(12);
  // Stops early when the input is used up. Empty input gives QF_BV, the Bool constants c0 and c1,
  // no command, then check-sat and (get-value (false false)).
  for (uint32_t i = 0; i < n && !d_bytes.done(); ++i) out += command();
  out += "(check-sat)\n" + query();
  return script;
}

}  // namespace

Script
generate_script(ByteSource& bytes)
{
  // run() does not reset the symbols, names or levels, so each script gets a new Generator.
  return Generator(bytes).run();
}

}  // namespace vorx::fuzz
