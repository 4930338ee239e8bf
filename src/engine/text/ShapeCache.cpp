/*
 * Looks shaped texts up in a hash map and ranks them by a list of pointers to the map's own keys,
 * so a hit, a refresh and an eviction need no scan.
 */
#include "engine/text/ShapeCache.h"

#include <functional>

namespace engine {

std::size_t ShapeCache::Hash::operator()(const ShapeKey& key) const {
  std::size_t hash = std::hash<std::string>()(key.Text);
  for (const std::size_t part : {std::hash<std::string>()(key.Font), std::size_t(key.Style)}) {
    hash ^= part + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
  }
  return hash;
}

const ShapedText* ShapeCache::Find(const ShapeKey& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  // Relinks the node in place, so the iterator stored in the entry stays valid.
  uses.splice(uses.begin(), uses, found->second.Use);
  return &found->second.Shaped;
}

const ShapedText& ShapeCache::Keep(const ShapeKey& key, ShapedText shaped) {
  if (const auto found = entries.find(key); found != entries.end()) {
    uses.splice(uses.begin(), uses, found->second.Use);
    return found->second.Shaped = std::move(shaped);
  }
  // With a capacity of 0 the newest text is still held, as the list is empty only at first.
  if (entries.size() >= capacity && !uses.empty()) {
    entries.erase(entries.find(*uses.back()));
    uses.pop_back();
  }
  // Rehashing leaves elements where they are, so &storedKey holds until its entry is erased.
  auto& [storedKey, entry] = *entries.emplace(key, Entry{std::move(shaped), {}}).first;
  entry.Use = uses.insert(uses.begin(), &storedKey);
  return entry.Shaped;
}

void ShapeCache::Clear() {
  uses.clear();
  entries.clear();
}

}  // namespace engine
