// Random terms over odd symbols: every printed text must be lexically legal
// SMT-LIB v2.6, must read back as the very term it was printed from, and the
// system's own parser must read it back to a term that prints as the same
// text.
#include <memory>
#include <random>

#include "backtrack/assertion_stack.h"
#include "backtrack/backtrack_manager.h"
#include "parser/smt2/lexer.h"
#include "parser_reader.h"
#include "printer_fixture.h"
#include "sexpr_reader.h"
#include "term_reader.h"

namespace vorx::test {
namespace {

// Names that need bars, that must not be taken for syntax, or both. None
// equals a theory symbol: quoting cannot keep |true| apart from true.
const char* const s_bv_names[] = {
    "let",
    "forall",
    "_",
    "!",
    "as",
    "match",
    "assert",
    "par",
    "NUMERAL",
    "declare-fun",
    "exit",
    "1x",
    "0",
    "007",
    "a b",
    " ",
    "",
    "x\ty",
    "line\nbreak",
    "cr\r",
    "\xc3\xa9",
    "\xe6\x97\xa5\xe6\x9c\xac",
    "a.b",
    "+1",
    "-",
    "~",
    "#b01",
    "#x0",
    ":kw",
    "(p)",
    "\"q\"",
    "semi;colon",
    "x'",
    "a,b",
    "[x]",
    "{y}",
    "|quoted|",
    "@vorx.foo",
    "`tick`",
    "a#b",
    "_let",
    "_let0",
    "|_let2|",
    "@def0",
    "@def1",
};
// The Boolean, bit-vector and variable names must stay distinct even with outer bars removed,
// because TermReader keeps one node per symbol identity and a clash would read back as the wrong
// node.
const char* const s_bool_names[] = {
    "push",    "BINARY",   "exists", "check-sat", "9lives",
    "b o o l", "\xce\xbb", "|q b|",  "set-logic",
};
const char* const s_var_names[] = {"v", "w w", "8", "STRING", "define-sort"};

// Generates random terms and sends their printed text through three readers: the system's lexer,
// the independent TermReader, and the system's parser with a second print. The generators share
// the pools and the scope of bound variables, so their state carries over from one root to the
// next within a test.
class PrinterRoundTrip : public PrinterTest
{
 protected:
  void SetUp() override
  {
    for (const char* name : s_bv_names)
    {
      d_bvs.push_back(d_nm.mk_const(d_bv8, name));
    }
    for (const char* name : s_bool_names)
    {
      d_bools.push_back(d_nm.mk_const(d_bool, name));
    }
    for (const char* name : s_var_names)
    {
      d_vars.push_back(d_nm.mk_var(d_bv8, name));
    }
    // Has to come last, since the declarations are written from the constants created above.
    d_reprinter = std::make_unique<TermReprinter>(declarations());
  }

  // Draws from 0 to n - 1. n must not be 0, as n - 1 would wrap around; callers test a pool or
  // scope for emptiness first.
  size_t pick(size_t n)
  {
    return std::uniform_int_distribution<size_t>(0, n - 1)(d_rng);
  }
  // chance(30) holds for the draws 0 to 29, so for 30 of 100.
  bool chance(unsigned percent) { return pick(100) < percent; }

