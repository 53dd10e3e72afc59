// Structural hashing of and-gate records: a chained hash table keyed by the
// signed ids of the two children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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
  AigNodeData* find(int64_t left_id, const AigNodeData* left, bool left_neg, int64_t right_id,
                    const AigNodeData* right, bool right_neg) const;
  /**
   * Inserts `data` unless an equal record is present. Returns whether it was
   * inserted, and the record now in the table.
   */
  std::pair<bool, AigNodeData*> insert(AigNodeData* data);
  /** Links `data`, which must not have an equal record in the table. */
  void insert_new(AigNodeData* data);
  /** Unlinks `data`, which must be in the table. */
  void erase(AigNodeData* data);
  /** Doubles the number of buckets. */
  void resize();

  uint64_t size() const { return d_num_elements; }
  size_t num_buckets() const { return d_buckets.size(); }

 private:
  size_t bucket(int64_t left, int64_t right) const;

  uint64_t d_num_elements = 0;
  std::vector<AigNodeData*> d_buckets;
};

}  // namespace vorx::bitblast
