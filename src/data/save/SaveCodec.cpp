/*
 * Turns the values of a save into JSON and back, and lays JSON out as indented text. The Encode
 * and Decode of a type must agree on member names, and the templates of the header reach them by
 * overload for list items, map entries and single members. Encoding bends a number that JSON
 * cannot hold, while a Decode that throws ends the whole load.
 */
#include "data/save/SaveCodec.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skarn::save {
namespace {

// Recurses once per nested value and leaves scalars and keys to dump, so the library does the
// escaping. An empty array at depth 0 still takes two lines, one for each bracket.
void AppendIndented(const Json& value, std::size_t depth, std::string& text) {
  if (!value.is_structured()) {
    text += value.dump();
    return;
  }
  text += value.is_object() ? "{" : "[";
  for (auto item = value.begin(); item != value.end(); ++item) {
    text += item == value.begin() ? "\n" : ",\n";
    text.append(depth + 1, '\t');
    if (value.is_object()) text += Json(item.key()).dump() + ":";
    AppendIndented(*item, depth + 1, text);
  }
  text += "\n" + std::string(depth, '\t') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string Indented(const Json& value) {
  std::string text;
  AppendIndented(value, 0, text);
  return text;
}

std::string DateText(DateTime time) {
  const CalendarTime t = time.Calendar();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
}

Json Encode(bool value) { return value; }
void Decode(const Json& json, bool& value) { value = json.get<bool>(); }

// JSON has no NaN or infinity; written as they are, they would cost the player the save.
Json Encode(double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Clamp would hand NaN back unchanged, so it is tested for first and becomes 0. An infinity
  // becomes the largest double of its sign.
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

void Decode(const Json& json, double& value) {
  if (!json.is_number()) Fail(json.dump() + " is not a number");
  value = json.get<double>();
}

void Decode(const Json& json, float& value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  double wide = 0;
  Decode(json, wide);
  // Converting a double beyond float's range is undefined, so it is clamped while still wide: 1e39
  // loads as about 3.4e38.
  value = float(std::clamp(wide, -kLargest, kLargest));
}

Json Encode(const std::string& value) { return value; }
void Decode(const Json& json, std::string& value) { value = json.get<std::string>(); }

Json Encode(DateTime value) { return DateText(value); }

void Decode(const Json& json, DateTime& value) {
  const std::string text = json.get<std::string>();
  // Clamping keeps the parts given to From within range even when the text is damaged.
  const auto field = [&](std::size_t at, std::size_t digits, int low, int high) {
    return std::clamp(ParseInt(text.substr(at, digits)).value(), low, high);
  };
  value = DateTime::From({field(0, 4, 1, 9999), field(5, 2, 1, 12), field(8, 2, 1, 31), field(11, 2, 0, 23),
                          field(14, 2, 0, 59), field(17, 2, 0, 59)});
  // Printing the result again refuses what clamping hid: month 13 became 12 and no longer matches
  // the text. Wrong separators and trailing characters fail here too.
  if (DateText(value) != text) Fail(text + " is not a date");
}

Json Encode(const UserInventData& value) {
  return {{"Type", EnumName(value.Type)}, {"Level", value.Level}, {"LastLevelUpTime", Encode(value.LastLevelUpTime)}};
}

void Decode(const Json& json, UserInventData& value) {
  // The type is stored by name, so renaming an enumerator would shut out older saves.
  value = {ParseEnum<eInvent>(Member<std::string>(json, "Type")).value(), Member<int>(json, "Level"),
           Member<DateTime>(json, "LastLevelUpTime")};
}

Json Encode(const EquipDataPtr& value) { return {{"ID", value->ID}, {"Level", value->Level}, {"Place", value->Place}}; }

void Decode(const Json& json, EquipDataPtr& value) {
  value = std::make_shared<EquipData>(Member<int>(json, "ID"), Member<int>(json, "Level"), Member<int>(json, "Place"));
}

Json Encode(const BossClear& value) { return {{"Stage", value.Stage}, {"IsClear", value.IsClear}}; }

void Decode(const Json& json, BossClear& value) { value = {Member<int>(json, "Stage"), Member<bool>(json, "IsClear")}; }

// The pointer must not be null. LobbyBeasts adds the cell to the object returned here.
Json Encode(const BeastDataPtr& value) {
  return {{"Serial", value->Serial},
          {"ID", value->ID},
          {"IsLock", value->OwnLock()},
          {"Stamina", Encode(value->Stamina())}};
}

void Decode(const Json& json, BeastDataPtr& value) {
  value = std::make_shared<BeastData>(Member<int>(json, "ID"), Member<std::uint64_t>(json, "Serial"),
                                      Member<bool>(json, "IsLock"), Member<float>(json, "Stamina"));
}

}  // namespace skarn::save
