// The fresh context of a self-check: default options without the
// self-checks, and the checked context's terminator.
#pragma once

#include <memory>
#include <string>

namespace vorx {
class SolvingContext;
}

namespace vorx::check {

std::unique_ptr<SolvingContext> new_check_context(SolvingContext& checked,
                                                  const std::string& name);

}  // namespace vorx::check
