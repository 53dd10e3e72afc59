// Runs one regression file through the public parser and checks its answers
// against the file's directives, then re-checks every sat answer's model and
// every unsat answer's core. With --parse-dir it only parses every file of a
// folder. Exit status: 0 passed, 1 failed, 77 skipped.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "directives.h"
#include "script.h"

#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/term_manager.h"

namespace vorx::regress {

namespace {

constexpr int EXIT_SKIP = 77;

using Strings = std::vector<std::string>;

std::string
read_file(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  if (!in)
  {
    throw std::runtime_error("cannot read '" + name + "'");
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Strings
lines_of(const std::string& text)
{
  Strings res;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
  {
    // Indentation is layout, not content: directives are compared trimmed.
    size_t b = line.find_first_not_of(" \t\r");
    if (b != std::string::npos)
    {
      res.push_back(line.substr(b, line.find_last_not_of(" \t\r") - b + 1));
    }
  }
  return res;
}

std::string
join(const Strings& v, const char* sep)
{
  std::string res;
  for (const auto& s : v)
  {
    res += (res.empty() ? "" : sep) + s;
  }
  return res;
}

bool
contains(const Strings& v, const std::string& s)
{
  for (const auto& x : v)
  {
    if (x == s)
    {
      return true;
    }
  }
  return false;
}

/** What one run wrote: answers apart from the log and warning lines. */
struct Outcome
{
  Strings answers;
  Strings warnings;
  std::string error;
};

/** Routes standard output, where the library logs, into a buffer. */
class CaptureStdout
{
 public:
  CaptureStdout() : d_old(std::cout.rdbuf(d_buf.rdbuf())) {}
  ~CaptureStdout() { std::cout.rdbuf(d_old); }
  std::string text() const { return d_buf.str(); }

 private:
  std::ostringstream d_buf;
  std::streambuf* d_old;
};

vorlanix::Options
make_options(const Strings& words, const Strings& extra)
{
  Strings args;
  for (const auto& w : words)
  {
    args.push_back(w[0] == '-' ? w : "--" + w);
  }
  args.insert(args.end(), extra.begin(), extra.end());
  vorlanix::Options options;
  options.set(args);
  return options;
}

/** The input language of a file, by its extension. */
std::string
language_of(const std::string& name)
{
  const std::string ext = std::filesystem::path(name).extension().string();
  return ext == ".btor2" || ext == ".btor" ? "btor2" : "smt2";
}

/** Runs a script, or with `is_file` the file of that name. */
Outcome
run_input(const std::string& input, bool is_file, const Strings& words,
          const Strings& extra, const std::string& lang = "smt2")
{
  Outcome res;
  std::ostringstream out;
  CaptureStdout capture;
  try
  {
    vorlanix::Options options = make_options(words, extra);
    vorlanix::TermManager tm;
    vorlanix::parser::Parser parser(tm, options, lang, &out);
    parser.parse(input, false, is_file);
  }
  catch (const std::exception& e)
  {
    res.error = e.what();
  }
  res.answers = lines_of(out.str());
  res.warnings = lines_of(capture.text());
  return res;
}

/**
 * Nameless bound variables renumbered from 1 by first appearance in their
 * line: their ids depend on every node made before them.
 */
Strings
renumber_vars(const Strings& lines)
{
  static const std::regex var(R"(@vorx\.var_\d+)");
  Strings res;
  for (const auto& line : lines)
  {
    std::map<std::string, size_t> seen;
    std::string out;
    size_t last = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), var);
         it != std::sregex_iterator(); ++it)
    {
      size_t n = seen.try_emplace(it->str(), seen.size() + 1).first->second;
      out += line.substr(last, it->position() - last) + "@vorx.var_"
             + std::to_string(n);
      last = it->position() + it->length();
    }
    res.push_back(out + line.substr(last));
  }
  return res;
}

/** Compares one run with the directives; appends what went wrong. */
void
check_outcome(const Directives& d, const Outcome& o, const std::string& label,
              Strings& failures)
{
  if (renumber_vars(o.answers) != renumber_vars(d.expect))
  {
    failures.push_back(label + ": expected [" + join(d.expect, " | ")
                       + "], got [" + join(o.answers, " | ") + "]");
  }
  if (d.expect_error)
  {
    if (o.error.empty())
    {
      failures.push_back(label + ": expected an error, none was raised");
    }
    else if (o.error.find(*d.expect_error) == std::string::npos)
    {
      failures.push_back(label + ": expected error '" + *d.expect_error
                         + "', got '" + o.error + "'");
    }
  }
  else if (!o.error.empty())
  {
    failures.push_back(label + ": error: " + o.error);
  }
  for (const auto& w : o.warnings)
  {
    if (w.find("model check failed") != std::string::npos
        || w.find("unsat core check failed") != std::string::npos)
    {
      failures.push_back(label + ": " + w);
    }
  }
}

/** The declared nullary constants in scope, tracked over push and pop. */
class ConstantScopes
{
 public:
  void update(const std::string& cmd)
  {
    static const std::regex decl(
        R"(^\(\s*declare-(?:const\s+(\|[^|]*\||[^\s()|]+)|fun\s+(\|[^|]*\||[^\s()|]+)\s*\(\s*\)))");
    static const std::regex level(R"(^\(\s*(?:push|pop)\s*(\d*)\s*\)$)");
    std::string head = head_word(cmd);
    std::smatch m;
    if (std::regex_search(cmd, m, decl))
    {
      if (d_scopes.back().count > 1)
      {
        --d_scopes.back().count;
        d_scopes.emplace_back();
      }
      d_scopes.back().names.push_back(m[1].matched ? m[1] : m[2]);
    }
    else if ((head == "push" || head == "pop")
             && std::regex_match(cmd, m, level))
    {
      // Levels are counted: a push of many levels is one scope.
      uint64_t n = m[1].length() ? std::stoull(m[1]) : 1;
      if (head == "push" && n > 0) d_scopes.push_back({{}, n});
      while (head == "pop" && n > 0 && d_scopes.size() > 1)
      {
        uint64_t k = std::min(n, d_scopes.back().count);
        d_scopes.back().count -= k;
        n -= k;
        if (d_scopes.back().count == 0) d_scopes.pop_back();
      }
    }
    else if (head == "reset" || head == "reset-assertions")
    {
      d_scopes.assign(1, Scope{});
    }
  }