  // The result is 8 bits wide in every branch, which lets the operators combine any two results.
  // The depth bounds the recursion but not the size of the term, because a pooled term may be
  // deeper than what is left.
  Node gen_bv(unsigned depth)
  {
    if (depth == 0 || chance(15))
    {
      if (chance(20)) return bv(8, pick(256));
      if (!d_scope.empty() && chance(40)) return d_scope[pick(d_scope.size())];
      return d_bvs[pick(d_bvs.size())];
    }
    // Reusing an earlier term creates the shared subterms that lets and definitions are printed
    // for.
    if (!d_bv_pool.empty() && chance(25))
      return d_bv_pool[pick(d_bv_pool.size())];
    static const Kind binary[] = {Kind::BV_ADD, Kind::BV_MUL, Kind::BV_AND,
                                  Kind::BV_XOR, Kind::BV_SUB, Kind::BV_SHL,
                                  Kind::BV_UDIV};
    Node result;
    switch (pick(4))
    {
      case 0:
        result =
            mk(chance(50) ? Kind::BV_NOT : Kind::BV_NEG, {gen_bv(depth - 1)});
        break;
      case 1:
        result = mk(Kind::ITE, {gen_bool(depth - 1), gen_bv(depth - 1),
                                gen_bv(depth - 1)});
        break;
      case 2:
        // Two 8-bit terms concatenate to 16 bits, and extracting bits 11 to 4 gives 11 - 4 + 1 = 8
        // bits again, taken from both halves.
        result =
            mk(Kind::BV_EXTRACT,
               {mk(Kind::BV_CONCAT, {gen_bv(depth - 1), gen_bv(depth - 1)})},
               {11, 4});
        break;
      default:
        result = mk(binary[pick(std::size(binary))],
                    {gen_bv(depth - 1), gen_bv(depth - 1)});
    }
    // Only compound terms enter the pool; the leaves returned above do not.
    d_bv_pool.push_back(result);
    return result;
  }

  // The Boolean counterpart of gen_bv. The two call each other, through ITE in one direction and
  // comparisons in the other, and the depth falls with each call that builds a subterm.
  Node gen_bool(unsigned depth)
  {
    if (depth == 0 || chance(10))
    {
      if (chance(10)) return d_nm.mk_value(chance(50));
      return d_bools[pick(d_bools.size())];
    }
    if (!d_bool_pool.empty() && chance(25))
      return d_bool_pool[pick(d_bool_pool.size())];
    static const Kind connectives[] = {Kind::AND, Kind::OR, Kind::XOR,
                                       Kind::IMPLIES};
    Node result;
    switch (pick(6))
    {
      case 0: result = mk(Kind::NOT, {gen_bool(depth - 1)}); break;
      case 1:
        result = mk(Kind::EQUAL, {gen_bv(depth - 1), gen_bv(depth - 1)});
        break;
      case 2:
        result = mk(chance(50) ? Kind::BV_ULT : Kind::BV_SLE,
                    {gen_bv(depth - 1), gen_bv(depth - 1)});
        break;
      case 3:
        result = mk(Kind::DISTINCT,
                    {gen_bv(depth - 1), gen_bv(depth - 1), gen_bv(depth - 1)});
        break;
      case 4: result = gen_binder(depth); break;
      default:
        result = mk(connectives[pick(std::size(connectives))],
                    {gen_bool(depth - 1), gen_bool(depth - 1)});
    }
    d_bool_pool.push_back(result);
    return result;
  }

  // Terms built under a binder may hold its variable: they leave the pools
  // when the binder is done.
  Node gen_binder(unsigned depth)
  {
    // The marks remember the pool sizes before the body. Nested binders cut back only to their
    // own, later marks, so everything below these marks survives.
    const size_t bv_mark = d_bv_pool.size(), bool_mark = d_bool_pool.size();
    // The draw ignores the scope, so a nested binder can bind the same variable again and shadow
    // the outer one.
    Node var = d_vars[pick(d_vars.size())];
    d_scope.push_back(var);
    // The variable is the left side of the comparison, so each body uses it at least once.
    Node body = mk(Kind::AND, {mk(Kind::BV_ULE, {var, gen_bv(depth - 1)}),
                               gen_bool(depth - 1)});
    d_scope.pop_back();
    d_bv_pool.resize(bv_mark);
    d_bool_pool.resize(bool_mark);
    return mk(chance(50) ? Kind::FORALL : Kind::EXISTS, {var, body});
  }

  void add_symbols(TermReader& reader, bool declared) const
  {
    for (const Node& c : d_bvs) reader.add_symbol(c, declared);
    for (const Node& c : d_bools) reader.add_symbol(c, declared);
    // Variables are known as declared in both modes, because scripts declare constants only and
    // read_binder must find the variable by name.
    for (const Node& v : d_vars) reader.add_symbol(v, true);
  }

