/*
 * Keeps the settings as one JSON tree, read from the resource on first use unless Load has
 * supplied it. Lookups turn a dotted path into a JSON pointer. Leaves are stored as texts, so Flag
 * and Number parse the text a second time to get their value.
 */
#include "data/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/Prelude.h"
#include "engine/core/Errors.h"
#include "engine/resource/JsonBounds.h"
#include "engine/resource/Resources.h"

namespace skarn {
namespace {

using Json = nlohmann::json;

// Enough for a single scalar such as true or 0.5; depth 0 leaves no room for lists or maps.
constexpr JsonBounds kLeaf{.Bytes = 64, .Depth = 0};

// Maps and lists whose leaves are all texts, as they were written.
std::optional<Json> loaded;

Json& Tree() {
  // A missing resource counts as an empty tree, so the failure comes later, from At, with the path
  // named.
  if (!loaded) Settings::Load(Resources::Text(Settings::kResource).value_or("{}"));
  return *loaded;
}

Json::json_pointer PointerTo(std::string_view path) {
  std::string pointer = "/" + std::string(path);
  // "cipher.firstOffer" becomes "/cipher/firstOffer", so a member whose own name holds a dot
  // cannot be reached.
  std::replace(pointer.begin(), pointer.end(), '.', '/');
  return Json::json_pointer(pointer);
}

const Json& At(std::string_view path) {
  if (!Settings::Has(path)) Fail("the setting " + std::string(path) + " is missing");
  return Tree().at(PointerTo(path));
}

}  // namespace

void Settings::Load(const std::string& json) { loaded = ParseBoundedJson<Json>(json); }
void Settings::Reset() { loaded.reset(); }
void Settings::Override(std::string_view path, std::string value) { Tree()[PointerTo(path)] = std::move(value); }

bool Settings::Has(std::string_view path) { return Tree().contains(PointerTo(path)); }
std::string Settings::Text(std::string_view path) { return At(path).get<std::string>(); }
bool Settings::Flag(std::string_view path) { return ParseBoundedJson<Json>(Text(path), kLeaf).get<bool>(); }
double Settings::Number(std::string_view path) { return ParseBoundedJson<Json>(Text(path), kLeaf).get<double>(); }
std::vector<std::string> Settings::List(std::string_view path) { return At(path).get<std::vector<std::string>>(); }

}  // namespace skarn
