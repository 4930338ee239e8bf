#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/text/Fonts.h"
#include "engine/text/TextStyle.h"

namespace engine {

// All that the shaping of a text that does not wrap depends on but the language: a change of language empties the
// cache.
struct ShapeKey {
  std::string Text, Font;
  FontStyle Style = FontStyle::Normal;

  bool operator==(const ShapeKey&) const = default;
};

// The texts shaped most recently, so that a number shown again and again is shaped once: a floating number is
// measured as it appears, and shaping it took a tenth of a busy battle's step. The least recently used goes first.
class ShapeCache {
 public:
  explicit ShapeCache(std::size_t capacity) : capacity(capacity) {}

  const ShapedText* Find(const ShapeKey& key);  // and counts it as used
  const ShapedText& Keep(const ShapeKey& key, ShapedText shaped);
  void Clear();
  std::size_t Size() const { return entries.size(); }

 private:
  struct Hash {
    std::size_t operator()(const ShapeKey& key) const;
  };
  struct Entry;
  using Entries = std::unordered_map<ShapeKey, Entry, Hash>;
  struct Entry {
    ShapedText Shaped;
    std::list<const ShapeKey*>::iterator Use;
  };

  std::size_t capacity;
  Entries entries;
  std::list<const ShapeKey*> uses;  // the keys in entries, most recently used first
};

}  // namespace engine
