/*
 * Saves a picture as CBOR and reads it back, so that painting and packing can be separate steps.
 * Both directions use plain arrays without field names, so Serialize and Deserialize must agree on
 * the order and number of the elements.
 */
#include "bake/art/Picture.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::json;

Json ToJson(engine::Vec2 v) { return {v.x, v.y}; }
Json ToJson(const engine::Rect& rect) { return {ToJson(rect.Min), ToJson(rect.Max)}; }
engine::Vec2 ToVec2(const Json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }
engine::Rect ToRect(const Json& json) { return {ToVec2(json.at(0)), ToVec2(json.at(1))}; }

}  // namespace

std::string Picture::Serialize() const {
  Json sprites = Json::array(), rigs = Json::array();
  for (const PaintedSprite& sprite : Sprites) {
    // An empty bitmap is stored as zero bytes, and Deserialize turns those back into an empty
    // bitmap.
    const std::string png = sprite.Pixels.IsEmpty() ? "" : sprite.Pixels.ToPng();
    sprites.push_back({sprite.Suffix, ToJson(sprite.Box), ToJson(sprite.Ink), ToJson(sprite.Pivot), sprite.Slice,
                       sprite.Unit, Json::binary({png.begin(), png.end()})});
  }
  for (const PaintedRig& rig : Rigs) {
    Json parts = Json::array();
    for (const auto& part : rig.Parts) parts.push_back({part.Id, part.Parent, ToJson(part.Position)});
    rigs.push_back(Json::array({rig.Suffix, parts}));
  }
  std::string bytes;
  Json::to_cbor(Json::array({sprites, rigs}), bytes);
  return bytes;
}

Picture Picture::Deserialize(const std::string& bytes) {
  // Malformed CBOR throws here.
  const Json json = Json::from_cbor(bytes);
  Picture picture;
  for (const Json& row : json.at(0)) {
    const auto& png = row.at(6).get_binary();
    // Read by position: suffix, box, ink, pivot, slice, unit, then the PNG at 6. After a change of
    // layout, kVersion in BakeArt.cpp must be raised, or cached pictures of the old layout would
    // still be found.
    picture.Sprites.push_back(
        {row[0], ToRect(row[1]), ToRect(row[2]), ToVec2(row[3]), row[4], row[5],
         png.empty() ? engine::Bitmap() : engine::Bitmap::FromPng(std::string(png.begin(), png.end()))});
  }
  for (const Json& row : json.at(1)) {
    PaintedRig& rig = picture.Rigs.emplace_back(PaintedRig{row.at(0)});
    for (const Json& part : row.at(1)) rig.Parts.push_back({part.at(0), part.at(1), ToVec2(part.at(2))});
  }
  return picture;
}

}  // namespace bake
