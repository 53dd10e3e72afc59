// The base of every option of the registry: names, description, expert flag
// and the set-by-user mark.
#pragma once

#include "option/option.h"

namespace vorx::option {

class Options;

class OptionBase
{
 public:
  /**
   * Enters the long name, and the short name unless it is null, into the
   * name table of `registry`. The texts are static and never copied.
   */
  OptionBase(Options& registry, Option opt, const char* description,
             const char* lng, const char* shrt, bool expert);
  virtual ~OptionBase() = default;

  virtual bool is_bool() const { return false; }
  virtual bool is_numeric() const { return false; }
  virtual bool is_numeric_inc() const { return false; }
  virtual bool is_mode() const { return false; }

  const char* description() const { return d_description; }
  const char* lng() const { return d_lng; }
  /** Null when the option has no short name. */
  const char* shrt() const { return d_shrt; }
  bool is_expert() const { return d_is_expert; }
  /** Whether the current value came from the user, not from the system. */
  bool is_set_by_user() const { return d_is_set_by_user; }

 protected:
  OptionBase(const OptionBase&) = default;
  OptionBase& operator=(const OptionBase&) = default;

  void mark(bool user) { d_is_set_by_user = user; }

 private:
  const char* d_description;
  const char* d_lng;
  const char* d_shrt;
  bool d_is_expert;
  bool d_is_set_by_user = false;
};

}  // namespace vorx::option
