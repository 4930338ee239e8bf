#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/resource/Value.h"

namespace bake {

using engine::Value;

// The parameters that a piece of content can see.
struct Scope {
  const Scope* outer = nullptr;
  std::vector<Value> bindings;  // named by their keys; the later one wins
  std::uint64_t seed = 0;       // differs between repeats, for rand()

  Scope Inner() const { return {this, {}, seed}; }
  void Bind(std::string_view name, Value value);
  const Value* Find(std::string_view name) const;
};

// False for nothing, an empty text or list, 0 and false.
bool IsTrue(const Value& value);

// Resolves the `$name` and `$(expression)` in a single value. What is nothing but one of them may give any shape.
Value Substitute(const Value& text, const Scope& scope);

}  // namespace bake