  Strings names() const
  {
    Strings res;
    for (const auto& s : d_scopes)
    {
      res.insert(res.end(), s.names.begin(), s.names.end());
    }
    return res;
  }

 private:
  /** The names declared at a scope; only a scope without names stands
   * for more than one level. */
  struct Scope
  {
    Strings names;
    uint64_t count = 1;
  };
  std::vector<Scope> d_scopes{1};
};

bool
is_query(const std::string& head)
{
  static const Strings queries{"check-sat",
                               "check-sat-assuming",
                               "get-value",
                               "get-model",
                               "get-unsat-core",
                               "get-info",
                               "get-unsat-assumptions",
                               "get-option",
                               "echo",
                               "get-assignment",
                               "exit"};
  return contains(queries, head);
}

/** Whether a fresh solver gives `answer` for `replay` plus `tail`. */
bool
fresh_answer(const Strings& replay, const std::string& tail,
             const Strings& words, const std::string& answer)
{
  Outcome o =
      run_input(join(replay, "\n") + "\n" + tail + "\n", false, words, {});
  return o.error.empty() && !o.answers.empty() && o.answers.back() == answer;
}

bool
is_array_value(const std::string& value)
{
  return value.rfind("(store ", 0) == 0 || value.rfind("((as const ", 0) == 0;
}

/** The body of a let with its bound names replaced by their terms. */
std::string
expand_lets(std::string value)
{
  while (value.rfind("(let ", 0) == 0)
  {
    Strings let = split_items(inner(value));
    if (let.size() != 3)
    {
      break;
    }
    std::string body = let[2];
    for (const auto& binding : split_items(inner(let[1])))
    {
      Strings bound = split_items(inner(binding));
      if (bound.size() != 2)
      {
        continue;
      }
      const std::regex name("(^|[\\s()])" + bound[0] + "(?=$|[\\s()])");
      body = std::regex_replace(body, name, "$1" + bound[1]);
    }
    value = body;
  }
  return value;
}

/**
 * The assertions that fix one (name value) pair of get-value. An array is
 * fixed by its stored elements, as the built-in model check does: equal to
 * a constant array, it would be refused.
 */
std::string
fix_value(const std::string& pair)
{
  Strings items = split_items(inner(pair));
  if (items.size() == 2)
  {
    items[1] = expand_lets(items[1]);
  }
  if (items.size() != 2 || !is_array_value(items[1]))
  {
    return "(assert (= " + inner(pair) + "))\n";
  }
  std::string res;
  for (std::string value = items[1]; value.rfind("(store ", 0) == 0;)
  {
    Strings store = split_items(inner(value));
    if (store.size() != 4)
    {
      break;
    }
    if (!is_array_value(store[3]))
    {
      res += "(assert (= (select " + items[0] + " " + store[2] + ") " + store[3]
             + "))\n";
    }
    value = store[1];
  }
  return res;
}

/**
 * Fixes the values of `consts` (read through get-value) as equalities on top
 * of `replay` in a fresh solver, which must answer sat.
 */
void
check_values(vorlanix::parser::Parser& parser, std::ostringstream& out,
             const Strings& consts, const Strings& replay,
             const std::string& check, const Strings& words, Strings& failures)
{
  if (consts.empty())
  {
    return;
  }
  size_t before = out.str().size();
  parser.parse("(get-value (" + join(consts, " ") + "))", false, false);
  std::string script = join(replay, "\n") + "\n";
  if (head_word(check) == "check-sat-assuming")
  {
    Strings lists = split_commands(inner(check));
    if (!lists.empty())
    {
      script += "(assert (and true " + inner(lists[0]) + "))\n";
    }
  }
  for (const auto& pair : split_commands(inner(out.str().substr(before))))
  {
    script += fix_value(pair);
  }
  if (!fresh_answer({script}, "(check-sat)", words, "sat"))
  {
    failures.push_back("model values: fixing the values of " + check
                       + " does not give sat");
  }
}

/** The failed assumptions are among those given and alone give unsat. */
void
check_assumptions(vorlanix::parser::Parser& parser, std::ostringstream& out,
                  const Strings& replay, const std::string& check,
                  const Strings& words, Strings& failures)
{
  size_t before = out.str().size();
  parser.parse("(get-unsat-assumptions)", false, false);
  Strings failed = split_items(inner(out.str().substr(before)));
  Strings lists = split_commands(inner(check));
  Strings given;
  for (const auto& a : split_items(lists.empty() ? "" : inner(lists[0])))
  {
    given.push_back(normalise(a));
  }
  for (const auto& f : failed)
  {
    if (!contains(given, normalise(f)))
    {
      failures.push_back("failed assumption " + f + " of " + check
                         + " was not given");
    }
  }
  std::string tail = failed.empty()
                         ? "(check-sat)"
                         : "(check-sat-assuming (" + join(failed, " ") + "))";
  if (!fresh_answer(replay, tail, words, "unsat"))
  {
    failures.push_back("the failed assumptions of " + check
                       + " alone do not give unsat");
  }
}

/** The name of a named assertion, empty for any other command. */
std::string
assertion_name(const std::string& cmd)
{
  static const std::regex named(
      R"(^\(\s*assert\s+\(\s*![\s\S]*:named\s+(\|[^|]*\||[^\s()|]+)\s*\)\s*\)$)");
  std::smatch m;
  return std::regex_match(cmd, m, named) ? std::string(m[1]) : "";
}

/** With every assertion named, the core's assertions alone give unsat. */
void
check_core(vorlanix::parser::Parser& parser, std::ostringstream& out,
           const Strings& replay, const Strings& words, Strings& failures)
{
  Strings kept;
  for (const auto& cmd : replay)
  {
    if (head_word(cmd) == "assert" && assertion_name(cmd).empty())
    {
      return;
    }
  }
  size_t before = out.str().size();
  parser.parse("(get-unsat-core)", false, false);
  Strings core = split_items(inner(out.str().substr(before)));
  for (const auto& cmd : replay)
  {
    if (head_word(cmd) != "assert" || contains(core, assertion_name(cmd)))
    {
      kept.push_back(cmd);
    }
  }
  if (!fresh_answer(kept, "(check-sat)", words, "unsat"))
  {
    failures.push_back("the unsat core (" + join(core, " ")
                       + ") alone does not give unsat");
  }
}

/**
 * Walks the script command by command and checks each answer apart: the
 * values of a sat answer, the failed assumptions or the core of an unsat one.
 */
void
check_answers_apart(const std::string& text, const Directives& d,
                    const Strings& words, Strings& failures)
{
  std::ostringstream out;
  CaptureStdout capture;
  try
  {
    vorlanix::Options options =
        make_options(words, {"--produce-models", "--produce-unsat-cores",
                             "--produce-unsat-assumptions"});
    vorlanix::TermManager tm;
    vorlanix::parser::Parser parser(tm, options, "smt2", &out);
    ConstantScopes scopes;
    Strings replay;
    for (const auto& cmd : split_commands(text))
    {
      std::string head = head_word(cmd);
      if (head == "exit")
      {
        break;
      }
      size_t before = out.str().size();
      parser.parse(cmd, false, false);
      scopes.update(cmd);
      if (!is_query(head))
      {
        replay.push_back(cmd);
      }
      Strings answer = lines_of(out.str().substr(before));
      if (head.rfind("check-sat", 0) != 0 || answer.size() != 1)
      {
        continue;
      }
      if (answer[0] == "sat" && d.check_model)
      {
        check_values(parser, out, scopes.names(), replay, cmd, words, failures);
      }
      else if (answer[0] == "unsat" && head == "check-sat-assuming")
      {
        check_assumptions(parser, out, replay, cmd, words, failures);
      }
      else if (answer[0] == "unsat" && d.check_core)
      {
        check_core(parser, out, replay, words, failures);
      }
    }
  }
  catch (const std::exception& e)
  {
    failures.push_back(std::string("answers apart: error: ") + e.what());
  }
}

/** A command that this build of the library does not run yet. */
bool
unsupported(const std::string& error)
{
  return error.find("unsupported command") != std::string::npos;
}

/**
 * Whether an answer line is `answer`; a BTOR2 property line "Bad property
 * ... satisfiable." counts as sat, "... unsatisfiable." as unsat.
 */
bool
expects(const Strings& expect, const std::string& answer)
{
  const std::string tail = " " + answer + "isfiable.";
  for (const auto& line : expect)
  {
    if (line == answer
        || (line.rfind("Bad property ", 0) == 0 && line.size() > tail.size()
            && line.compare(line.size() - tail.size(), tail.size(), tail) == 0))
    {
      return true;
    }
  }
  return false;
}

int
run_file(const std::string& name)
{
  std::string text = read_file(name);
  Directives d = read_directives(text);
  const std::string lang = language_of(name);
  std::string first = run_input(name, true, d.runs[0], {}, lang).error;
  if (unsupported(first) && !(d.expect_error && unsupported(*d.expect_error)))
  {
    std::cout << "skipped: " << first << "\n";
    return EXIT_SKIP;
  }
  Strings failures;
  if (d.status && !d.expect_error && !d.expect.empty()
      && d.expect[0] != *d.status)
  {
    failures.push_back("declared status " + *d.status
                       + " differs from the first expected answer");
  }
  for (const auto& words : d.runs)
  {
    std::string label = "run [" + join(words, " ") + "]";
    check_outcome(d, run_input(name, true, words, {}, lang), label, failures);
    if (d.check_model && expects(d.expect, "sat"))
    {
      check_outcome(d, run_input(name, true, words, {"--check-model"}, lang),
                    label + " with check-model", failures);
    }
    if (d.check_core && expects(d.expect, "unsat"))
    {
      check_outcome(
          d,
          run_input(name, true, words,
                    {"--produce-unsat-cores", "--check-unsat-core"}, lang),
          label + " with check-unsat-core", failures);
    }
    // Values are asked for with get-value, which only SMT-LIB has.
    if (!d.expect_error && lang == "smt2")
    {
      check_answers_apart(text, d, words, failures);
    }
  }
  for (const auto& f : failures)
  {
    std::cerr << name << ": " << f << "\n";
  }
  return failures.empty() ? 0 : 1;
}

/**
 * Files of the folder that are refused by design, as lines "<path relative
 * to the folder> <text the error must contain>"; '#' starts a comment.
 */
std::vector<std::pair<std::string, std::string>>
read_refused(const std::string& name)
{
  std::vector<std::pair<std::string, std::string>> res;
  if (name.empty())
  {
    return res;
  }
  std::istringstream in(read_file(name));
  for (std::string line; std::getline(in, line);)
  {
    size_t sp = line.find(' ');
    if (line.empty() || line[0] == '#' || sp == std::string::npos)
    {
      continue;
    }
    res.emplace_back(line.substr(0, sp), line.substr(sp + 1));
  }
  return res;
}

/** The text a refused file's error must contain; null if it must parse. */
const std::string*
refusal(const std::vector<std::pair<std::string, std::string>>& refused,
        const std::string& rel)
{
  for (const auto& [path, text] : refused)
  {
    if (path == rel)
    {
      return &text;
    }
  }
  return nullptr;
}

int
parse_dir(const std::string& dir, const std::string& refused_list)
{
  namespace fs = std::filesystem;
  auto refused = read_refused(refused_list);
  if (!fs::is_directory(dir))
  {
    std::cout << "skipped: no folder '" << dir
              << "': the SMT-LIB benchmarks to parse (CMake variable "
                 "VORLANIX_BENCH_SMTLIB)\n";
    return EXIT_SKIP;
  }
  size_t files = 0, failed = 0, skipped = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
  {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".smt2" && ext != ".btor2"))
    {
      continue;
    }
    ++files;
    std::string rel = fs::relative(entry.path(), dir).string();
    const std::string* expected = refusal(refused, rel);
    std::string error;
    std::ostringstream out;
    {
      CaptureStdout capture;
      try
      {
        vorlanix::Options options;
        vorlanix::TermManager tm;
        vorlanix::parser::Parser parser(tm, options, ext.substr(1), &out);
        parser.parse(entry.path().string(), true, true);
      }
      catch (const std::exception& e)
      {
        error = e.what();
      }
    }
    if (expected && !error.empty()
        && error.find(*expected) != std::string::npos)
    {
      std::cout << rel << ": refused as listed: " << error << "\n";
    }
    else if (expected)
    {
      ++failed;
      std::cerr << rel << ": listed as refused with '" << *expected
                << "', got '" << error << "'\n";
    }
    else if (!error.empty())
    {
      bool skip = unsupported(error);
      ++(skip ? skipped : failed);
      (skip ? std::cout : std::cerr) << rel << ": " << error << "\n";
    }
  }
  std::cout << "parsed " << files - failed - skipped << " of " << files
            << " files under '" << dir << "', " << skipped
            << " with commands not supported yet\n";
  if (files == 0)
  {
    std::cout << "skipped: no .smt2 or .btor2 file under '" << dir << "'\n";
    return EXIT_SKIP;
  }
  if (failed > 0)
  {
    return 1;
  }
  return skipped == 0 ? 0 : EXIT_SKIP;
}

}  // namespace

}  // namespace vorx::regress

int
main(int argc, char* argv[])
{
  try
  {
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--parse-dir")
    {
      return vorx::regress::parse_dir(argv[2], argc == 4 ? argv[3] : "");
    }
    if (argc != 2)
    {
      std::cerr << "usage: regress_runner FILE | --parse-dir DIR [REFUSED]\n";
      return 1;
    }
    return vorx::regress::run_file(argv[1]);
  }
  catch (const std::exception& e)
  {
    std::cerr << argv[argc - 1] << ": " << e.what() << "\n";
    return 1;
  }
}
