/*
 * Turns a node kind into its text through a table expanded from the enum's own macro list, keeping
 * both in step.
 */
#include "ls/node_kind.h"

namespace std {

std::string
to_string(vorx::ls::NodeKind kind)
{
  static constexpr const char* s_texts[] = {
#define VORX_LS_KIND_TEXT(name, text) text,
      VORX_LS_NODE_KINDS(VORX_LS_KIND_TEXT)
#undef VORX_LS_KIND_TEXT
  };
  auto i = static_cast<uint32_t>(kind);
  if (i >= static_cast<uint32_t>(vorx::ls::NodeKind::NUM_KINDS)) return "";
  return s_texts[i];
}

}  // namespace std
