#include "engine/render/Sprite.h"

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/render/Texture.h"
#include "engine/resource/JsonBounds.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Value.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The sprites and rigs of one folder, by full name.
struct Atlas {
  std::deque<Texture> Pages;
  std::map<std::string, SpriteInfo, std::less<>> Sprites;
  std::map<std::string, Rig, std::less<>> Rigs;
};

Vec2 PairAt(const Json& numbers, int first) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}
Rect RectOf(const Json& numbers) { return {PairAt(numbers, 0), PairAt(numbers, 2)}; }

SpriteInfo ReadSprite(std::string name, const Json& entry, const Json& pageSizes, const Atlas& atlas) {
  const Vec2 leftTop = PairAt(entry.at("slice"), 0), rightBottom = PairAt(entry.at("slice"), 2);
  SpriteInfo sprite{std::move(name),
                    RectOf(entry.at("box")),
                    entry.at("unit"),
                    {leftTop.x, rightBottom.y},
                    {rightBottom.x, leftTop.y}};
  if (!entry.contains("page")) return sprite;
  const std::size_t page = entry.at("page");
  const Rect ink = RectOf(entry.at("ink")), box = sprite.Box;
  const Vec2 corner = PairAt(entry.at("pixels"), 0), size = PairAt(entry.at("pixels"), 2);
  const Vec2 pageSize = PairAt(pageSizes.at(page), 0);
  sprite.Page = &atlas.Pages.at(page);
  sprite.Ink = {(ink.Min - box.Min) / box.Size(), (ink.Max - box.Min) / box.Size()};
  sprite.Uv = {(corner + Vec2(0, size.y)) / pageSize, (corner + Vec2(size.x, 0)) / pageSize};
  return sprite;
}

// Read on first use and kept for good, which is what makes handles safe to hold anywhere.
const Atlas* AtlasOf(std::string_view name) {
  static std::map<std::string, Atlas> atlases;
  const std::string folder(name.substr(0, name.substr(0, name.find('#')).rfind('/') + 1));
  const std::string path = Resources::PathOf("Art/" + folder + "atlas.json");
  if (const auto found = atlases.find(path); found != atlases.end()) return &found->second;
  const auto text = ReadFile(path);
  if (!text) return nullptr;

  const Json index = ParseBoundedJson<Json>(*text, {.Bytes = std::size_t(16) << 20, .Depth = 8});
  Atlas& atlas = atlases[path];
  for (std::size_t page = 0; page < index.at("pages").size(); ++page) {
    atlas.Pages.push_back({.File = Resources::PathOf("Art/" + folder + "page-" + std::to_string(page) + ".png"),
                           .FileSize = PairAt(index.at("pages").at(page), 0)});
  }
  for (const auto& [key, entry] : index.at("sprites").items()) {
    atlas.Sprites[folder + key] = ReadSprite(folder + key, entry, index.at("pages"), atlas);
  }
  for (const auto& [key, parts] : index.at("rigs").items()) {
    Rig& rig = atlas.Rigs[folder + key];
    for (const Json& part : parts) {
      const std::string id = part.at("id");
      rig.Parts.push_back({id, part.at("parent"), Sprite::Get(folder + key + "#" + id), PairAt(part.at("at"), 0)});
    }
  }
  return &atlas;
}

template <class T>
const T* Lookup(std::map<std::string, T, std::less<>> Atlas::*table, std::string_view name) {
  const Atlas* atlas = AtlasOf(name);
  if (!atlas) return nullptr;
  const auto found = (atlas->*table).find(name);
  return found == (atlas->*table).end() ? nullptr : &found->second;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
  Sprite sprite;
  sprite.info = Lookup(&Atlas::Sprites, name);
  return sprite;
}

Sprite Sprite::Get(std::string_view name) {
  const Sprite sprite = Find(name);
  if (!sprite) Fail("no sprite '" + std::string(name) + "'");
  return sprite;
}

std::vector<Sprite> Sprite::StartingWith(std::string_view prefix) {
  std::vector<Sprite> sprites;
  if (const Atlas* atlas = AtlasOf(prefix)) {
    for (const auto& [name, sprite] : atlas->Sprites) {
      if (name.starts_with(prefix)) sprites.emplace_back().info = &sprite;
    }
  }
  return sprites;
}

const SpriteInfo& Sprite::Info() const {
  static const SpriteInfo kNone;
  return info ? *info : kNone;
}

const std::string& Sprite::Name() const { return Info().Name; }

Rect Sprite::Bounds() const { return {Info().Box.Min / Info().PerWorldUnit, Info().Box.Max / Info().PerWorldUnit}; }

Vec2 Sprite::WidgetSize() const { return Info().Box.Size() / SpriteInfo::kPerCanvasUnit; }

bool Sprite::IsSliced() const { return Info().LowBorder + Info().HighBorder != Vec2(0); }

void Sprite::Load(const Value& value) {
  const bool isNone = value.IsNull() || value.AsText().empty();
  *this = isNone ? Sprite() : Find(value.AsText());
  if (!isNone && !info) value.Fail("no sprite '" + value.text + "'");
}

const Rig* Rig::Find(std::string_view name) { return Lookup(&Atlas::Rigs, name); }

}  // namespace engine
