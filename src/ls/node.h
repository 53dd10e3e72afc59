// The base of every local-search node: value, operands, flags, the values
// that the last propagation test stored, and the choice of the operand
// through which a move descends.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ls/node_kind.h"

namespace vorx {
class RNG;
}

namespace vorx::ls {

/** How path selection picks an operand. Each engine owns one record and its
 *  nodes read it through a pointer, so engines never see each other's. */
struct PathSelectionSettings
{
  /** Prefer essential operands. */
  bool path_sel_essential = true;
  /** Per mille: how often the essential operands are computed and used. */
  uint32_t prob_pick_ess_input = 990;
};

/** The result of select_path. */
struct SelectedPath
{
  uint64_t pos_x;
  /** Exactly one operand could be chosen; nothing was drawn or tested. */
  bool forced;
  /** The essential operands were computed into the caller's vector. */
  bool essentials_listed;
};

template <class VALUE>
class Node
{
 public:
  /** Returned by select_path_non_const when no single operand stands out. */
  static constexpr uint64_t s_no_single = ~uint64_t{0};

  Node(RNG* rng, const VALUE& assignment, bool is_value,
       const std::optional<std::string>& symbol = std::nullopt);
  Node(RNG* rng, const VALUE& assignment, Node* child0, bool is_value,
       const std::optional<std::string>& symbol = std::nullopt);
  Node(RNG* rng, const VALUE& assignment, Node* child0, Node* child1,
       bool is_value, const std::optional<std::string>& symbol = std::nullopt);
  Node(RNG* rng, const VALUE& assignment, Node* child0, Node* child1,
       Node* child2, bool is_value,
       const std::optional<std::string>& symbol = std::nullopt);
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual NodeKind kind() const { return NodeKind::CONST; }
  virtual bool is_inequality() const = 0;
  virtual bool is_not() const { return kind() == NodeKind::NOT; }
  /** Recomputes the value from the operands' values; nothing for a leaf. */
  virtual void evaluate() {}
  /** A constant whose value is the 1-bit 0. */
  virtual bool is_value_false() const = 0;

  /** Whether t needs operand pos_x to change: the other operand alone
   *  cannot reach it. */
  virtual bool is_essential(const VALUE& t, uint64_t pos_x);
  /** Whether operand pos_x alone can give this node the value t, the others
   *  keeping theirs; unless is_essential_check, stores such a value. */
  virtual bool is_invertible(const VALUE& t, uint64_t pos_x,
                             bool is_essential_check);
  /** Whether operand pos_x can take a value for which some values of the
   *  others give t; stores such a value. */
  virtual bool is_consistent(const VALUE& t, uint64_t pos_x);
  /** The value stored by the last successful is_invertible. */
  virtual const VALUE& inverse_value(const VALUE& t, uint64_t pos_x);
  /** The value stored by the last successful is_consistent. */
  virtual const VALUE& consistent_value(const VALUE& t, uint64_t pos_x);

  /**
   * Chooses the operand through which a descent with wanted value t goes
   * on; ess_inputs is cleared and, when the result says so, holds the
   * essential operands. Requires an operand that is not a value.
   */
  virtual SelectedPath select_path(const VALUE& t,
                                   std::vector<uint64_t>& ess_inputs);

  virtual void set_assignment(const VALUE& value) = 0;
  virtual std::string str() const = 0;
  /** The trace lines of the operands. */
  virtual std::vector<std::string> log() const;

  /** Appends the operands that may be chosen; returns the one chosen
   *  without a draw, or s_no_single when none or several can be. */
  virtual uint64_t select_path_non_const(std::vector<uint64_t>& inputs) const;

  uint64_t id() const { return d_id; }
  uint64_t normalized_id() const { return d_normalized_id; }
  /** Sets the id and the normalized id. */
  void set_id(uint64_t id);
  void set_normalized_id(uint64_t id) { d_normalized_id = id; }
  const std::optional<std::string>& symbol() const { return d_symbol; }
  void set_symbol(const std::optional<std::string>& symbol)
  {
    d_symbol = symbol;
  }
  bool is_root() const { return d_is_root; }
  void set_is_root(bool is_root) { d_is_root = is_root; }
  bool is_value() const { return d_is_value; }
  bool all_value() const { return d_all_value; }
  uint32_t arity() const { return d_arity; }
  const VALUE& assignment() const { return d_assignment; }
  /** Whether the last test stored a value (for checks of the tests). */
  bool has_inverse_value() const { return d_inverse.has_value(); }
  bool has_consistent_value() const { return d_consistent.has_value(); }
  /** Operand i; i is not checked. */
  Node* operator[](uint64_t i) const { return d_children[i]; }

  /** The settings the node's engine gives its path selection; a node made
   *  outside an engine keeps the defaults. */
  void set_path_selection(const PathSelectionSettings* settings)
  {
    d_path_sel = settings;
  }

 protected:
  /** Both stored values go at the start of every test. */
  void reset_stored()
  {
    d_inverse.reset();
    d_consistent.reset();
  }
  /** Picks an element of a non-empty list by the next raw draw. */
  uint64_t pick(const std::vector<uint64_t>& list);

  uint64_t d_id = 0;
  uint64_t d_normalized_id = 0;
  std::vector<Node*> d_children;
  RNG* d_rng;
  const PathSelectionSettings* d_path_sel;
  VALUE d_assignment;
  uint32_t d_arity;
  bool d_is_root = false;
  bool d_is_value;
  bool d_all_value;
  std::optional<VALUE> d_inverse;
  std::optional<VALUE> d_consistent;
  std::optional<std::string> d_symbol;
  /** Scratch list of select_path, kept to spare an allocation per call. */
  std::vector<uint64_t> d_candidates;
};

template <class VALUE>
std::ostream& operator<<(std::ostream& out, const Node<VALUE>& node);

}  // namespace vorx::ls
