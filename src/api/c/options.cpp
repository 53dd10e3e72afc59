// Option sets and the description of one option in the caller's record.
#include "api/c/options.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "api/c/frame.h"

using namespace vorx::capi;

// The record's layout is part of the C interface.
static_assert(sizeof(VorlanixOptionInfo) == 104);
static_assert(offsetof(VorlanixOptionInfo, option) == 0);
// The four-byte option is followed by four bytes of padding, as the pointer after it is aligned to
// eight.
static_assert(offsetof(VorlanixOptionInfo, shrt) == 8);
static_assert(offsetof(VorlanixOptionInfo, lng) == 16);
static_assert(offsetof(VorlanixOptionInfo, description) == 24);
static_assert(offsetof(VorlanixOptionInfo, is_numeric) == 32);
// The numeric group takes bytes 40 to 71 and the mode group bytes 72 to 103. They do not overlap,
// so the group that does not apply can stay zero beside the filled one.
static_assert(offsetof(VorlanixOptionInfo, numeric.cur) == 40);
static_assert(offsetof(VorlanixOptionInfo, numeric.dflt) == 48);
static_assert(offsetof(VorlanixOptionInfo, numeric.min) == 56);
static_assert(offsetof(VorlanixOptionInfo, numeric.max) == 64);
static_assert(offsetof(VorlanixOptionInfo, mode.cur) == 72);
static_assert(offsetof(VorlanixOptionInfo, mode.dflt) == 80);
static_assert(offsetof(VorlanixOptionInfo, mode.num_modes) == 88);
static_assert(offsetof(VorlanixOptionInfo, mode.modes) == 96);
static_assert(sizeof(VorlanixOption) == 4);

namespace {

// The checks quote these texts: a null set passed to the delete function gives "invalid call to
// 'void vorlanix_options_delete(VorlanixOptions*)', expected non-null object".
constexpr Signature s_sig_delete =
    "void vorlanix_options_delete(VorlanixOptions*)";
constexpr Signature s_sig_is_valid =
    "bool vorlanix_option_is_valid(VorlanixOptions*, const char*)";
constexpr Signature s_sig_is_numeric =
    "bool vorlanix_option_is_numeric(VorlanixOptions*, VorlanixOption)";
constexpr Signature s_sig_is_mode =
    "bool vorlanix_option_is_mode(VorlanixOptions*, VorlanixOption)";
constexpr Signature s_sig_set =
    "void vorlanix_set_option(VorlanixOptions*, VorlanixOption, uint64_t)";
constexpr Signature s_sig_set_mode =
    "void vorlanix_set_option_mode(VorlanixOptions*, VorlanixOption, "
    "const char*)";
constexpr Signature s_sig_get =
    "uint64_t vorlanix_get_option(VorlanixOptions*, VorlanixOption)";
constexpr Signature s_sig_get_mode =
    "const char* vorlanix_get_option_mode(VorlanixOptions*, VorlanixOption)";
constexpr Signature s_sig_get_info =
    "void vorlanix_get_option_info(VorlanixOptions*, VorlanixOption, "
    "VorlanixOptionInfo*)";

// Converts by number alone, so both enumerations must number their options alike. The cast tests
// nothing; checked() is what refuses a number out of range.
vorlanix::Option
to_option(VorlanixOption option)
{
  return static_cast<vorlanix::Option>(option);
}

/** The option set after the two checks every query makes. */
vorlanix::Options&
checked(VorlanixOptions* options, VorlanixOption option, Signature sig)
{
  // The set is tested before the option: a call with both wrong reports the null object.
  check_object(options, sig);
  check_option(option, sig);
  return options->d_options;
}

/** The last description built on this thread, which filled records use. */
struct InfoBuffer
{
  // Empty until the first description succeeds. The mode texts of a filled record point into this
  // copy.
  std::optional<vorlanix::OptionInfo> info;
  // Holds pointers into the strings of info and owns no text itself; only a MODE option refills
  // it.
  std::vector<const char*> modes;
};

// For a MODE option the record keeps pointers into both info and modes, so both must outlive the
// caller's use of it. Numeric and Boolean values are copied into the record.
void
fill(const vorlanix::OptionInfo& info, std::vector<const char*>& modes,
     VorlanixOption option, VorlanixOptionInfo& rec)
{
  // Whatever the switch below does not set reads as zero or null, for instance the whole mode
  // group of a numeric option.
  std::memset(&rec, 0, sizeof(rec));
  rec.option = option;
  rec.shrt = info.shrt;
  rec.lng = info.lng;
  rec.description = info.description;
  // Boolean options count as numeric here; their values are in the numeric group as 0 or 1.
  rec.is_numeric = info.kind != vorlanix::OptionInfo::Kind::MODE;
  switch (info.kind)
  {
    case vorlanix::OptionInfo::Kind::BOOL: {
      auto values = info.value<vorlanix::OptionInfo::Bool>();
      rec.numeric.cur = values.cur;
      rec.numeric.dflt = values.dflt;
      // The minimum stays 0 from the memset, so the range reads 0 to 1.
      rec.numeric.max = 1;
      break;
    }
    case vorlanix::OptionInfo::Kind::NUMERIC: {
      auto values = info.value<vorlanix::OptionInfo::Numeric>();
      rec.numeric.cur = values.cur;
      rec.numeric.dflt = values.dflt;
      rec.numeric.min = values.min;
      rec.numeric.max = values.max;
      break;
    }
    case vorlanix::OptionInfo::Kind::MODE: {
      // The texts of the stored copy, not of a temporary.
      const auto& values = std::get<vorlanix::OptionInfo::Mode>(info.values);
      modes.clear();
      // Taken by reference: a copy made for the loop would die with each step and leave its
      // pointer dangling.
      for (const std::string& m : values.modes) modes.push_back(m.c_str());
      rec.mode.cur = values.cur.c_str();
      rec.mode.dflt = values.dflt.c_str();
      rec.mode.num_modes = modes.size();
      // Read after the last push_back, since growing the vector can move its array.
      rec.mode.modes = modes.data();
      break;
    }
  }
}

}  // namespace

