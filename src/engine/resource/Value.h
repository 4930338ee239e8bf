#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A piece of authored content: nothing, a text, a list or an ordered map. It knows where it was written, and
// every conversion fails with that place.
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Text, List, Map };

  Kind kind = Kind::Null;
  std::string key;  // within its map
  std::string text;
  std::vector<Value> items;
  std::string_view file;  // from InternFile
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const Value* Find(std::string_view name) const;
  Value* Find(std::string_view name);
  const Value& operator[](std::string_view name) const;  // fails when it is missing

  Value KeyAsValue() const { return {Kind::Text, {}, key, {}, file, line}; }

  const std::string& AsText() const;
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  Vec2 AsVec2() const;                       // [x, y], or one number for both
  Vec3 AsVec3(float z = 0) const;            // [x, y, z], [x, y], or one number for all three
  Rgba AsColor() const;                      // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
  const std::vector<Value>& AsList() const;  // nothing counts as an empty list
  const std::vector<Value>& AsMap() const;   // likewise

  std::string Place() const;  // "file:line"
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string Pack() const;
  static Value Unpack(std::string_view bytes);
  // Each value that the bytes hold, outermost first, read in place without building any.
  using Visit = std::function<void(Kind kind, std::string_view key, std::string_view text)>;
  static void Scan(std::string_view bytes, const Visit& visit);
  static std::string_view InternFile(std::string_view name);
};

}  // namespace engine
