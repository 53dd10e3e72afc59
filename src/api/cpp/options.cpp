/*
 * Implements the public option interface on top of the internal option registry. Values arrive as
 * numbers, mode names, name and value texts, or command line arguments; each route checks them and
 * reports a refusal under the signature of a public function. Option numbers pass through
 * internal(), which raises std::out_of_range for unknown ones, while names are looked up in the
 * registry. Command line arguments and numeric texts end in the typed setters, so the bounds are
 * enforced there again. OptionInfo takes a snapshot of one option, with its kind deciding which
 * value type can be read.
 */
#include "vorlanix/options.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "api/cpp/checks.h"
#include "api/cpp/enum_conversion.h"
#include "api/cpp/solver_guard.h"
#include "option/options.h"
#include "vorlanix/exception.h"

namespace vorlanix {

namespace {

using IOption = vorx::option::Option;

constexpr std::string_view s_sig_option =
    "vorlanix::Option vorlanix::Options::option(const char*) const";
constexpr std::string_view s_sig_get =
    "uint64_t vorlanix::Options::get(vorlanix::Option) const";
constexpr std::string_view s_sig_get_mode =
    "const string& vorlanix::Options::get_mode(vorlanix::Option) const";
constexpr std::string_view s_sig_set_numeric =
    "void vorlanix::Options::set(vorlanix::Option, uint64_t)";
// This signature and the next are plain pointers because set_mode takes its signature as const
// char*, to which a string_view does not convert.
constexpr const char* s_sig_set_mode =
    "void vorlanix::Options::set(vorlanix::Option, const string&)";
constexpr const char* s_sig_set_mode_cstr =
    "void vorlanix::Options::set(vorlanix::Option, const char*)";
constexpr std::string_view s_sig_set_text =
    "void vorlanix::Options::set(const string&, const string&)";
constexpr std::string_view s_sig_set_args =
    "void vorlanix::Options::set(const "
    "std::vector<std::__cxx11::basic_string<char> >&)";

/** NUM_OPTIONS names no option: it is a miss like any unknown number. */
IOption
internal(Option opt)
{
  IOption res = detail::to_internal(opt);
  // The conversion table has an entry for NUM_OPTIONS, so it must be refused here. Raising the
  // same type as a table miss lets callers handle both with one catch.
  if (res == IOption::NUM_OPTIONS) throw std::out_of_range("invalid option");
  return res;
}

// Drops whitespace wherever it stands and lowers the case, so " TRUE " becomes "true".
std::string
normalize(const std::string& value)
{
  std::string res;
  for (char c : value)
  {
    // isspace and tolower are undefined for negative values, which a plain char above 127 can be.
    auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) continue;
    res.push_back(static_cast<char>(std::tolower(u)));
  }
  return res;
}

// Accepts an optional minus sign followed by at least one digit: "-5" and "007" pass, while "",
// "-", "+5" and " 5" fail.
bool
is_decimal_text(const std::string& value)
{
  size_t start = !value.empty() && value[0] == '-' ? 1 : 0;
  if (start == value.size()) return false;
  for (size_t i = start; i < value.size(); ++i)
  {
    if (!std::isdigit(static_cast<unsigned char>(value[i]))) return false;
  }
  return true;
}

/** The magnitude of a decimal digit string; false if above 2^64 - 1. */
bool
magnitude(std::string_view digits, uint64_t& res)
{
  res = 0;
  for (char c : digits)
  {
    uint64_t d = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so res never wraps. For 18446744073709551615 the last step has res
    // = 1844674407370955161 and d = 5, the limit is that same number, and it passes; with a last
    // digit of 6 the limit drops by one and the text is refused.
    if (res > (UINT64_MAX - d) / 10) return false;
    res = res * 10 + d;
  }
  return true;
}

bool
starts_with(const std::string& s, std::string_view prefix)
{
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Options::Options() : d_options(std::make_unique<vorx::option::Options>())
{
}

Options::Options(const Options& other)
    : d_options(std::make_unique<vorx::option::Options>(*other.d_options))
{
}

Options&
Options::operator=(const Options& other)
{
  if (this == &other) return *this;
  // The copy is made before the old object is released, so if copying throws, this object keeps
  // its options.
  auto copy = std::make_unique<vorx::option::Options>(*other.d_options);
  d_options = std::move(copy);
  return *this;
}

// Defined here, where the internal Options type is complete, as unique_ptr needs for deleting it.
Options::~Options() = default;

bool
Options::is_valid(const std::string& name) const
{
  return d_options->is_valid(name);
}

bool
Options::is_bool(Option opt) const
{
  return d_options->is_bool(internal(opt));
}

bool
Options::is_numeric(Option opt) const
{
  return d_options->is_numeric(internal(opt));
}

bool
Options::is_mode(Option opt) const
{
  return d_options->is_mode(internal(opt));
}

const char*
Options::shrt(Option opt) const
{
  return d_options->shrt(internal(opt));
}

const char*
Options::lng(Option opt) const
{
  return d_options->lng(internal(opt));
}

const char*
Options::description(Option opt) const
{
  return d_options->description(internal(opt));
}

std::vector<std::string>
Options::modes(Option opt) const
{
  IOption o = internal(opt);
  // An option without modes gives an empty list, not an error; an unknown number still raises in
  // internal().
  if (!d_options->is_mode(o)) return {};
  return d_options->modes(o);
}

Option
Options::option(const char* name) const
{
  // Building a std::string from null is undefined, so null is turned into std::logic_error first.
  if (name == nullptr)
  {
    throw std::logic_error("basic_string: construction from null is not valid");
  }
  std::string n(name);
  VORLANIX_CHECK(d_options->is_valid(n), s_sig_option, "invalid option '", n,
                 "'");
  return detail::to_public(d_options->option(n));
}

uint64_t
Options::get(Option opt) const
{
  VORLANIX_CHECK(d_options != nullptr, s_sig_get, "expected non-null object");
  IOption o = internal(opt);
  // Boolean options read as 0 or 1, so one getter serves both kinds; mode options are refused
  // below.
  if (d_options->is_bool(o)) return d_options->get<bool>(o) ? 1 : 0;
  VORLANIX_CHECK(d_options->is_numeric(o), s_sig_get,
                 "expected Boolean or numeric option");
  return d_options->get<uint64_t>(o);
}

const std::string&
Options::get_mode(Option opt) const
{
  // The function returns a reference, so the check macro's temporary neutral value would dangle.
  // This static string outlives the call and is returned when the error is suppressed during
  // unwinding.
  static const std::string s_none;
  if (d_options == nullptr) [[unlikely]]
  {
    detail::fail_check(s_sig_get_mode, "expected non-null object");
    return s_none;
  }
  IOption o = internal(opt);
  if (!d_options->is_mode(o)) [[unlikely]]
  {
    detail::fail_check(s_sig_get_mode, "expected option with option modes");
    return s_none;
  }
  return d_options->get<std::string>(o);
}

void
Options::set(Option opt, uint64_t value)
{
  VORLANIX_CHECK_VOID(d_options != nullptr, s_sig_set_numeric,
                      "expected non-null object");
  IOption o = internal(opt);
  if (d_options->is_bool(o))
  {
    // Any nonzero number switches a Boolean option on, without a bounds check.
    d_options->set(o, value != 0);
    return;
  }
  VORLANIX_CHECK_VOID(d_options->is_numeric(o), s_sig_set_numeric,
                      "expected Boolean or numeric option");
  // Both bounds are inclusive, and the value is compared as unsigned.
  VORLANIX_CHECK_VOID(
      value >= d_options->min(o), s_sig_set_numeric,
      "invalid option value, expected value >= ", d_options->min(o));
  VORLANIX_CHECK_VOID(
      value <= d_options->max(o), s_sig_set_numeric,
      "invalid option value, expected value <= ", d_options->max(o));
  d_options->set(o, value);
}

void
Options::set(Option opt, const std::string& mode)
{
  set_mode(opt, mode, s_sig_set_mode);
}

void
Options::set(Option opt, const char* mode)
{
  VORLANIX_CHECK_VOID(d_options != nullptr, s_sig_set_mode_cstr,
                      "expected non-null object");
  // Checked before the null test, so a null mode for a non-mode option reports the wrong kind of
  // option, not the null.
  VORLANIX_CHECK_VOID(d_options->is_mode(internal(opt)), s_sig_set_mode_cstr,
                      "expected option with option modes");
  if (mode == nullptr)
  {
    throw std::logic_error("basic_string: construction from null is not valid");
  }
  set_mode(opt, mode, s_sig_set_mode_cstr);
}

// Shared by both mode setters; the signature makes an error name the overload the client called.
void
Options::set_mode(Option opt, const std::string& mode, const char* signature)
{
  VORLANIX_CHECK_VOID(d_options != nullptr, signature,
                      "expected non-null object");
  IOption o = internal(opt);
  VORLANIX_CHECK_VOID(d_options->is_mode(o), signature,
                      "expected option with option modes");
  VORLANIX_CHECK_VOID(d_options->is_valid_mode(o, mode), signature,
                      "invalid mode for option");
  detail::guarded([&] { d_options->set(o, mode); });
}

void
Options::set(const std::string& lng, const std::string& value)
{
  VORLANIX_CHECK_VOID(!lng.empty(), s_sig_set_text,
                      "argument 'lng' must not be an empty string");
  VORLANIX_CHECK_VOID(!value.empty(), s_sig_set_text,
                      "argument 'value' must not be an empty string");
  VORLANIX_CHECK_VOID(d_options->is_valid(lng), s_sig_set_text,
                      "invalid option '", lng, "'");
  IOption o = d_options->option(lng);
  std::string norm = normalize(value);
  // Booleans are judged by the normalized text, but numbers and modes by the text as given, so "5
  // " is refused for a numeric option.
  if (d_options->is_bool(o))
  {
    VORLANIX_CHECK_VOID(
        norm == "0" || norm == "1" || norm == "true" || norm == "false",
        s_sig_set_text,
        "invalid option value for Boolean option, expected '1', '0', 'true' "
        "or 'false'; got '",
        value, "'");
  }
  else if (d_options->is_numeric(o))
  {
    VORLANIX_CHECK_VOID(is_decimal_text(value), s_sig_set_text,
                        "invalid option value for numeric option");
    set_numeric_text(detail::to_public(o), value);
    return;
  }
  else
  {
    VORLANIX_CHECK_VOID(d_options->is_valid_mode(o, value), s_sig_set_text,
                        "invalid option value for option with modes");
  }
  detail::guarded([&] { d_options->set(lng, value, true); });
}

// A negative text stores its two's complement pattern; every value goes
// through the bounds of the numeric setter, and a text beyond 64 bits is
// refused by the bound it exceeds.
void
Options::set_numeric_text(Option opt, const std::string& value)
{
  IOption o = internal(opt);
  bool negative = value[0] == '-';
  uint64_t mag = 0;
  // The bool serves as an offset of 0 or 1 that skips the minus sign. The caller has already
  // checked with is_decimal_text that only digits follow, which magnitude() relies on.
  bool fits = magnitude(std::string_view(value).substr(negative), mag);
  if (!negative)
  {
    VORLANIX_CHECK_VOID(
        fits, s_sig_set_numeric,
        "invalid option value, expected value <= ", d_options->max(o));
    set(opt, mag);
    return;
  }
  // The lowest accepted text is -2^63. "-1" has magnitude 1 and becomes 2^64 - 1, which the
  // numeric setter then holds against the option's maximum.
  VORLANIX_CHECK_VOID(
      fits && mag <= (uint64_t{1} << 63), s_sig_set_numeric,
      "invalid option value, expected value >= ", d_options->min(o));
  set(opt, uint64_t{0} - mag);
}

void
Options::set(const std::vector<std::string>& args)
{
  // The step comes from set_arg, which uses one or two entries: {"--a", "3", "--b"} moves i from 0
  // to 2 and then to 3. Arguments before a refused one stay applied.
  for (size_t i = 0; i < args.size();)
  {
    // 0: a refused argument whose error was suppressed during unwinding.
    size_t consumed = set_arg(args, i);
    if (consumed == 0) return;
    i += consumed;
  }
}

// Applies the argument at i and returns how many entries it used. A failed check returns the
// neutral 0 if its exception is suppressed, and set(args) stops on that.
size_t
Options::set_arg(const std::vector<std::string>& args, size_t i)
{
  const std::string& arg = args[i];
  std::string name, value;
  size_t consumed = 1;
  // Splits at the last equals sign: "--a=b=c" gives the name "--a=b" and the value "c". With an
  // equals sign the next entry is not looked at, even if the value is empty.
  if (size_t pos = arg.rfind('='); pos != std::string::npos)
  {
    name = arg.substr(0, pos);
    value = arg.substr(pos + 1);
  }
  else
  {
    name = arg;
    // The next entry counts as the value unless it is empty or starts with a minus, so a negative
    // value must be written with an equals sign.
    if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-')
    {
      value = args[i + 1];
      consumed = 2;
    }
  }

  bool negated = false;
  std::string opt_name;
  // The longest prefix is tested first; otherwise "--no-x" would be looked up as "no-x", and "--x"
  // as "-x".
  if (starts_with(name, "--no-"))
  {
    opt_name = name.substr(5);
    negated = true;
  }
  else if (starts_with(name, "--"))
  {
    opt_name = name.substr(2);
  }
  else if (starts_with(name, "-"))
  {
    opt_name = name.substr(1);
  }
  else
  {
    VORLANIX_CHECK(false, s_sig_set_args, "invalid option '", name, "'");
  }
  VORLANIX_CHECK(d_options->is_valid(opt_name), s_sig_set_args,
                 "invalid option '", name, "'");
  IOption o = d_options->option(opt_name);

  // The registry may know a name that has no public option, and such a name is refused like an
  // unknown one.
  Option pub{};
  try
  {
    pub = detail::to_public(o);
  }
  catch (const std::out_of_range&)
  {
    VORLANIX_CHECK(false, s_sig_set_args, "invalid option '", name, "'");
  }

  if (d_options->is_bool(o))
  {
    // A bare flag means on, and the --no- prefix inverts whatever was given: "--no-x" sets 0 and
    // "--no-x=false" sets 1. Unlike in the text setter, case matters here.
    bool on = value.empty() || value == "true" || value == "1";
    bool off = value == "false" || value == "0";
    VORLANIX_CHECK(
        on || off, s_sig_set_args, "invalid option value for Boolean option '",
        name, "', expected '1', '0', 'true' or 'false'; got '", value, "'");
    set(pub, uint64_t{on != negated});
    return consumed;
  }
  VORLANIX_CHECK(!negated, s_sig_set_args,
                 "invalid --no- prefix for non-Boolean option: '", name, "'");

  if (d_options->is_numeric(o))
  {
    uint64_t num = 0;
    // Without a value, an incrementable option goes up by one from its current value, and the
    // numeric setter checks the bounds. Other numeric options fall through to the conversion,
    // where the empty text is reported as invalid.
    if (value.empty() && d_options->is_numeric_inc(o))
    {
      num = d_options->get<uint64_t>(o) + 1;
    }
    else
    {
      bool converted = true;
      try
      {
        num = std::stoull(value, nullptr, 10);
      }
      catch (const std::invalid_argument&)
      {
        converted = false;
      }
      VORLANIX_CHECK(converted, s_sig_set_args, "invalid value '", value,
                     "' for numeric option '", name, "'");
      // The numeric setter would refuse this as well; checking here puts the argument's name and
      // text into the message.
      VORLANIX_CHECK(num <= d_options->max(o), s_sig_set_args,
                     "invalid value '", value, "' for numeric option '", name,
                     "', maximum is ", d_options->max(o));
      VORLANIX_CHECK(num >= d_options->min(o), s_sig_set_args,
                     "invalid value '", value, "' for numeric option '", name,
                     "', minimum is ", d_options->min(o));
    }
    set(pub, num);
    return consumed;
  }

  VORLANIX_CHECK(!value.empty(), s_sig_set_args, "expected value for option '",
                 name, "'");
  VORLANIX_CHECK(d_options->is_valid_mode(o, value), s_sig_set_args,
                 "invalid mode '", value, "' for option '", name, "'");
  set(pub, value);
  return consumed;
}

// Copies the current and default values, so later changes to the options do not show here. Kind
// and the alternative held in values are set together, and value() relies on their agreement.
OptionInfo::OptionInfo(const Options& options, Option option) : opt(option)
{
  IOption o;
  try
  {
    o = internal(option);
  }
  catch (const std::out_of_range&)
  {
    throw Exception("invalid option");
  }
  const vorx::option::Options& reg = *options.d_options;
  shrt = reg.shrt(o);
  lng = reg.lng(o);
  description = reg.description(o);
  if (reg.is_bool(o))
  {
    kind = Kind::BOOL;
    values = Bool{reg.get<bool>(o), reg.dflt<bool>(o)};
  }
  else if (reg.is_numeric(o))
  {
    kind = Kind::NUMERIC;
    values = Numeric{reg.get<uint64_t>(o), reg.dflt<uint64_t>(o), reg.min(o),
                     reg.max(o)};
  }
  else
  {
    kind = Kind::MODE;
    values =
        Mode{reg.get<std::string>(o), reg.dflt<std::string>(o), reg.modes(o)};
  }
}

template <>
OptionInfo::Bool
OptionInfo::value() const
{
  // Checked before std::get, which would raise std::bad_variant_access instead of the library's
  // exception. The two specializations below follow the same pattern.
  VORLANIX_CHECK(kind == Kind::BOOL,
                 "T vorlanix::OptionInfo::value() const [with T = "
                 "vorlanix::OptionInfo::Bool]",
                 "expected Boolean option");
  return std::get<Bool>(values);
}

template <>
OptionInfo::Numeric
OptionInfo::value() const
{
  VORLANIX_CHECK(kind == Kind::NUMERIC,
                 "T vorlanix::OptionInfo::value() const [with T = "
                 "vorlanix::OptionInfo::Numeric]",
                 "expected numeric option");
  return std::get<Numeric>(values);
}

template <>
OptionInfo::Mode
OptionInfo::value() const
{
  VORLANIX_CHECK(kind == Kind::MODE,
                 "T vorlanix::OptionInfo::value() const [with T = "
                 "vorlanix::OptionInfo::Mode]",
                 "expected option with modes");
  return std::get<Mode>(values);
}

}  // namespace vorlanix