// The caller owns the set and gives it back through vorlanix_options_delete. If construction
// throws, the error is delivered and null is returned.
VorlanixOptions*
vorlanix_options_new()
{
  return guarded<VorlanixOptions*>(nullptr, [] { return new VorlanixOptions; });
}

void
vorlanix_options_delete(VorlanixOptions* options)
{
  guarded([&] {
    // Null is refused with an error here, unlike with a plain delete, which ignores it.
    check_object(options, s_sig_delete);
    delete options;
  });
}

bool
vorlanix_option_is_valid(VorlanixOptions* options, const char* name)
{
  // A false answer also follows a delivered error, so only the abort callback tells a null
  // argument from an unknown name.
  return guarded(false, [&] {
    check_object(options, s_sig_is_valid);
    check_object(name, s_sig_is_valid);
    return options->d_options.is_valid(name);
  });
}

bool
vorlanix_option_is_numeric(VorlanixOptions* options, VorlanixOption option)
{
  return guarded(false, [&] {
    return checked(options, option, s_sig_is_numeric)
        .is_numeric(to_option(option));
  });
}

bool
vorlanix_option_is_mode(VorlanixOptions* options, VorlanixOption option)
{
  return guarded(false, [&] {
    return checked(options, option, s_sig_is_mode).is_mode(to_option(option));
  });
}

void
vorlanix_set_option(VorlanixOptions* options, VorlanixOption option,
                    uint64_t value)
{
  // Only the set and the option number are checked here. Whatever Options::set throws about the
  // value is delivered as an error by the gate.
  guarded([&] {
    checked(options, option, s_sig_set).set(to_option(option), value);
  });
}

void
vorlanix_set_option_mode(VorlanixOptions* options, VorlanixOption option,
                         const char* mode)
{
  guarded([&] {
    vorlanix::Options& opts = checked(options, option, s_sig_set_mode);
    // Tested before the std::string is built, because constructing one from a null pointer is
    // undefined.
    check_object(mode, s_sig_set_mode);
    opts.set(to_option(option), std::string(mode));
  });
}

uint64_t
vorlanix_get_option(VorlanixOptions* options, VorlanixOption option)
{
  // The fallback 0 can also be a real value, as for a Boolean option that is off.
  return guarded<uint64_t>(0, [&] {
    return checked(options, option, s_sig_get).get(to_option(option));
  });
}

const char*
vorlanix_get_option_mode(VorlanixOptions* options, VorlanixOption option)
{
  return guarded<const char*>(nullptr, [&] {
    return checked(options, option, s_sig_get_mode)
        .get_mode(to_option(option))
        .c_str();
  });
}

void
vorlanix_get_option_info(VorlanixOptions* options, VorlanixOption option,
                         VorlanixOptionInfo* info)
{
  // One buffer per thread: the mode texts in a record last until the next successful call on the
  // same thread, or until the thread ends.
  static thread_local InfoBuffer s_buffer;
  guarded([&] {
    vorlanix::Options& opts = checked(options, option, s_sig_get_info);
    check_object(info, s_sig_get_info);
    // Built aside first: a refusal keeps the earlier records' texts valid.
    vorlanix::OptionInfo fresh(opts, to_option(option));
    // Replacing the stored copy ends the mode texts that earlier records of this thread point to.
    s_buffer.info = std::move(fresh);
    // Filled from the stored copy after the move: a short string may keep its characters inside
    // the object, so pointers taken from the local one could dangle.
    fill(*s_buffer.info, s_buffer.modes, option, *info);
  });
}
