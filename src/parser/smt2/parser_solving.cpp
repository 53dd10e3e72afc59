// The SMT-LIB v2 commands that work on the solver object: push, pop and
// check-sat, and the model printed after satisfiable checks.
#include <limits>
#include <sstream>

#include "parser/smt2/parser.h"
#include "vorlanix/option.h"
#include "vorlanix/solver.h"

namespace vorx::parser::smt2 {

// Creates the solver on first need, so that options set before then are in d_options when it is
// built. Later calls keep the existing solver and its levels.
void
Parser::init_solver()
{
  if (d_solver) return;
  d_solver = std::make_shared<vorlanix::Vorlanix>(d_tm, d_options);
}

// Reads the count together with the closing ')', so push and pop change nothing until the whole
// command has been accepted. The largest count let through is 4294967295.
bool
Parser::parse_level_count(uint64_t& n)
{
  if (!parse_uint64(n)) return false;
  // The solver object counts levels in 32 bits; a count it would truncate
  // must not reach it.
  if (n > std::numeric_limits<uint32_t>::max())
  {
    return error("invalid number of levels '" + std::to_string(n)
                 + "', expected at most "
                 + std::to_string(std::numeric_limits<uint32_t>::max()));
  }
  return parse_rpar();
}

bool
Parser::parse_command_push(bool)
{
  init_logic();
  init_solver();
  uint64_t n = 0;
  if (!parse_level_count(n)) return false;
  d_assertion_level += n;
  d_solver->push(static_cast<uint32_t>(n));
  // One scope is opened per level, even for a single 'push 3', because pop closes them one at a
  // time. Global declarations belong to no level and need no scopes.
  if (!d_global_declarations)
  {
    for (uint64_t i = 0; i < n; ++i)
    {
      d_declared_funs.push();
      d_declared_sorts.push();
    }
  }
  print_success();
  return true;
}

bool
Parser::parse_command_pop(bool)
{
  init_logic();
  init_solver();
  uint64_t n = 0;
  if (!parse_level_count(n)) return false;
  // This must come before the subtraction: the level is unsigned and would wrap around.
  if (d_assertion_level < n)
  {
    return error_arg("attempting to pop '" + std::to_string(n)
                     + "' but only '" + std::to_string(d_assertion_level)
                     + "' have been pushed previously");
  }
  if (d_global_declarations)
  {
    d_assertion_level -= n;
  }
  else
  {
    // Levels go from the innermost outwards, and each is cleared before the counter drops. At
    // level 3, 'pop 2' clears the symbols of level 3, then of level 2, and ends at level 1.
    for (uint64_t i = 0; i < n; ++i)
    {
      pop_symbols(d_assertion_level);
      --d_assertion_level;
      d_declared_funs.pop();
      d_declared_sorts.pop();
    }
  }
  d_solver->pop(static_cast<uint32_t>(n));
  print_success();
  return true;
}

void
Parser::pop_symbols(uint64_t level)
{
  // Names about to be freed must not stay behind as dangling entries.
  std::erase_if(d_named_assertions,
                [level](const auto& entry) { return entry.second->d_level >= level; });
  // This has to follow the erasure above, which still reads d_level from the nodes. d_last_node
  // may point at one of the removed symbols, so it is reset as well.
  d_table.pop_level(level);
  d_last_node = nullptr;
}

bool
Parser::parse_command_check_sat(bool parse_only)
{
  init_logic();
  init_solver();
  d_assumptions.clear();
  if (!parse_rpar()) return false;
  // When only parsing, the solver is not asked and d_result keeps its value; the command is still
  // counted.
  if (!parse_only) d_result = d_solver->check_sat({});
  ++d_statistics.num_check_sat;
  return answer_check(parse_only);
}

// Prints the answer first and compares it with the declared status afterwards, so a mismatch is
// reported below the answer it concerns. 'unknown' contradicts neither status.
bool
Parser::answer_check(bool parse_only)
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
    case Result::UNKNOWN:
      if (!parse_only) (*d_out) << "unknown" << std::endl;
      break;
  }
  d_out->flush();
  return d_auto_print_model ? print_model() : true;
}

bool
Parser::print_model()
{
  if (d_options.get(vorlanix::Option::PRODUCE_MODELS) == 0)
  {
    return error("model generation is not enabled");
  }
  if (d_result != vorlanix::Result::SAT) return true;
  // The model is collected in a buffer first, so an exception from get_value() leaves no
  // half-printed model in the output.
  std::stringstream model;
  model << "(" << std::endl;
  for (const Node* node : d_declared_funs)
  {
    model << "  (define-fun " << node->d_symbol << " (";
    const vorlanix::Sort sort = node->d_term.sort();
    vorlanix::Term value      = d_solver->get_value(node->d_term);
    if (!sort.is_fun())
    {
      // A constant has an empty parameter list: a true Boolean x prints as "(define-fun x () Bool
      // true)".
      model << ") " << sort << " " << value << ")" << std::endl;
      continue;
    }
    // One lambda per argument; the innermost body is the function's value.
    const size_t arity = sort.fun_arity();
    for (size_t i = 0; i < arity; ++i)
    {
      // Child 0 of a lambda is its variable and child 1 its body. For two arguments the loop peels
      // two lambdas, printing one variable each time, and leaves the body in value.
      const vorlanix::Term var = value[0];
      model << (i > 0 ? " " : "") << "(" << var << " " << var.sort() << ")";
      value = value[1];
    }
    model << ") " << sort.fun_codomain() << " " << value << ")" << std::endl;
  }
  model << ")" << std::endl;
  (*d_out) << model.str();
  d_out->flush();
  return true;
}

}  // namespace vorx::parser::smt2
