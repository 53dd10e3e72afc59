#include "option/options.h"

#include <cassert>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace vorx::option {

namespace {

template <class E>
std::unordered_map<E, std::string> mode_names();

#define VORX_MODE_PAIR(id, no, name) {E::id, name},

template <>
std::unordered_map<BvSolver, std::string>
mode_names<BvSolver>()
{
  using E = BvSolver;
  return {VORX_BV_SOLVER_MODES(VORX_MODE_PAIR)};
}

template <>
std::unordered_map<SatSolver, std::string>
mode_names<SatSolver>()
{
  using E = SatSolver;
  return {VORX_SAT_SOLVER_MODES(VORX_MODE_PAIR)};
}

template <>
std::unordered_map<PropPathSelection, std::string>
mode_names<PropPathSelection>()
{
  using E = PropPathSelection;
  return {VORX_PROP_PATH_SELECTION_MODES(VORX_MODE_PAIR)};
}

#undef VORX_MODE_PAIR

}  // namespace

#define VORX_INIT_BOOL(id, no, member, lng, shrt, dflt, desc) \
  , member(*this, Option::id, dflt, desc, lng, shrt, false)
#define VORX_INIT_NUMERIC(id, no, member, lng, shrt, dflt, min, max, inc, \
                          expert, desc)                                   \
  , member(*this, Option::id, dflt, min, max, inc, desc, lng, shrt, expert)
#define VORX_INIT_MODE(id, no, member, lng, shrt, E, dflt, desc) \
  , member(*this, Option::id, E::dflt, mode_names<E>(), desc, lng, shrt, false)

Options::Options()
    : d_name2option()
          VORX_OPTION_TABLE(VORX_INIT_BOOL, VORX_INIT_NUMERIC, VORX_INIT_MODE)
{
}

#undef VORX_INIT_BOOL
#undef VORX_INIT_NUMERIC
#undef VORX_INIT_MODE

void
Options::add_name(const char* name, Option opt)
{
  d_name2option.emplace(name, opt);
}

bool
Options::is_valid(const std::string& name) const
{
  return d_name2option.find(name) != d_name2option.end();
}

Option
Options::option(const std::string& name) const
{
  return d_name2option.at(name);
}

Option
Options::option(const char* name) const
{
  if (name == nullptr)
  {
    throw std::logic_error("option name must not be null");
  }
  return option(std::string(name));
}

OptionBase*
Options::data(Option opt)
{
  return const_cast<OptionBase*>(std::as_const(*this).data(opt));
}

#define VORX_OPTION_DATA(id, no, member, ...) \
  case Option::id: return &member;

const OptionBase*
Options::data(Option opt) const
{
  switch (opt)
  {
    VORX_OPTION_TABLE(VORX_OPTION_DATA, VORX_OPTION_DATA, VORX_OPTION_DATA)
    case Option::NUM_OPTIONS: break;
  }
  return nullptr;
}

#undef VORX_OPTION_DATA

const OptionBool&
Options::bool_data(Option opt) const
{
  const OptionBase* base = data(opt);
  assert(base != nullptr && base->is_bool() && "Boolean option expected");
  return *static_cast<const OptionBool*>(base);
}

const OptionNumeric&
Options::numeric_data(Option opt) const
{
  const OptionBase* base = data(opt);
  assert(base != nullptr && base->is_numeric() && "numeric option expected");
  return *static_cast<const OptionNumeric*>(base);
}

const OptionMode&
Options::mode_data(Option opt) const
{
  const OptionBase* base = data(opt);
  assert(base != nullptr && base->is_mode() && "mode option expected");
  return *static_cast<const OptionMode*>(base);
}

OptionBool&
Options::bool_data(Option opt)
{
  return const_cast<OptionBool&>(std::as_const(*this).bool_data(opt));
}

OptionNumeric&
Options::numeric_data(Option opt)
{
  return const_cast<OptionNumeric&>(std::as_const(*this).numeric_data(opt));
}

OptionMode&
Options::mode_data(Option opt)
{
  return const_cast<OptionMode&>(std::as_const(*this).mode_data(opt));
}

bool
Options::is_bool(Option opt) const
{
  return data(opt)->is_bool();
}

