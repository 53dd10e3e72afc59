/*
 * Resolves iterators over a map of terms afresh at each use, so that none keeps a raw position
 * between calls. An iterator holds a key, a weak link to its map and the generation it was made
 * under; resolve checks these and looks the key up again, and stepping, comparing, reading,
 * writing and removing go through it. Whatever fails a check ends in InvalidMapIterator. Code
 * elsewhere that changes the entries must keep the generation in step.
 */
#include "api/java/term_map.h"

#include "api/java/guard.h"

namespace vorx::jni {

namespace {

struct Position
{
  TermMapState* map;
  TermEntries::iterator pos;
};

Position
resolve(const TermMapIterator& it)
{
  std::shared_ptr<TermMapState> map = it.map.lock();
  if (!map || map->generation != it.generation) throw InvalidMapIterator{};
  if (!it.key) return {map.get(), map->entries.end()};
  auto pos = map->entries.find(*it.key);
  if (pos == map->entries.end()) throw InvalidMapIterator{};
  return {map.get(), pos};
}

TermEntries::iterator
entry(const TermMapIterator& it)
{
  Position p = resolve(it);
  if (p.pos == p.map->entries.end()) throw InvalidMapIterator{};
  return p.pos;
}

}  // namespace

TermMapIterator
map_iterator_at(const TermMap& map, TermEntries::iterator pos)
{
  TermMapIterator res{map, map->generation, std::nullopt};
  if (pos != map->entries.end()) res.key = pos->first;
  return res;
}

TermMapIterator
map_iterator_next(const TermMapIterator& it)
{
  Position p = resolve(it);
  if (p.pos == p.map->entries.end()) throw InvalidMapIterator{};
  ++p.pos;
  TermMapIterator res{it.map, it.generation, std::nullopt};
  if (p.pos != p.map->entries.end()) res.key = p.pos->first;
  return res;
}

bool
map_iterator_differs(const TermMapIterator& a, const TermMapIterator& b)
{
  Position pa = resolve(a);
  Position pb = resolve(b);
  return pa.map != pb.map || pa.pos != pb.pos;
}

vorlanix::Term
map_iterator_key(const TermMapIterator& it)
{
  return entry(it)->first;
}

vorlanix::Term
map_iterator_value(const TermMapIterator& it)
{
  return entry(it)->second;
}

void
map_iterator_set_value(const TermMapIterator& it, const vorlanix::Term& value)
{
  entry(it)->second = value;
}

jint
map_size(const TermMapState& map)
{
  return checked_map_size(map.entries.size());
}

bool
map_contains(const TermMapState& map, const vorlanix::Term& key)
{
  return map.entries.contains(key);
}

void
map_put(TermMapState& map, const vorlanix::Term& key,
        const vorlanix::Term& value)
{
  const size_t buckets = map.entries.bucket_count();
  map.entries.insert_or_assign(key, value);
  // A rehash can reorder the entries, so a loop begun before it could skip or repeat some; other
  // insertions leave older iterators usable.
  if (map.entries.bucket_count() != buckets) ++map.generation;
}

void
map_remove(TermMapState& map, const TermMapIterator& it)
{
  Position p = resolve(it);
  if (p.map != &map || p.pos == map.entries.end()) throw InvalidMapIterator{};
  // Needs no new generation, since iterators at other entries still find their keys.
  map.entries.erase(p.pos);
}

}  // namespace vorx::jni
