/*
 * Reads a pack of named values once and serves them by name, unpacking only the value asked for.
 * Pack writes the nesting that Open and Find undo: an outer map whose texts are themselves packed
 * values.
 */
#include "engine/resource/Archive.h"

#include <utility>

#include "engine/resource/Resources.h"

namespace engine {

void Archive::Open() {
  // The flag is set before the read, so a missing file is tried once and the archive stays empty
  // until Close.
  if (std::exchange(open, true)) return;
  const auto bytes = Resources::Read(resource);
  if (!bytes) return;
  for (Value& entry : Value::Unpack(*bytes).items) packed.emplace(std::move(entry.key), std::move(entry.text));
}

// Pointers from Packed end here.
void Archive::Close() {
  packed.clear();
  open = false;
}

std::optional<Value> Archive::Find(std::string_view name) {
  Open();
  const auto found = packed.find(name);
  if (found == packed.end()) return std::nullopt;
  return Value::Unpack(found->second);
}

const std::string* Archive::Packed(std::string_view name) {
  Open();
  const auto found = packed.find(name);
  return found == packed.end() ? nullptr : &found->second;
}

std::vector<std::string> Archive::Names() {
  Open();
  std::vector<std::string> names;
  for (const auto& entry : packed) names.push_back(entry.first);
  return names;
}

std::string Archive::Pack(const std::vector<Value>& entries) {
  Value index{Value::Kind::Map};
  for (const Value& entry : entries) index.items.push_back({Value::Kind::Text, entry.key, entry.Pack()});
  return index.Pack();
}

}  // namespace engine
