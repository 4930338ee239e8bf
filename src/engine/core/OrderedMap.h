/*
 * Stores the pairs in a deque in the order they were added, with a hash map from each key to its
 * index there, so a lookup hashes once and iteration follows insertion. The two must change
 * together: adding appends to both, and removing renumbers the indexes behind the gap. Keys can be
 * reached through the iterators but must not be changed there, since the hash map holds its own
 * copies.
 */
#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

// A map that keeps insertion order. Lookups are checked and never insert. Values stay put until a Remove.
template <class Key, class T>
class OrderedMap {
 public:
  T* Find(const Key& key) {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
  const T* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const Key& key) const { return positions.contains(key); }

  T& operator[](const Key& key) {
    T* value = Find(key);
    if (!value) Fail("missing key " + Describe(key));
    return *value;
  }
  const T& operator[](const Key& key) const { return (*const_cast<OrderedMap*>(this))[key]; }

  // Fails on a key that is already there.
  T& Add(const Key& key, T value) {
    // The index is the size before the append, so the new pair lands exactly there.
    if (!positions.emplace(key, entries.size()).second) Fail("duplicate key " + Describe(key));
    return entries.emplace_back(key, std::move(value)).second;
  }
  T& Set(const Key& key, T value) {
    T* existing = Find(key);
    // An existing key keeps its place in the order; only its value is replaced.
    return existing ? *existing = std::move(value) : Add(key, std::move(value));
  }

  // Linear in the size of the map.
  bool Remove(const Key& key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return false;
    const std::size_t removed = found->second;
    positions.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
    // Closes the gap: removing index 1 of four turns the remaining 0, 2, 3 into 0, 1, 2.
    for (auto& position : positions) position.second -= position.second > removed;
    return true;
  }
  void Clear() {
    entries.clear();
    positions.clear();
  }

  int Count() const { return static_cast<int>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  static std::string Describe([[maybe_unused]] const Key& key) {
    if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) return std::to_string(static_cast<long long>(key));
    if constexpr (std::is_same_v<Key, std::string>) return key;
    // Keys of other types leave the message without a key.
    return {};
  }

  std::deque<std::pair<Key, T>> entries;
  std::unordered_map<Key, std::size_t> positions;
};

}  // namespace engine
