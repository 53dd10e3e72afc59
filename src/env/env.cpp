/*
 * Sets up the shared services of one solving context, where the logger reads the copied options
 * and the rewriter is built once the other members exist.
 */
#include "env/env.h"

#include <cstdint>

#include "rewrite/rewriter.h"

namespace vorx {

namespace {

std::string
log_prefix(const std::string& name)
{
  return name.empty() ? std::string() : "(" + name + ")";
}

}  // namespace

Env::Env(NodeManager& nm, const option::Options& options,
         const std::string& name)
    : d_nm(nm),
      d_options(options),
      d_logger(d_options.get<uint64_t>(option::Option::LOG_LEVEL),
               d_options.get<uint64_t>(option::Option::VERBOSITY),
               log_prefix(name))
{
  d_rewriter = std::make_unique<Rewriter>(
      *this,
      static_cast<uint8_t>(
          d_options.get<uint64_t>(option::Option::REWRITE_LEVEL)),
      "");
  // Finalising never changes the levels the rewriter and logger read.
  d_options.finalize();
}

// Defined here because the header only declares Rewriter, and unique_ptr needs the complete type
// to delete it.
Env::~Env() = default;

}  // namespace vorx
