// Mode options: one name out of a fixed set. OptionMode is the name-based
// interface, OptionModeT the option over one mode enumeration.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "option/option_base.h"

namespace vorx::option {

class OptionMode : public OptionBase
{
 public:
  using OptionBase::OptionBase;

  bool is_mode() const override { return true; }

  /**
   * Selects the mode of name `mode` with the set-by-user mark `user`.
   * Throws std::out_of_range, changing nothing, for an unknown name.
   */
  virtual void set_str(const std::string& mode, bool user) = 0;
  virtual const std::string& get_str() const = 0;
  virtual const std::string& dflt_str() const = 0;
  /** Whether `mode` is one of the mode names (exact, case-sensitive). */
  virtual bool is_valid(const std::string& mode) const = 0;
  /** All mode names, in the order of the enumeration. */
  virtual std::vector<std::string> modes() const = 0;

 protected:
  OptionMode(const OptionMode&) = default;
  OptionMode& operator=(const OptionMode&) = default;
};

/** A mode option over an enumeration E numbered densely from 0. */
template <class E>
class OptionModeT : public OptionMode
{
 public:
  OptionModeT(Options& registry, Option opt, E value,
              const std::unordered_map<E, std::string>& mode2name,
              const char* description, const char* lng, const char* shrt,
              bool expert)
      : OptionMode(registry, opt, description, lng, shrt, expert),
        d_value(value),
        d_default(value),
        d_mode2name(mode2name)
  {
    for (const auto& [mode, name] : d_mode2name)
    {
      d_name2mode.emplace(name, mode);
    }
  }

  E operator()() const { return d_value; }
  E get() const { return d_value; }
  E dflt() const { return d_default; }

  void set(E value, bool user)
  {
    d_value = value;
    mark(user);
  }

  void set_str(const std::string& mode, bool user) override
  {
    d_value = d_name2mode.at(mode);
    mark(user);
  }
  const std::string& get_str() const override
  {
    return d_mode2name.at(d_value);
  }
  const std::string& dflt_str() const override
  {
    return d_mode2name.at(d_default);
  }
  bool is_valid(const std::string& mode) const override
  {
    return d_name2mode.find(mode) != d_name2mode.end();
  }
  std::vector<std::string> modes() const override
  {
    std::vector<std::string> res;
    for (size_t i = 0; i < d_mode2name.size(); ++i)
    {
      res.push_back(d_mode2name.at(static_cast<E>(i)));
    }
    return res;
  }

  /** The name of `mode`. */
  const std::string& name(E mode) const { return d_mode2name.at(mode); }

 private:
  E d_value;
  E d_default;
  std::unordered_map<E, std::string> d_mode2name;
  std::unordered_map<std::string, E> d_name2mode;
};

}  // namespace vorx::option
