// Command-line front end: reads an SMT-LIB v2 or BTOR2 file (or standard
// input) and runs it through the parser. Every option that is not the
// program's own goes to the option registry unchanged.
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "vorlanix/option.h"
#include "vorlanix/options.h"
#include "vorlanix/parser.h"
#include "vorlanix/term_manager.h"

namespace {

struct Arguments
{
  std::vector<std::string> options;
  std::string file;
  std::string lang;
  bool help       = false;
  bool parse_only = false;
};

bool ends_with(const std::string& s, const std::string& suffix)
{
  return s.size() >= suffix.size()
         && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/** Takes out the program's own arguments; throws on a bad --lang. */
Arguments split_arguments(int argc, char* argv[])
{
  Arguments res;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool lang_value = args.size() >= 2 && args[args.size() - 2] == "--lang";
  if (!args.empty() && !args.back().empty() && args.back()[0] != '-'
      && !lang_value)
  {
    res.file = args.back();
    args.pop_back();
  }
  for (size_t i = 0; i < args.size(); ++i)
  {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help")
    {
      res.help = true;
    }
    else if (a == "--parse-only")
    {
      res.parse_only = true;
    }
    else if (a == "--lang")
    {
      if (i + 1 == args.size())
      {
        throw std::runtime_error("missing argument for '--lang'");
      }
      res.lang = args[++i];
    }
    else if (a.rfind("--lang=", 0) == 0)
    {
      res.lang = a.substr(7);
    }
    else
    {
      res.options.push_back(a);
    }
  }
  if (!res.lang.empty() && res.lang != "smt2" && res.lang != "btor2")
  {
    throw std::runtime_error("invalid language '" + res.lang
                             + "', expected 'smt2' or 'btor2'");
  }
  if (res.lang.empty())
  {
    res.lang = ends_with(res.file, ".btor2") || ends_with(res.file, ".btor")
                   ? "btor2"
                   : "smt2";
  }
  return res;
}

std::string option_values(const vorlanix::OptionInfo& info)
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

void print_help(const vorlanix::Options& options)
{
  std::cout << "usage: vorlanix [OPTION...] [FILE]\n\n"
               "Reads FILE (standard input without one) and runs its "
               "commands.\n\n"
               "  -h, --help                 print this help and exit\n"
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
    if (info.shrt)
    {
      names += std::string("-") + info.shrt + ", ";
    }
    names += std::string("--") + info.lng;
    std::cout << names << " " << option_values(info) << "\n      "
              << info.description << "\n";
  }
}

int run(const Arguments& args, vorlanix::Options& options)
{
  vorlanix::TermManager tm;
  vorlanix::parser::Parser parser(tm, options, args.lang, &std::cout);
  // BTOR2 has no command that asks for a model.
  if (args.lang == "btor2" && options.get(vorlanix::Option::PRODUCE_MODELS))
  {
    parser.configure_auto_print_model(true);
  }
  parser.parse(args.file.empty() ? "<stdin>" : args.file, args.parse_only, true);
  return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
  try
  {
    Arguments args = split_arguments(argc, argv);
    vorlanix::Options options;
    if (args.help)
    {
      print_help(options);
      return 0;
    }
    options.set(args.options);
    return run(args, options);
  }
  catch (const std::exception& e)
  {
    std::cout.flush();
    std::cerr << "vorlanix: error: " << e.what() << std::endl;
    return 1;
  }
}
