// The BTOR2 driver: runs every line of an input, then checks it, and writes
// result lines and models.
#include "parser/btor2/parser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>

#include "vorlanix/exception.h"
#include "vorlanix/option.h"
#include "vorlanix/solver.h"

namespace vorx::parser::btor2 {

namespace {

constexpr std::string_view s_sig_parse_stream =
    "virtual bool vorx::parser::btor2::Parser::parse(const string&, "
    "std::istream&, bool)";

}  // namespace

Parser::Statistics::Statistics()
    : num_lines(
        d_stats.register_statistic<uint64_t>("parser::btor2:num_lines")),
      time_parse(d_stats.register_statistic<util::TimerStatistic>(
          "parser::btor2::time_parse"))
{
}

Parser::Parser(vorlanix::TermManager& tm, vorlanix::Options& options,
               std::ostream* out)
    : vorx::parser::Parser(tm, options, out), d_lexer(std::make_unique<Lexer>())
{
  d_solver = std::make_shared<vorlanix::Vorlanix>(d_tm, d_options);
  const vorlanix::Sort bv1 = d_tm.mk_bv_sort(1);
  d_bv1_one = d_tm.mk_bv_one(bv1);
  d_bv1_zero = d_tm.mk_bv_zero(bv1);
}

Parser::~Parser() = default;

bool
Parser::parse(const std::string& input, bool parse_only, bool parse_file)
{
  reset();
  if (!parse_file)
  {
    std::stringstream text(input);
    return parse("<string>", text, parse_only);
  }
  if (input == "<stdin>")
  {
    refuse_failed_stdin(s_sig_parse_stream);
    return parse(input, std::cin, parse_only);
  }
  // A directory opens as a stream on Linux and fails only when read.
  std::error_code ec;
  std::ifstream file;
  if (!std::filesystem::is_directory(input, ec))
  {
    file.open(input, std::ios::binary);
  }
  if (!file.is_open())
  {
    d_error = "failed to open '" + input + "'";
    return false;
  }
  return parse(input, file, parse_only);
}

bool
Parser::parse(const std::string& infile_name, std::istream& input,
              bool parse_only)
{
  // Also here: a stream handed in directly must not find the end of the
  // previous input still marked.
  reset();
  d_parse_only = parse_only;
  util::Timer timer(d_statistics.time_parse);
  if (d_logger.is_log_enabled(2))
  {
    d_logger.log(2) << "parse " << infile_name;
  }
  d_infile_name = infile_name;
  d_lexer->init(&input);
  if (!d_error.empty())
  {
    d_error = "parser in unsafe state after parse error";
    return false;
  }
  while (!d_done && parse_line(nullptr, nullptr))
  {
    if (!d_done) ++d_statistics.num_lines;
  }
  if (d_logger.is_msg_enabled(1))
  {
    d_logger.msg(1) << "parsed " << d_statistics.num_lines << " lines in "
                    << static_cast<double>(d_statistics.time_parse.elapsed())
                           / 1000.0
                    << " seconds";
  }
  if (!d_error.empty()) return false;
  if (d_parse_only)
  {
    // Unchecked, they would be checked as the next input's own.
    d_bad_properties.clear();
    return true;
  }
  if (d_bad_properties.empty())
  {
    // The input's one check runs where the input ends.
    const Lexer::Coordinate end = d_lexer->coo();
    return fail_located(end, [this] { return check_input(); });
  }
  return check_bad_properties();
}

template <class Run>
bool
Parser::fail_on_exception(Run run)
{
  try
  {
    return run();
  }
  catch (const std::exception& e)
  {
    d_error = e.what();
    throw;
  }
  catch (...)
  {
    d_error = "unknown exception";
    throw;
  }
}

template <class Run>
bool
Parser::fail_located(const Lexer::Coordinate& coo, Run run)
{
  return fail_on_exception([&] {
    try
    {
      return run();
    }
    catch (const vorlanix::Exception& e)
    {
      return error(without_signature(e.msg()), &coo);
    }
    catch (const std::bad_alloc&)
    {
      return error("out of memory", &coo);
    }
  });
}

bool
Parser::parse_line(ParsedKind* kind, int64_t* id)
{
  return fail_on_exception([&] {
    try
    {
      return parse_line_aux(kind, id);
    }
    catch (const vorlanix::Exception& e)
    {
      // A refusal of the term manager or the solver is a problem of this
      // line: reported where the line stands, like every other error.
      return error(without_signature(e.msg()));
    }
    catch (const std::bad_alloc&)
    {
      return error("out of memory");
    }
  });
}

bool
Parser::check_input()
{
  d_result = d_solver->check_sat();
  *d_out << d_result << std::endl;
  if (d_auto_print_model && d_result == vorlanix::Result::SAT)
  {
    return print_model();
  }
  return true;
}

bool
Parser::check_bad_properties()
{
  const std::vector<BadProperty> bads = std::move(d_bad_properties);
  d_bad_properties.clear();
  for (const BadProperty& bad : bads)
  {
    // A failure of the check stands at the property's line.
    if (!fail_located(bad.coo, [&] { return check_bad_property(bad); }))
    {
      return false;
    }
  }
  return true;
}

bool
Parser::check_bad_property(const BadProperty& bad)
{
  // Clients share the solver object: no level holding a property may
  // outlive its check, whichever way the check ends.
  d_solver->push(1);
  bool res = true;
  try
  {
    d_solver->assert_formula(bad.term);
    d_result = d_solver->check_sat();
    *d_out << "Bad property " << bad.id;
    if (!bad.symbol.empty())
    {
      *d_out << " (" << bad.symbol << ")";
    }
    switch (d_result)
    {
      case vorlanix::Result::SAT: *d_out << " satisfiable." << std::endl; break;
      case vorlanix::Result::UNSAT:
        *d_out << " unsatisfiable." << std::endl;
        break;
      case vorlanix::Result::UNKNOWN: *d_out << " unknown." << std::endl; break;
    }
    if (d_auto_print_model && d_result == vorlanix::Result::SAT)
    {
      res = print_model();
    }
  }
  catch (...)
  {
    d_solver->pop(1);
    throw;
  }
  d_solver->pop(1);
  return res;
}

bool
Parser::print_model()
{
  if (!d_options.get(vorlanix::Option::PRODUCE_MODELS))
  {
    d_error = "model generation is not enabled";
    return false;
  }
  std::stringstream ss;
  for (const auto& [id, term] : d_inputs)
  {
    const vorlanix::Sort sort = term.sort();
    const auto symbol = term.symbol();
    const std::string suffix =
        symbol ? " " + symbol->get() + "\n" : std::string("\n");
    if (sort.is_bv())
    {
      ss << id << " " << d_solver->get_value(term).value<std::string>(2)
         << suffix;
      continue;
    }
    // Only arrays of bit-vectors have a BTOR2 model line form.
    if (!sort.is_array() || !sort.array_element().is_bv()) continue;
    vorlanix::Term w = d_solver->get_value(term);
    while (w.kind() == vorlanix::Kind::STORE)
    {
      ss << id << "[" << d_solver->get_value(w[1]).value<std::string>(2) << "] "
         << d_solver->get_value(w[2]).value<std::string>(2) << suffix;
      w = w[0];
    }
    if (w.kind() == vorlanix::Kind::CONST_ARRAY)
    {
      ss << id << "[*] " << w[0].value<std::string>(2) << suffix;
    }
  }
  *d_out << ss.str() << std::flush;
  return true;
}

bool
Parser::parse_first_line(const std::string& input, ParsedKind expected,
                         int64_t& id)
{
  std::stringstream in(input);
  reset();
  d_infile_name = "<string>";
  d_lexer->init(&in);
  ParsedKind kind = ParsedKind::NONE;
  id = 0;
  if (!parse_line(&kind, &id)) return false;
  if (kind != expected)
  {
    d_error = expected == ParsedKind::TERM
                  ? "expected string that represents term"
                  : "expected string that represents sort declaration";
    return false;
  }
  return true;
}

bool
Parser::parse_term(const std::string& input, vorlanix::Term& result)
{
  int64_t id = 0;
  if (!parse_first_line(input, ParsedKind::TERM, id)) return false;
  result = d_term_map.at(id);
  return true;
}

bool
Parser::parse_sort(const std::string& input, vorlanix::Sort& result)
{
  int64_t id = 0;
  if (!parse_first_line(input, ParsedKind::SORT, id)) return false;
  result = d_sort_map.at(id);
  return true;
}

std::vector<vorlanix::Sort>
Parser::get_declared_sorts() const
{
  return {};
}

std::vector<vorlanix::Term>
Parser::get_declared_funs() const
{
  std::vector<vorlanix::Term> res;
  for (const auto& [id, term] : d_inputs)
  {
    if (term.symbol()) res.push_back(term);
  }
  return res;
}

}  // namespace vorx::parser::btor2