  // Declarations of the free constants for the system's parser.
  std::string declarations() const
  {
    std::stringstream ss;
    ss << "(set-logic BV)";
    for (const Node& c : d_bvs)
    {
      ss << "(declare-const ";
      // The printer writes the name itself, so a declaration spells an odd symbol just as the
      // printed terms do.
      Printer::print_symbol(ss, c);
      ss << " (_ BitVec 8))";
    }
    for (const Node& c : d_bools)
    {
      ss << "(declare-const ";
      Printer::print_symbol(ss, c);
      ss << " Bool)";
    }
    return ss.str();
  }

  // The system's own lexer must read the text without an error.
  static void check_lexes(const std::string& text)
  {
    using parser::smt2::Token;
    std::istringstream in(text);
    parser::smt2::Lexer lexer;
    lexer.init(&in);
    for (Token token = lexer.next_token(); token != Token::ENDOFFILE;
         token = lexer.next_token())
    {
      // ASSERT_NE leaves only this helper, not the calling test; the test loops look at
      // HasFatalFailure for that reason.
      ASSERT_NE(token, Token::INVALID) << lexer.error_msg() << "\n" << text;
    }
  }

  // The text must be one term, the expected one to the independent reader.
  void expect_term(const std::string& text, const Node& expected)
  {
    std::vector<SExpr> exprs;
    std::string error;
    ASSERT_TRUE(read_sexprs(text, exprs, error)) << error << "\n" << text;
    ASSERT_EQ(exprs.size(), 1u) << text;
    // Reads into the same node manager that made the expected term, which is what makes the
    // comparison of nodes below meaningful.
    TermReader reader(d_nm);
    add_symbols(reader, true);
    Node back = reader.read(exprs[0]);
    ASSERT_FALSE(back.is_null()) << reader.error() << "\n" << text;
    EXPECT_EQ(back, expected) << text;
  }

  void check_term(const Node& root, bool letify)
  {
    const std::string text = str(root, util::set_letify(letify));
    check_lexes(text);
    expect_term(text, root);
    // Fixes the let setting, so that the second print is made the same way as the first.
    auto reprint = [&](const std::string& in, std::string& out,
                       std::string& err) {
      return d_reprinter->reprint(in, letify, out, err);
    };
    std::string again, error;
    ASSERT_TRUE(reprint(text, again, error)) << error << "\n" << text;
    // The text printed after parsing is compared with as_built(d_nm, root), not with root itself.
    expect_term(again, as_built(d_nm, root));
    check_fixpoint(text, again, reprint);
  }

  // With levels through an assertion stack (a push before each root marked
  // so), else as a list at level 0.
  static std::string print_script(const std::vector<Node>& roots,
                                  const std::vector<bool>& pushes, bool letify,
                                  bool levelled, std::vector<uint64_t>& levels)
  {
    backtrack::BacktrackManager bm;
    backtrack::AssertionStack stack(&bm);
    for (size_t i = 0; i < roots.size(); ++i)
    {
      // The push comes before push_back so that the root lands on the new level. Push marks of
      // false, true, false give levels 0, 1, 1; without levels no push happens and all are 0.
      if (levelled && pushes[i]) bm.push();
      stack.push_back(roots[i]);
      levels.push_back(bm.num_levels());
    }
    std::stringstream ss;
    ss << util::set_letify(letify);
    if (levelled)
    {
      Printer::print_formula(ss, stack.view());
    }
    else
    {
      Printer::print_formula(ss, roots);
    }
    return ss.str();
  }

