// Structural hashing of and-gate records: a chained hash table keyed by the
// signed ids of the two children. It doubles in place when full, in one
// go: bit-blasting polls the terminator, so the move polls between buckets
// and a stop leaves the rest of it to the next insertion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vorx {
class TerminatorPoll;
}

namespace vorx::bitblast {

class AigNode;
class AigNodeData;

class AigNodeUniqueTable
{
 public:
  AigNodeUniqueTable();
  AigNodeUniqueTable(const AigNodeUniqueTable&) = delete;
  AigNodeUniqueTable& operator=(const AigNodeUniqueTable&) = delete;

  /** The bucket index of an and-gate with children `left` and `right`. */
  size_t hash(const AigNode& left, const AigNode& right) const;
  /** The record whose children have signed ids (left, right), or null. */
  AigNodeData* find(int64_t left, int64_t right) const;
  /**
   * The same lookup for children given as records with complement flags,
   * whose signed ids are `left_id` and `right_id`; compares records by
   * address, so chain entries are not dereferenced any further.
   */
  AigNodeData* find(int64_t left_id, const AigNodeData* left, bool left_neg,
                    int64_t right_id, const AigNodeData* right,
                    bool right_neg) const;
  /**
   * Inserts `data` unless an equal record is present. Returns whether it was
   * inserted, and the record now in the table.
   */
  std::pair<bool, AigNodeData*> insert(AigNodeData* data);
  /** Links `data`, which must not have an equal record in the table. */
  void insert_new(AigNodeData* data);
  /** Unlinks `data`, which must be in the table. */
  void erase(AigNodeData* data);
  /**
   * Doubles the number of buckets. The chains move over bucket by bucket,
   * polling between buckets: a stop leaves a table that is whole, with the
   * rest of the move left to the next call of this or of make_room.
   */
  void resize();
  /** Finishes a move that a stop cut short, or grows a full table: after
   * it, one insertion needs no resize. */
  void make_room();
  /** Stepped once per bucket moved (not owned; null: no polling). */
  void set_poll(TerminatorPoll* poll) { d_poll = poll; }

  uint64_t size() const { return d_num_elements; }
  size_t num_buckets() const { return d_buckets.size(); }

 private:
  size_t bucket(int64_t left, int64_t right) const;
  /** Moves the chains of the buckets not yet split. */
  void move_chains();

  uint64_t d_num_elements = 0;
  std::vector<AigNodeData*> d_buckets;
  /** While chains move: buckets below this index of the lower half are
   * split already; the others still hold their chains by the old size. */
  size_t d_split = 0;
  bool d_moving = false;
  TerminatorPoll* d_poll = nullptr;
};

}  // namespace vorx::bitblast
