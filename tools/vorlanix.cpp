// Command-line front end: reads an SMT-LIB v2 or BTOR2 file (or standard
// input) and runs it through the parser. Every option that is not the
// program's own goes to the option registry unchanged.
#include <cstdint>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vorlanix/exception.h"
#include "vorlanix/option.h"
#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/term_manager.h"
#include "vorlanix/version.h"

namespace {

struct Arguments
{
  /** Solver options, one argument or an argument and its value each. */
  std::vector<std::vector<std::string>> options;
  // Empty means standard input.
  std::string file;
  // Always "smt2" or "btor2" once split_arguments has returned.
  std::string lang;
  bool help = false;
  bool version = false;
  bool parse_only = false;
};

// The length is tested first, as the subtraction would wrap around for a string shorter than the
// suffix.
bool
ends_with(const std::string& s, const std::string& suffix)
{
  return s.size() >= suffix.size()
         && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Accepts an optional minus sign and at least one digit: "-5" passes, while "-", "+5" and "1.5" do
// not.
bool
is_number(const std::string& s)
{
  size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  return s.size() > start
         && s.find_first_not_of("0123456789", start) == std::string::npos;
}

bool
is_bool_text(const std::string& s)
{
  return s == "true" || s == "false" || s == "1" || s == "0";
}

/** The solver option `arg` names (after "-", "--" or "--no-"), if any. */
std::optional<vorlanix::OptionInfo::Kind>
option_kind(const vorlanix::Options& options, const std::string& arg)
{
  // Drops two dashes or one, so "--seed" becomes "seed" and "-T" becomes "T". The caller handles
  // "--no-" and "=" forms before it gets here.
  std::string name = arg.substr(arg.rfind("--", 0) == 0 ? 2 : 1);
  auto num = static_cast<uint32_t>(vorlanix::Option::NUM_OPTIONS);
  for (uint32_t i = 0; i < num; ++i)
  {
    vorlanix::OptionInfo info(options, static_cast<vorlanix::Option>(i));
    // The short name may be null and is tested before the comparison.
    if (name == info.lng || (info.shrt && name == info.shrt)) return info.kind;
  }
  return std::nullopt;
}

/**
 * Splits the arguments into the program's own, the solver options with their
 * values, and the file: whatever is left over. Which argument is a value is
 * decided by the option alone, so that no value is ever taken for the file.
 */
Arguments
split_arguments(int argc, char* argv[], const vorlanix::Options& options)
{
  using Kind = vorlanix::OptionInfo::Kind;
  Arguments res;
  std::vector<std::string> args(argv + 1, argv + argc);
  // Refuses a second file rather than letting the last one win.
  auto set_file = [&](const std::string& file) {
    if (!res.file.empty())
    {
      throw std::runtime_error("more than one input file: '" + res.file
                               + "' and '" + file + "'");
    }
    res.file = file;
  };
  for (size_t i = 0; i < args.size(); ++i)
  {
    const std::string& a = args[i];
    const bool has_next = i + 1 < args.size();
    if (a == "--")
    {
      // After "--" every argument is a file name, even with a leading dash; advancing i here also
      // ends the outer loop.
      for (++i; i < args.size(); ++i) set_file(args[i]);
    }
    else if (a.empty() || a[0] != '-' || a == "-")
    {
      // A lone "-" is stored as the empty name, which run() treats as standard input.
      set_file(a == "-" ? "" : a);
    }
    else if (a == "-h" || a == "--help")
    {
      res.help = true;
    }
    else if (a == "--version")
    {
      res.version = true;
    }
    else if (a == "--parse-only")
    {
      res.parse_only = true;
    }
    else if (a == "--lang")
    {
      if (!has_next) throw std::runtime_error("missing value for '--lang'");
      res.lang = args[++i];
    }
    else if (a.rfind("--lang=", 0) == 0)
    {
      res.lang = a.substr(7);
    }
    else if (a.find('=') != std::string::npos || a.rfind("--no-", 0) == 0)
    {
      res.options.push_back({a});
    }
    else
    {
      // An unknown name goes alone: the registry names it in its refusal.
      std::optional<Kind> kind = option_kind(options, a);
      // A mode option takes whatever follows, so a misspelt mode is refused as a value and not
      // opened as a file. Numeric and Boolean options take only a fitting text: before "5" a
      // numeric option uses it up, before "a.smt2" it goes alone and the file is handled in the
      // next round.
      bool takes_next =
          has_next && kind
          && (*kind == Kind::MODE
              || (*kind == Kind::NUMERIC && is_number(args[i + 1]))
              || (*kind == Kind::BOOL && is_bool_text(args[i + 1])));
      // An unknown option has no kind and compares unequal to MODE, so it does not end up here.
      if (kind == Kind::MODE && !has_next)
      {
        throw std::runtime_error("missing value for '" + a + "'");
      }
      if (takes_next)
      {
        res.options.push_back({a, args[++i]});
      }
      else
      {
        res.options.push_back({a});
      }
    }
  }
  if (!res.lang.empty() && res.lang != "smt2" && res.lang != "btor2")
  {
    throw std::runtime_error("invalid language '" + res.lang
                             + "', expected 'smt2' or 'btor2'");
  }
  // Without --lang the extension decides. Standard input has an empty name and so gets smt2.
  if (res.lang.empty())
  {
    res.lang = ends_with(res.file, ".btor2") || ends_with(res.file, ".btor")
                   ? "btor2"
                   : "smt2";
  }
  return res;
}

// Builds the value part of an option's help line: the default, plus the range of a numeric option
// or the modes joined with "|".
std::string
option_values(const vorlanix::OptionInfo& info)
{
  using Kind = vorlanix::OptionInfo::Kind;
  switch (info.kind)
  {
    case Kind::BOOL:
      return info.value<vorlanix::OptionInfo::Bool>().dflt ? "[default: true]"
                                                           : "[default: false]";
    case Kind::NUMERIC: {
      auto v = info.value<vorlanix::OptionInfo::Numeric>();
      return "<n> [default: " + std::to_string(v.dflt) + ", "
             + std::to_string(v.min) + ".." + std::to_string(v.max) + "]";
    }
    case Kind::MODE: {
      auto v = info.value<vorlanix::OptionInfo::Mode>();
      std::string modes;
      for (const auto& m : v.modes)
      {
        modes += (modes.empty() ? "" : "|") + m;
      }
      return "<" + modes + "> [default: " + v.dflt + "]";
    }
  }
  return "";
}

/** The modes of --sat-solver, split into those this build takes and not. */
std::pair<std::string, std::string>
sat_solvers(const vorlanix::Options& options)
{
  vorlanix::OptionInfo info(options, vorlanix::Option::SAT_SOLVER);
  std::string built, refused;
  for (const std::string& mode : info.value<vorlanix::OptionInfo::Mode>().modes)
  {
    // Each mode is tried on options of its own, so the caller's stay unchanged and one refusal
    // does not affect the next trial.
    vorlanix::Options probe;
    // Points at the list that receives the mode; the handler switches it when set() throws.
    std::string* list = &built;
    try
    {
      probe.set(vorlanix::Option::SAT_SOLVER, mode);
    }
    catch (const vorlanix::Exception&)
    {
      list = &refused;
    }
    *list += (list->empty() ? "" : " and ") + mode;
  }
  return {built, refused};
}

/** Which SAT solvers --sat-solver offers that this build has. */
void
print_sat_solvers(const vorlanix::Options& options)
{
  auto [built, refused] = sat_solvers(options);
  std::cout << "SAT solvers: this build has " << built;
  if (!refused.empty()) std::cout << "; --sat-solver refuses " << refused;
  std::cout << ".\n";
  // Searches the joined text of accepted modes, so the note appears when cms is not among them.
  if (built.find("cms") == std::string::npos)
  {
    std::cout << "-j (--nthreads) has no effect in this build: only "
                 "CryptoMiniSat (cms) uses it.\n";
  }
  std::cout << "\n";
}

// Prints fixed text for the program's own options and then walks the registry, so that a new
// solver option shows up without a change here. The rules for values described in this text are
// those of split_arguments and have to change together with it.
void
print_help(const vorlanix::Options& options)
{
  std::cout << "usage: vorlanix [OPTION...] [FILE] [OPTION...]\n\n"
               "Reads FILE (standard input without one, or with '-') and "
               "runs its commands.\n\n"
               "Arguments: options and at most one FILE, in any order; FILE "
               "is the one argument\n"
               "that is neither an option nor an option's value, and every "
               "argument after '--'\n"
               "is taken as FILE. An option's value follows '=' (--seed=5) "
               "or is the next\n"
               "argument: always for options with modes, for numeric options "
               "when it is a\n"
               "number (else the option counts up by one, where it can), for "
               "Boolean options\n"
               "when it is true, false, 1 or 0 (else the option is set "
               "true).\n\n"
               "Exit status: 0 when the input was read to its end or to "
               "(exit), whatever the\n"
               "answers (sat, unsat or unknown); 1 on an error: an invalid "
               "argument, a file\n"
               "that cannot be opened, input or a command refused, or memory "
               "running out\n"
               "outside a check. The error goes to standard error and "
               "nothing after it runs.\n\n"
               "Limits: -T (--time-limit-per) holds for each satisfiability "
               "check on its own,\n"
               "not for the whole run; a check that reaches it answers "
               "unknown.\n\n";
  print_sat_solvers(options);
  std::cout << "  -h, --help                 print this help and exit\n"
               "  --version                  print the version and exit\n"
               "  --lang smt2|btor2          input language [default: from "
               "the file extension, else smt2]\n"
               "  --parse-only               read the input without checking "
               "satisfiability\n\n"
               "Solver options (--name=value, --name value, --no-name):\n";
  auto num = static_cast<uint32_t>(vorlanix::Option::NUM_OPTIONS);
  for (uint32_t i = 0; i < num; ++i)
  {
    vorlanix::OptionInfo info(options, static_cast<vorlanix::Option>(i));
    std::string names = "  ";
    // Not every option has a short name; the pointer is null without one.
    if (info.shrt)
    {
      names += std::string("-") + info.shrt + ", ";
    }
    names += std::string("--") + info.lng;
    std::cout << names << " " << option_values(info) << "\n      "
              << info.description << "\n";
  }
}

/** The message of a refusal without the signature of the refusing call. */
std::string
without_signature(const std::string& msg)
{
  // A message such as "invalid call to 'f(x)', bad value" becomes "bad value". One that does not
  // begin with this text, or lacks the closing "', ", is returned whole.
  const std::string frame = "invalid call to '";
  if (msg.rfind(frame, 0) != 0) return msg;
  size_t end = msg.find("', ", frame.size());
  // Skips the three characters of "', ".
  return end == std::string::npos ? msg : msg.substr(end + 3);
}

// Reports an error on standard error and returns the exit status for it, so that callers can
// return its result directly.
int
fail(const std::string& msg)
{
  // Pushes out the answers given so far, so that they come before the error when both streams
  // share a terminal.
  std::cout.flush();
  std::cerr << "vorlanix: error: " << without_signature(msg) << std::endl;
  return 1;
}

// Parses and runs the whole input. Errors leave as exceptions, which main() turns into a message
// and status 1, so returning at all means success. The term manager is declared before the parser
// that uses it and is therefore destroyed after it.
int
run(const Arguments& args, vorlanix::Options& options)
{
  vorlanix::TermManager tm;
  vorlanix::parser::Parser parser(tm, options, args.lang, &std::cout);
  // BTOR2 has no command that asks for a model.
  if (args.lang == "btor2" && options.get(vorlanix::Option::PRODUCE_MODELS))
  {
    parser.configure_auto_print_model(true);
  }
  parser.parse(args.file.empty() ? "<stdin>" : args.file, args.parse_only,
               true);
  return 0;
}

}  // namespace

// Everything, including the construction of the options, happens inside the try block, so that
// failures end in fail().
int
main(int argc, char* argv[])
{
  try
  {
    vorlanix::Options options;
    Arguments args = split_arguments(argc, argv, options);
    // Help and version are answered before any solver option is set, so they work even next to an
    // option the registry would refuse. Errors found while splitting the arguments still come
    // first.
    if (args.help)
    {
      print_help(options);
      return 0;
    }
    if (args.version)
    {
      std::cout << vorlanix::version() << std::endl;
      return 0;
    }
    // Applied in command-line order, before the parser is created from the options.
    for (const std::vector<std::string>& option : args.options)
    {
      options.set(option);
    }
    return run(args, options);
  }
  catch (const std::bad_alloc&)
  {
    return fail("out of memory");
  }
  catch (const std::exception& e)
  {
    return fail(e.what());
  }
}
