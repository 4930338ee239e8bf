/*
 * Reads the atlas index of an art folder at the first lookup there, and hands out sprites and rigs
 * as pointers into what it keeps. A lookup goes from the name to its folder's Atlas and then to
 * one of its tables. On a first read, IndexReader gathers plain entries while the JSON is parsed;
 * pages are then built from them, next sprites, which point at pages, and last rigs, which look up
 * sprites. That order matters, as does the fact that none of these containers moves its elements.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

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
  // A deque, since sprites point at their pages and growing at the end leaves its elements in
  // place.
  std::deque<Texture> Pages;
  std::map<std::string, SpriteInfo, std::less<>> Sprites;
  std::map<std::string, Rig, std::less<>> Rigs;
};

// What an atlas's index says, taken as it is parsed rather than from a tree of it: the indexes of the beasts' art
// hold some two hundred sprites each. Numbers become floats as Json's own conversions make them.
class IndexReader : public nlohmann::json_sax<Json> {
 public:
  using Four = std::array<float, 4>;
  // One sprite as the index gives it. Fields that the index leaves out stay zero, and Page stays
  // empty for a sprite with no picture.
  struct SpriteEntry {
    std::string Name;
    Four Slice{}, Box{}, Ink{}, Pixels{};
    float Unit = 0;
    std::optional<std::size_t> Page;
  };
  struct PartEntry {
    std::string Id, Parent;
    Vec2 At{};
  };

  // In the order of the index, which matters for pages: a sprite names its page by position here.
  std::vector<Vec2> Pages;
  std::vector<SpriteEntry> Sprites;
  std::vector<std::pair<std::string, std::vector<PartEntry>>> Rigs;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t value) override { return Number(value); }
  bool number_unsigned(number_unsigned_t value) override { return Number(value); }
  bool number_float(number_float_t value, const string_t&) override { return Number(value); }
  bool binary(binary_t&) override { return true; }
  // Depth 4 within the rigs is inside one part: root 1, rigs 2, the rig's array 3, the part 4.
  bool string(string_t& text) override {
    if (section == "rigs" && depth == 4 && field == "id") Rigs.back().second.back().Id = text;
    if (section == "rigs" && depth == 4 && field == "parent") Rigs.back().second.back().Parent = text;
    return true;
  }
  // The depth tells what a key is: at 1 a section, at 2 the name of a new sprite or rig, and
  // deeper a field of the entry last begun.
  bool key(string_t& name) override {
    if (depth == 1) {
      section = name;
    } else if (depth == 2 && section == "sprites") {
      Sprites.emplace_back().Name = name;
    } else if (depth == 2 && section == "rigs") {
      Rigs.emplace_back(name, std::vector<PartEntry>());
    } else {
      field = name;
    }
    return true;
  }
  bool start_object(std::size_t) override {
    if (++depth == 4 && section == "rigs") Rigs.back().second.emplace_back();
    return true;
  }
  bool end_object() override {
    --depth;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth;
    // Arrays of numbers are innermost, so one buffer serves them, emptied as each begins.
    numbers.clear();
    return true;
  }
  // Tested before the depth goes down, so depth still counts the array being closed: a page's size
  // ends at 3, a sprite's four numbers at 4, a part's position at 5. The outer arrays of pages and
  // parts close at 2 and 3 and match nothing.
  bool end_array() override {
    if (section == "pages" && depth == 3) Pages.push_back(Pair());
    if (section == "rigs" && depth == 5) Rigs.back().second.back().At = Pair();
    if (section == "sprites" && depth == 4) {
      SpriteEntry& sprite = Sprites.back();
      for (auto [name, four] : {std::pair{"slice", &sprite.Slice}, std::pair{"box", &sprite.Box},
                                std::pair{"ink", &sprite.Ink}, std::pair{"pixels", &sprite.Pixels}}) {
        if (field == name) *four = Fours();
      }
    }
    --depth;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    Fail(std::string("damaged atlas index: ") + error.what());
  }

 private:
  // The one path for signed, unsigned and floating numbers. A sprite's unit and page stand
  // directly in its object at depth 3; numbers in the innermost arrays are buffered until
  // end_array takes them.
  template <class T>
  bool Number(T value) {
    if (section == "sprites" && depth == 3 && field == "unit") Sprites.back().Unit = static_cast<float>(value);
    if (section == "sprites" && depth == 3 && field == "page") Sprites.back().Page = static_cast<std::size_t>(value);
    if (depth > 3 || (section == "pages" && depth == 3)) numbers.push_back(static_cast<float>(value));
    return true;
  }
  // Numbers past the second are ignored; fewer than two are an error.
  Vec2 Pair() const {
    if (numbers.size() < 2) Fail("damaged atlas index: expected two numbers");
    return {numbers[0], numbers[1]};
  }
  Four Fours() const {
    if (numbers.size() < 4) Fail("damaged atlas index: expected four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
  }

  int depth = 0;
  std::string section, field;
  std::vector<float> numbers;
};

Rect RectOf(const IndexReader::Four& numbers) { return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}}; }

// Needs atlas.Pages filled already, since the sprite keeps a pointer into it. A page number out of
// range throws from at().
SpriteInfo ReadSprite(const std::string& folder, const IndexReader::SpriteEntry& entry, const std::vector<Vec2>& pages,
                      const Atlas& atlas) {
  // Slice runs left, top, right, bottom, and is regrouped into low and high corners: 1, 2, 3, 4
  // becomes {1, 4} and {3, 2}.
  const Vec2 leftTop{entry.Slice[0], entry.Slice[1]}, rightBottom{entry.Slice[2], entry.Slice[3]};
  SpriteInfo sprite{
      folder + entry.Name, RectOf(entry.Box), entry.Unit, {leftTop.x, rightBottom.y}, {rightBottom.x, leftTop.y}};
  if (!entry.Page) return sprite;
  const Rect ink = RectOf(entry.Ink), box = sprite.Box;
  const Vec2 corner{entry.Pixels[0], entry.Pixels[1]}, size{entry.Pixels[2], entry.Pixels[3]};
  const Vec2 pageSize = pages.at(*entry.Page);
  sprite.Page = &atlas.Pages.at(*entry.Page);
  // Ink becomes a fraction of the box: from 10 to 90 in a box 0 to 100 wide gives 0.1 to 0.9.
  sprite.Ink = {(ink.Min - box.Min) / box.Size(), (ink.Max - box.Min) / box.Size()};
  // Page rows count downwards while the box goes up, so Min takes the lower edge: corner (10, 20)
  // and size (30, 40) on a 100 x 100 page give (0.1, 0.6) to (0.4, 0.2).
  sprite.Uv = {(corner + Vec2(0, size.y)) / pageSize, (corner + Vec2(size.x, 0)) / pageSize};
  return sprite;
}

// Read on first use and kept for good, which is what makes handles safe to hold anywhere. Each lookup of a sprite
// comes here, so finding one already read makes no text.
const Atlas* AtlasOf(std::string_view name) {
  using ByFolder = std::map<std::string, Atlas, std::less<>>;
  static std::map<std::string, ByFolder> atlases;  // by resource folder
  ByFolder& read = atlases[Resources::Folder()];
  // The part after '#' is cut off first, so that a slash in it cannot count; then the text up to
  // the last slash is kept. "a/b#c" gives "a/", and a name with no slash gives the empty folder,
  // as npos + 1 is 0.
  const std::string_view folderName = name.substr(0, name.substr(0, name.find('#')).rfind('/') + 1);
  if (const auto found = read.find(folderName); found != read.end()) return &found->second;
  const std::string folder(folderName);
  const auto text = ReadFile(Resources::PathOf("Art/" + folder + "atlas.json"));
  // A missing index is not remembered, so the next lookup tries the file again.
  if (!text) return nullptr;

  // Checked ahead of parsing: at most 16 MiB of text, and 8 levels where the layout read here uses
  // 5.
  CheckJsonBounds(*text, {.Bytes = std::size_t(16) << 20, .Depth = 8});
  IndexReader index;
  Json::sax_parse(*text, &index);
  // Entered in the map before it is filled, because the Sprite::Get calls below come back to
  // AtlasOf and must find this atlas there.
  Atlas& atlas = read[folder];
  for (std::size_t page = 0; page < index.Pages.size(); ++page) {
    atlas.Pages.push_back({.File = Resources::PathOf("Art/" + folder + "page-" + std::to_string(page) + ".png"),
                           .FileSize = index.Pages[page]});
  }
  for (const IndexReader::SpriteEntry& entry : index.Sprites) {
    atlas.Sprites[folder + entry.Name] = ReadSprite(folder, entry, index.Pages, atlas);
  }
  for (const auto& [key, parts] : index.Rigs) {
    Rig& rig = atlas.Rigs[folder + key];
    for (const IndexReader::PartEntry& part : parts) {
      // A part's picture is the sprite named after rig and part, "rig#part" in the same folder, so
      // a rig with a part that has no sprite fails here.
      rig.Parts.push_back({part.Id, part.Parent, Sprite::Get(folder + key + "#" + part.Id), part.At});
    }
  }
  return &atlas;
}

// `table` picks sprites or rigs. Null means either that the folder has no index or that it has no
// such name.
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

// For names that must exist: where Find gives an empty handle, this fails with the name.
Sprite Sprite::Get(std::string_view name) {
  const Sprite sprite = Find(name);
  if (!sprite) Fail("no sprite '" + std::string(name) + "'");
  return sprite;
}

// Searches one folder, that of the prefix's last slash, and returns the matches in name order;
// none if the folder has no index.
std::vector<Sprite> Sprite::StartingWith(std::string_view prefix) {
  std::vector<Sprite> sprites;
  if (const Atlas* atlas = AtlasOf(prefix)) {
    for (const auto& [name, sprite] : atlas->Sprites) {
      if (name.starts_with(prefix)) sprites.emplace_back().info = &sprite;
    }
  }
  return sprites;
}

// An empty handle reads as a default SpriteInfo, so the accessors below need no check of their
// own.
const SpriteInfo& Sprite::Info() const {
  static const SpriteInfo kNone;
  return info ? *info : kNone;
}

const std::string& Sprite::Name() const { return Info().Name; }

// The box is in the sprite's own units: 100 across at 50 to the world unit is 2 wide.
Rect Sprite::Bounds() const { return {Info().Box.Min / Info().PerWorldUnit, Info().Box.Max / Info().PerWorldUnit}; }

Vec2 Sprite::WidgetSize() const { return Info().Box.Size() / SpriteInfo::kPerCanvasUnit; }

bool Sprite::IsSliced() const { return Info().LowBorder + Info().HighBorder != Vec2(0); }

// Null or empty text means no sprite and is accepted. An unknown name is an error reported through
// the value, with the handle already empty by then.
void Sprite::Load(const Value& value) {
  const bool isNone = value.IsNull() || value.AsText().empty();
  *this = isNone ? Sprite() : Find(value.AsText());
  if (!isNone && !info) value.Fail("no sprite '" + value.text + "'");
}

const Rig* Rig::Find(std::string_view name) { return Lookup(&Atlas::Rigs, name); }

}  // namespace engine
