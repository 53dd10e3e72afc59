// Commands that work on the solver object: assertions, scopes, checks, and
// the answers read from the last check.
#include "parser/smt2/parser.h"

#include <limits>
#include <sstream>
#include <string>

#include "vorlanix/option.h"
#include "vorlanix/solver.h"

namespace vorx::parser::smt2 {

// Runs the commands that need the solver object and keeps the assertion level, the per-level
// records of symbols and declarations, and the solver's own levels in step. Each command first
// makes sure that the object exists and reads its input up to the ')' before it acts, so a
// malformed one changes neither assertions nor levels. A check stores its answer in d_result,
// which the get commands consult; assert, push and pop set it back to unknown.
void
Parser::init_solver()
{
  if (!d_solver)
    d_solver = std::make_shared<vorlanix::Vorlanix>(d_tm, d_options);
}

// Each command handler here calls this first, also those that only print, so d_solver is never
// null when they use it.
void
Parser::init_solving_command()
{
  init_logic();
  init_solver();
  d_solver_started = true;
}

bool
Parser::parse_command_assert(bool)
{
  init_solving_command();
  d_in_assert = true;
  bool ok = parse_term(false, Token::INVALID);
  // Cleared before the result is tested, so that a term that fails to parse does not leave later
  // names recorded as assertions.
  d_in_assert = false;
  if (!ok) return false;
  if (!top_is_term(1)) return error_arg("expected term");
  if (!std::get<vorlanix::Term>(d_work.back().d_item).sort().is_bool())
  {
    return error_arg("asserted term is not a formula");
  }
  vorlanix::Term formula = pop_term_arg();
  if (!parse_rpar()) return false;
  d_solver->assert_formula(formula);
  // Models and cores belong to the check before the change.
  d_result = vorlanix::Result::UNKNOWN;
  print_success();
  d_statistics.num_assertions += 1;
  return true;
}

// The largest count accepted is 4294967295; 4294967296 is refused. The range is tested before the
// ')' is read, while the lexer's current token is still the numeral that the message quotes.
bool
Parser::parse_level_count(uint32_t& count)
{
  uint64_t value = 0;
  if (!parse_uint64(value)) return false;
  // The solver object counts levels in 32 bits.
  if (value > std::numeric_limits<uint32_t>::max())
  {
    return error("invalid 32 bit integer '" + std::string(d_lexer->token_view())
                 + "'");
  }
  count = static_cast<uint32_t>(value);
  return parse_rpar();
}

bool
Parser::parse_command_push(bool)
{
  init_solving_command();
  uint32_t n = 0;
  if (!parse_level_count(n)) return false;
  // The level, the solver object and both lists must move by the same n: (push 2) at level 1 leads
  // to level 3 with two more saved sizes in each list.
  d_assertion_level += n;
  d_solver->push(n);
  d_result = vorlanix::Result::UNKNOWN;
  // A saved size per level, also with global declarations, so that a pop
  // always finds the size of its own push.
  d_declared_funs.push(n);
  d_declared_sorts.push(n);
  print_success();
  return true;
}

bool
Parser::parse_command_pop(bool)
{
  init_solving_command();
  uint32_t n = 0;
  if (!parse_level_count(n)) return false;
  // pop_levels subtracts n from an unsigned level, so a larger n must be refused before anything
  // is changed.
  if (d_assertion_level < n)
  {
    return error("attempting to pop '" + std::to_string(n) + "' but only '"
                     + std::to_string(d_assertion_level)
                     + "' have been pushed previously",
                 d_work.back().d_coo);
  }
  pop_levels(n);
  d_solver->pop(n);
  d_result = vorlanix::Result::UNKNOWN;
  print_success();
  return true;
}

// From level 3, n = 2 gives level 1, and what belongs to levels 2 and 3 goes. With global
// declarations nothing is removed; the declared symbols move down to level 1 instead.
void
Parser::pop_levels(uint64_t n)
{
  if (n == 0) return;
  // Leaving the levels one by one removes what leaving them at once
  // removes: everything of the lowest level left or above.
  const uint64_t level = d_assertion_level - n;
  d_assertion_level = level;
  if (d_global_declarations)
  {
    d_declared_funs.forget(n);
    d_declared_sorts.forget(n);
    // The declarations now belong to the level below, so that a later pop
    // of a level with the same number leaves them.
    for (auto* list : {&d_declared_funs, &d_declared_sorts})
    {
      for (Node* node : *list)
      {
        if (node->d_level > level) d_table.lower_level(node, level);
      }
    }
    return;
  }
  // Has to run before the table is popped, since the test reads the level from the name's entry. A
  // term whose recorded name belongs to a level that stays is kept.
  d_named_log.take_from(level + 1, [&](const vorlanix::Term& term) {
    auto it = d_named_assertions.find(term);
    if (it != d_named_assertions.end() && it->second->d_level > level)
    {
      d_named_assertions.erase(it);
    }
  });
  d_table.pop_level(level + 1);
  d_declared_funs.pop(n);
  d_declared_sorts.pop(n);
}

bool
Parser::parse_command_check_sat(bool parse_only, bool assuming)
{
  init_solving_command();
  // The texts belong to one check only; get-unsat-assumptions looks them up after it.
  d_assumptions.clear();
  std::vector<vorlanix::Term> assumptions;
  if (assuming && !parse_assumptions(assumptions)) return false;
  if (!parse_rpar()) return false;
  d_statistics.num_check_sat += 1;
  // Without a check there is no answer to give or to compare.
  if (parse_only) return true;
  d_result = d_solver->check_sat(assumptions);
  if (!print_check_sat_answer()) return false;
  return d_auto_print_model ? print_model(false) : true;
}

bool
Parser::parse_assumptions(std::vector<vorlanix::Term>& assumptions)
{
  if (!parse_lpar()) return false;
  std::vector<std::string> texts;
  if (!parse_term_list(assumptions, &texts)) return false;
  for (size_t i = 0; i < assumptions.size(); ++i)
  {
    if (!assumptions[i].sort().is_bool())
    {
      return error(
          "assumption at index " + std::to_string(i) + " is not a formula",
          d_work.back().d_coo);
    }
    // texts[i] is the source of assumptions[i]. For a term given twice, emplace keeps the first
    // text.
    d_assumptions.emplace(assumptions[i], texts[i]);
  }
  return true;
}

// The answer is printed before it is compared with the expected status, so a mismatch shows the
// answer and then fails, which also keeps check-sat from printing a model. An unknown on either
// side never conflicts.
bool
Parser::print_check_sat_answer()
{
  using vorlanix::Result;
  switch (d_result)
  {
    case Result::SAT:
      (*d_out) << "sat" << std::endl;
      if (d_status == Result::UNSAT)
      {
        return error("'sat' but status is 'unsat'");
      }
      break;
    case Result::UNSAT:
      (*d_out) << "unsat" << std::endl;
      if (d_status == Result::SAT)
      {
        return error("'unsat' but status is 'sat'");
      }
      break;
    case Result::UNKNOWN: (*d_out) << "unknown" << std::endl; break;
  }
  d_out->flush();
  return true;
}

bool
Parser::print_model(bool asked)
{
  if (!d_options.get(vorlanix::Option::PRODUCE_MODELS))
  {
    return error("model generation is not enabled");
  }
  if (d_result != vorlanix::Result::SAT)
  {
    return asked ? error("cannot get model if input formula is not sat") : true;
  }
  // Collected in a buffer first, so a value that is refused midway leaves no partial model in the
  // output.
  std::stringstream model;
  model.copyfmt(*d_out);  // the client's number base for values
  model << "(" << std::endl;
  for (const Node* node : d_declared_funs)
  {
    model << "  (define-fun " << node->d_symbol << " (";
    const vorlanix::Term& fun = node->d_term;
    vorlanix::Term value = d_solver->get_value(fun);
    // A constant has an empty parameter list, as in (define-fun a () Bool true).
    if (!fun.sort().is_fun())
    {
      model << ") " << fun.sort() << " " << value << ")" << std::endl;
      continue;
    }
    // One lambda per argument; the innermost body is the function's.
    for (size_t i = 0; value.kind() == vorlanix::Kind::LAMBDA; ++i)
    {
      // For a function of two arguments the value is a lambda in a lambda: the first round prints
      // x with its sort, the second a space and y, and what remains is the body.
      if (i > 0) model << " ";
      model << "(" << value[0] << " " << value[0].sort() << ")";
      value = value[1];
    }
    model << ") " << fun.sort().fun_codomain() << " " << value << ")"
          << std::endl;
  }
  model << ")" << std::endl;
  (*d_out) << model.str();
  d_out->flush();
  return true;
}

// With automatic printing a sat check has already shown the model, so it is not printed again.
bool
Parser::parse_command_get_model(bool parse_only)
{
  init_solving_command();
  if (!parse_rpar()) return false;
  // Without checks there is no model to ask for.
  if (parse_only || d_auto_print_model) return true;
  return print_model(true);
}

bool
Parser::parse_command_get_value(bool parse_only)
{
  init_solving_command();
  // Tested before the terms are read, so it also fails when only parsing.
  if (!d_options.get(vorlanix::Option::PRODUCE_MODELS))
  {
    return error("model generation is not enabled");
  }
  if (!parse_lpar()) return false;
  std::vector<vorlanix::Term> terms;
  std::vector<std::string> texts;
  if (!parse_term_list(terms, &texts)) return false;
  if (!parse_rpar()) return false;
  if (parse_only) return true;
  if (d_result != vorlanix::Result::SAT)
  {
    return error("cannot get value if input formula is not sat");
  }
  // Every value first: a refused one must not leave half an answer.
  std::ostringstream answer;
  answer.copyfmt(*d_out);  // the client's number base for values
  // One term gives ((x v)) on a single line; with two or more, each pair gets its own indented
  // line and the closing ')' another.
  const char* sep = terms.size() > 1 ? "\n  " : "";
  answer << "(";
  for (size_t i = 0; i < terms.size(); ++i)
  {
    answer << sep << "(" << texts[i] << " " << d_solver->get_value(terms[i])
           << ")";
  }
  if (terms.size() > 1) answer << "\n";
  answer << ")";
  (*d_out) << answer.str() << std::endl;
  return true;
}

bool
Parser::parse_command_get_unsat_core(bool parse_only)
{
  init_solving_command();
  if (!parse_rpar()) return false;
  if (!d_options.get(vorlanix::Option::PRODUCE_UNSAT_CORES))
  {
    return error("unsat core production is not enabled");
  }
  if (parse_only) return true;
  if (d_result != vorlanix::Result::UNSAT)
  {
    return error("cannot get unsat core if input formula is not unsat");
  }
  std::string names;
  for (const vorlanix::Term& formula : d_solver->get_unsat_core())
  {
    auto it = d_named_assertions.find(formula);
    // Assertions without a name are left out, so the printed list can be shorter than the core, or
    // even empty.
    if (it == d_named_assertions.end()) continue;
    if (!names.empty()) names += " ";
    names += it->second->d_symbol;
  }
  (*d_out) << "(" << names << ")" << std::endl;
  return true;
}

bool
Parser::parse_command_get_unsat_assumptions(bool parse_only)
{
  init_solving_command();
  if (!parse_rpar()) return false;
  if (!d_options.get(vorlanix::Option::PRODUCE_UNSAT_ASSUMPTIONS))
  {
    return error("unsat assumptions production not enabled");
  }
  if (parse_only) return true;
  if (d_result != vorlanix::Result::UNSAT)
  {
    return error("cannot get unsat assumptions if input formula is not unsat");
  }
  std::string texts;
  for (const vorlanix::Term& assumption : d_solver->get_unsat_assumptions())
  {
    if (!texts.empty()) texts += " ";
    // at() throws for an unknown term, so this relies on the solver object returning only
    // assumptions that parse_assumptions recorded for the last check.
    texts += d_assumptions.at(assumption);
  }
  (*d_out) << "(" << texts << ")" << std::endl;
  return true;
}

}  // namespace vorx::parser::smt2
