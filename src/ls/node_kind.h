// The kinds of local-search nodes. Boolean and, not and xor are built as the
// bit-vector nodes of width 1, so no node reports AND, NOT or XOR.
#pragma once

#include <cstdint>
#include <string>

namespace vorx::ls {

#define VORX_LS_NODE_KINDS(X) \
  X(CONST, "const")           \
  X(AND, "and")               \
  X(EQ, "eq")                 \
  X(ITE, "ite")               \
  X(NOT, "not")               \
  X(XOR, "xor")               \
  X(BV_ADD, "bvadd")          \
  X(BV_AND, "bvand")          \
  X(BV_ASHR, "bvashr")        \
  X(BV_CONCAT, "bvconcat")    \
  X(BV_EXTRACT, "bvextract")  \
  X(BV_MUL, "bvmul")          \
  X(BV_NOT, "bvnot")          \
  X(BV_SEXT, "bvsext")        \
  X(BV_SHL, "bvshl")          \
  X(BV_SHR, "bvshr")          \
  X(BV_SLT, "bvslt")          \
  X(BV_UDIV, "bvudiv")        \
  X(BV_ULT, "bvult")          \
  X(BV_UREM, "bvurem")        \
  X(BV_XOR, "bvxor")

enum class NodeKind : uint32_t
{
#define VORX_LS_KIND_ENUM(name, text) name,
  VORX_LS_NODE_KINDS(VORX_LS_KIND_ENUM)
#undef VORX_LS_KIND_ENUM
      NUM_KINDS
};

}  // namespace vorx::ls

namespace std {
/** The kind's text; empty for a value outside the kinds. */
std::string to_string(vorx::ls::NodeKind kind);
}  // namespace std
