/*
 * Looks up one value of a JSON record and tests it against an expected text. ValueIn walks the
 * dotted key and returns the value as text, which is the form that Accepts takes.
 */
#include "playtest/SaveCheck.h"

#include <algorithm>
#include <compare>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/resource/JsonBounds.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

// An operator, given as the three outcomes of a comparison that it accepts.
struct Comparison {
  std::string_view Name;
  bool IfLess, IfEqual, IfGreater;
};

constexpr Comparison kComparisons[] = {{"==", false, true, false}, {"!=", true, false, true},
                                       {"<", true, false, false},  {"<=", true, true, false},
                                       {">", false, false, true},  {">=", false, true, true}};

}  // namespace

std::string SaveCheck::ValueIn(const std::string& json) const {
  const auto record = engine::ParseBoundedJson<nlohmann::json>(json);
  const nlohmann::json* value = &record;
  for (std::size_t start = 0, end = 0; end < Key.size(); start = end + 1) {
    end = std::min(Key.find('.', start), Key.size());
    const std::string step = Key.substr(start, end - start);
    if (step == "length" && value->is_structured()) return std::to_string(value->size());
    // A pointer of one step serves both containers: /0 is an index in a list and a member's name
    // in a map.
    const nlohmann::json::json_pointer pointer("/" + step);
    if (!value->contains(pointer)) engine::Fail("the save has no '" + Key.substr(0, end) + "'");
    value = &value->at(pointer);
  }
  return value->is_string() ? value->get<std::string>() : value->dump();
}

bool SaveCheck::Accepts(const std::string& value) const {
  if (Operator == "contains") return value.find(Expected) != std::string::npos;
  const auto comparison = std::ranges::find(kComparisons, Operator, &Comparison::Name);
  if (comparison == std::end(kComparisons)) engine::Fail("unknown comparison '" + Operator + "'");

  const bool isOrdering = comparison->IfLess != comparison->IfGreater;
  // Operators that tell less from greater need numbers, and ToNumber fails on anything else. The
  // others compare numbers only when both sides are numeric: 1.0 equals 1, while 1 and one are
  // compared as text.
  const bool isNumeric = isOrdering || (ParseNumber(value) && ParseNumber(Expected));
  const std::partial_ordering order = isNumeric ? ToNumber(value) <=> ToNumber(Expected) : value <=> Expected;
  return order < 0 ? comparison->IfLess : order > 0 ? comparison->IfGreater : comparison->IfEqual;
}

}  // namespace playtest
