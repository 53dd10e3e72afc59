// Translates floating-point and rounding-mode terms, and the Boolean and
// bit-vector terms over them, into bit-vector terms by running the
// floating-point templates over terms. word_blaster.cpp holds the walk, the
// leaves, values, if-then-else and equality; word_blaster_ops.cpp the
// floating-point operators and their uninterpreted functions.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

#include "node/kind.h"
#include "node/node.h"
#include "type/type.h"

namespace vorx {
class Env;
class SolverState;
}  // namespace vorx

namespace vorx::fp {

/**
 * Translations are cached for the word blaster's life, across push and pop:
 * the lemmas they feed (and the validity lemmas of fresh leaves, sent once)
 * are kept for good by the engine. The thread's current node manager
 * (SymFpuNM) must be the environment's whenever a term is translated.
 */
class WordBlaster
{
 public:
  WordBlaster(Env& env, SolverState& state);
  ~WordBlaster();
  WordBlaster(const WordBlaster&) = delete;
  WordBlaster& operator=(const WordBlaster&) = delete;

  /**
   * The translation of a Boolean, rounding-mode or floating-point term, or
   * of an fp.to_sbv / fp.to_ubv term: 1 bit for a truth value, the 3-bit
   * code of a rounding mode, the IEEE bits of a float, the target width of
   * a conversion. Throws vorx::Error when the term has none.
   */
  Node word_blast(const Node& term);
  /** Whether the term has a cached float, truth-value or rounding-mode
   * translation (conversions to bit-vectors are not counted). */
  bool is_word_blasted(const Node& term) const;

 private:
  struct Internal;

  /** Hashes a (kind, sort) key of the function maps. */
  struct KeyHash
  {
    size_t operator()(const std::pair<node::Kind, Type>& key) const
    {
      return std::hash<Type>()(key.second) * 31
             + static_cast<size_t>(key.first);
    }
  };
  using FunctionMap =
      std::unordered_map<std::pair<node::Kind, Type>, Node, KeyHash>;

  /** The post-order walk below `term`, then its translation. */
  Node _word_blast(const Node& term);
  /** Records the translation of `cur`, whose operands have theirs. */
  void translate(const Node& cur);
  /** The floating-point operator kinds; false for any other kind. */
  bool translate_operator(const Node& cur);
  /** Fresh component constants and their validity lemma. */
  void translate_fp_leaf(const Node& cur);
  void translate_rm_leaf(const Node& cur);
  /** The cached IEEE bits of a float term, packed on first request. */
  Node packed(const Node& term);
  /** The function deciding the zero case of fp.min / fp.max. */
  Node min_max_uf(const Node& cur);
  /** The function giving the unspecified results of fp.to_sbv / fp.to_ubv. */
  Node sbv_ubv_uf(const Node& cur);
  void send_validity_lemma(const Node& prop);

  std::unique_ptr<Internal> d_internal;
  FunctionMap d_min_max_uf_map;
  FunctionMap d_sbv_ubv_uf_map;
  Env& d_env;
  SolverState& d_solver_state;
};

}  // namespace vorx::fp
