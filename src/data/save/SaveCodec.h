#pragma once

#include <nlohmann/json.hpp>

#include "data/player/PlayerState.h"
#include "data/tables/TableText.h"
#include "engine/resource/JsonBounds.h"

// The JSON form of each type in the save. Heavy: for the files of this folder only.
// Every `Decode` throws on a value that does not fit its type.
namespace skarn::save {

using Json = nlohmann::ordered_json;

// A record is three levels deep and under 20 KB today; anything far past that is damage, and is refused unparsed.
inline constexpr JsonBounds kRecordBounds{.Bytes = std::size_t(4) << 20, .Depth = 16};

// One member a line, indented by tabs.
std::string Indented(const Json& value);

// "2030-01-31 23:59:59", whatever the locale.
std::string DateText(DateTime time);

Json Encode(bool value);
Json Encode(double value);
Json Encode(const std::string& value);
Json Encode(DateTime value);
Json Encode(const UserInventData& value);
Json Encode(const EquipDataPtr& value);
Json Encode(const BossClear& value);
Json Encode(const BeastDataPtr& value);  // without its cell

void Decode(const Json& json, bool& value);
void Decode(const Json& json, double& value);
void Decode(const Json& json, float& value);
void Decode(const Json& json, std::string& value);
void Decode(const Json& json, DateTime& value);
void Decode(const Json& json, UserInventData& value);
void Decode(const Json& json, EquipDataPtr& value);
void Decode(const Json& json, BossClear& value);
void Decode(const Json& json, BeastDataPtr& value);

template <std::integral T>
Json Encode(T value) {
  return value;
}

// Whole numbers never pass through a double, which would drop their last digits.
template <std::integral T>
void Decode(const Json& json, T& value) {
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (!fits) Fail(json.dump() + " is not a whole number in range");
  value = json.get<T>();
}

// Masked values and wallets.
template <class T>
concept Holder = requires(T& holder) {
  holder.SetValue(holder.Value());
};

Json Encode(const Holder auto& holder) { return Encode(holder.Value()); }

void Decode(const Json& json, Holder auto& holder) {
  decltype(holder.Value()) value{};
  Decode(json, value);
  holder.SetValue(value);
}

template <class T>
concept Sequence = !std::same_as<T, std::string> && requires(T & items) {
  items.emplace_back();
};

template <Sequence T>
Json Encode(const T& items) {
  Json json = Json::array();
  for (const auto& item : items) json.push_back(Encode(item));
  return json;
}

void Decode(const Json& json, Sequence auto& items) {
  items.clear();
  for (const Json& item : json.get_ref<const Json::array_t&>()) Decode(item, items.emplace_back());
}

template <class Key, class T>
Json Encode(const OrderedMap<Key, T>& map) {
  Json json = Json::object();
  for (const auto& [key, value] : map) {
    if constexpr (std::is_enum_v<Key>) {
      json[std::string(EnumName(key))] = Encode(value);
    } else {
      json[std::to_string(key)] = Encode(value);
    }
  }
  return json;
}

// Calls visit(id, value) for each member of an object that is keyed by numbers.
void ForEachID(const Json& json, const auto& visit) {
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) visit(ParseInt(key).value(), value);
}

// Fills the entries that the map already has. Every name of an enumeration is required; an id may be left out.
template <class Key, class T>
void Decode(const Json& json, OrderedMap<Key, T>& map) {
  if constexpr (std::is_enum_v<Key>) {
    for (auto& [key, value] : map) Decode(json.at(std::string(EnumName(key))), value);
  } else {
    ForEachID(json, [&](int id, const Json& value) { Decode(value, map[id]); });
  }
}

template <class T>
T Member(const Json& object, const char* name) {
  T value{};
  Decode(object.at(name), value);
  return value;
}

}  // namespace skarn::save