  // To the independent reader the script must assert the roots (but true)
  // at their levels.
  void expect_script(const std::string& text, const std::vector<Node>& roots,
                     const std::vector<uint64_t>& levels)
  {
    std::vector<SExpr> script;
    std::string error;
    ASSERT_TRUE(read_sexprs(text, script, error)) << error << "\n" << text;
    TermReader reader(d_nm);
    // Constants start undeclared, so a script that uses one before declaring it fails to read.
    add_symbols(reader, false);
    std::vector<std::pair<Node, uint64_t>> assertions;
    std::string logic;
    ASSERT_TRUE(reader.read_script(script, assertions, logic))
        << reader.error() << "\n"
        << text;
    // k counts the assertions read and i the roots. For roots a, true, b the printed script holds
    // two assertions, and b at i = 2 is compared with k = 1.
    size_t k = 0;
    for (size_t i = 0; i < roots.size(); ++i)
    {
      if (roots[i].is_value() && roots[i].value<bool>()) continue;
      ASSERT_LT(k, assertions.size()) << text;
      EXPECT_EQ(assertions[k].first, roots[i]) << text;
      EXPECT_EQ(assertions[k].second, levels[i]) << text;
      ++k;
    }
    // Catches assertions left over after the last root.
    EXPECT_EQ(k, assertions.size()) << text;
  }

  void check_script(const std::vector<Node>& roots, bool letify, bool levelled)
  {
    std::vector<bool> pushes;
    // One mark per root is drawn even when levels are off, where print_script ignores them.
    for (size_t i = 0; i < roots.size(); ++i) pushes.push_back(chance(30));
    std::vector<uint64_t> levels;
    const std::string text =
        print_script(roots, pushes, letify, levelled, levels);
    check_lexes(text);
    expect_script(text, roots, levels);
    auto reprint = [&](const std::string& in, std::string& out,
                       std::string& err) {
      return reprint_script(in, letify, out, err);
    };
    std::string again, error;
    ASSERT_TRUE(reprint(text, again, error)) << error << "\n" << text;
    std::vector<Node> built;
    for (const Node& root : roots) built.push_back(as_built(d_nm, root));
    // The same levels apply because built keeps one entry per root, in the same order.
    expect_script(again, built, levels);
    check_fixpoint(text, again, reprint);
  }

  // A fixed seed, and a new fixture for each test, so every test starts its draws from the same
  // state.
  std::mt19937_64 d_rng{20261227};
  // d_scope holds the variables bound at the current point of generation, innermost last, and is
  // empty between roots.
  std::vector<Node> d_bvs, d_bools, d_vars, d_scope;
  std::vector<Node> d_bv_pool, d_bool_pool;
  std::unique_ptr<TermReprinter> d_reprinter;
};

TEST_F(PrinterRoundTrip, RandomTerms)
{
  for (int i = 0; i < 300; ++i)
  {
    // The depth is 1 to 6, so gen_bool never starts at its leaf-only case.
    Node root = gen_bool(1 + pick(6));
    check_term(root, true);
    check_term(root, false);
    if (HasFatalFailure()) return;
  }
}

TEST_F(PrinterRoundTrip, RandomScripts)
{
  for (int i = 0; i < 60; ++i)
  {
    std::vector<Node> roots;
    // n is drawn once, in the initializer; a draw in the condition would change the bound on each
    // pass. It can be 0, which covers the empty script.
    for (size_t j = 0, n = pick(6); j < n; ++j)
      roots.push_back(gen_bool(1 + pick(5)));
    check_script(roots, true, true);
    check_script(roots, false, true);
    check_script(roots, true, false);
    if (HasFatalFailure()) return;
  }
}

// A reader that accepted everything would let the lexical checks above pass without meaning, so it
// is shown to refuse illegal text.
TEST_F(PrinterRoundTrip, CheckerRejectsIllegalText)
{
  // The cases include a backslash and a control character between bars, unbalanced parentheses, a
  // binary prefix without digits and a numeral with leading zeros.
  const char* const bad[] = {"|a\\b|", "1x",  "(a",     "a)",
                             "#b",     "a'b", "|\x01|", "007"};
  for (const char* text : bad)
  {
    std::vector<SExpr> exprs;
    std::string error;
    EXPECT_FALSE(read_sexprs(text, exprs, error)) << text;
  }
}

}  // namespace
}  // namespace vorx::test