bool
Options::is_numeric(Option opt) const
{
  return data(opt)->is_numeric();
}

bool
Options::is_numeric_inc(Option opt) const
{
  return data(opt)->is_numeric_inc();
}

bool
Options::is_mode(Option opt) const
{
  return data(opt)->is_mode();
}

bool
Options::is_expert(Option opt) const
{
  return data(opt)->is_expert();
}

bool
Options::is_set_by_user(Option opt) const
{
  return data(opt)->is_set_by_user();
}

bool
Options::is_valid_mode(Option opt, const std::string& mode) const
{
  return mode_data(opt).is_valid(mode);
}

std::vector<std::string>
Options::modes(Option opt) const
{
  return mode_data(opt).modes();
}

const char*
Options::description(Option opt) const
{
  return data(opt)->description();
}

const char*
Options::lng(Option opt) const
{
  return data(opt)->lng();
}

const char*
Options::shrt(Option opt) const
{
  return data(opt)->shrt();
}

template <>
const bool&
Options::get<bool>(Option opt) const
{
  return bool_data(opt).get();
}

template <>
const uint64_t&
Options::get<uint64_t>(Option opt) const
{
  return numeric_data(opt).get();
}

template <>
const std::string&
Options::get<std::string>(Option opt) const
{
  return mode_data(opt).get_str();
}

template <>
const bool&
Options::dflt<bool>(Option opt) const
{
  return bool_data(opt).dflt();
}

template <>
const uint64_t&
Options::dflt<uint64_t>(Option opt) const
{
  return numeric_data(opt).dflt();
}

template <>
const std::string&
Options::dflt<std::string>(Option opt) const
{
  return mode_data(opt).dflt_str();
}

uint64_t
Options::min(Option opt) const
{
  return numeric_data(opt).min();
}

uint64_t
Options::max(Option opt) const
{
  return numeric_data(opt).max();
}

void
Options::set(Option opt, bool value, bool user)
{
  bool_data(opt).set(value, user);
}

void
Options::set(Option opt, uint64_t value, bool user)
{
  numeric_data(opt).set(value, user);
}

void
Options::set(Option opt, const std::string& mode, bool user)
{
  if (opt == Option::SAT_SOLVER)
  {
    const std::string prefix =
        std::string("invalid configuration for option --") + sat_solver.lng();
    if (mode == sat_solver.name(SatSolver::KISSAT))
    {
      throw Exception(prefix + ", Kissat not compiled in");
    }
    if (mode == sat_solver.name(SatSolver::CMS))
    {
      throw Exception(prefix + ", CryptoMiniSat not compiled in");
    }
  }
  mode_data(opt).set_str(mode, user);
}

void
Options::set(Option opt, const char* mode, bool user)
{
  if (mode == nullptr)
  {
    throw std::logic_error("mode name must not be null");
  }
  set(opt, std::string(mode), user);
}

void
Options::set(const std::string& name, const std::string& value, bool user)
{
  Option opt = option(name);
  if (is_bool(opt))
  {
    std::string norm;
    for (char c : value)
    {
      unsigned char uc = static_cast<unsigned char>(c);
      if (std::isspace(uc)) continue;
      norm.push_back(static_cast<char>(std::tolower(uc)));
    }
    set(opt, norm != "0" && norm != "false", user);
    return;
  }
  if (is_numeric(opt))
  {
    set(opt, static_cast<uint64_t>(std::stoll(value)), user);
    return;
  }
  set(opt, value, user);
}

void
Options::finalize()
{
  // Unsat assumptions are computed from unsat cores, whatever the user said.
  if (produce_unsat_assumptions())
  {
    produce_unsat_cores.set(true, false);
  }
  if (bv_solver() == BvSolver::PREPROP)
  {
    // Bound the local search so that bit-blasting gets its turn.
    if (!prop_nprops.is_set_by_user()) prop_nprops.set(10000, false);
    if (!prop_nupdates.is_set_by_user()) prop_nupdates.set(2000000, false);
  }
  if (!preprocess())
  {
    for (Option opt = Option::PREPROCESS; opt <= Option::PP_VARIABLE_SUBST;
         ++opt)
    {
      if (!is_set_by_user(opt)) set(opt, false, false);
    }
  }
}

}  // namespace vorx::option
