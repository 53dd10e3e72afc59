// The map of Map_TermTerm and its iterators. An iterator names its entry by
// key and carries its map weakly, with the map's count of changes that
// invalidate every iterator: a deleted map, a changed map, an erased entry
// and the end are all refused instead of being undefined behaviour.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "api/java/handles.h"
#include "vorlanix/term.h"

namespace vorx::jni {

using TermEntries = std::unordered_map<vorlanix::Term, vorlanix::Term>;

struct TermMapState
{
  TermEntries entries;
  /** Counts clear() and the insertions that rehashed. */
  uint64_t generation = 0;
};

struct TermMapIterator
{
  std::weak_ptr<TermMapState> map;
  uint64_t generation = 0;
  /** None past the end. */
  std::optional<vorlanix::Term> key;
};

/** Raised for an iterator that names no entry of a live, unchanged map. */
struct InvalidMapIterator
{};

TermMapIterator map_iterator_at(const TermMap& map, TermEntries::iterator pos);
TermMapIterator map_iterator_next(const TermMapIterator& it);
bool map_iterator_differs(const TermMapIterator& a, const TermMapIterator& b);
vorlanix::Term map_iterator_key(const TermMapIterator& it);
vorlanix::Term map_iterator_value(const TermMapIterator& it);
void map_iterator_set_value(const TermMapIterator& it,
                            const vorlanix::Term& value);
jint map_size(const TermMapState& map);
/** Hashing raises the public interface's refusal of a null term. */
bool map_contains(const TermMapState& map, const vorlanix::Term& key);
void map_put(TermMapState& map, const vorlanix::Term& key,
             const vorlanix::Term& value);
/** Refuses an iterator of another map. */
void map_remove(TermMapState& map, const TermMapIterator& it);

}  // namespace vorx::jni
