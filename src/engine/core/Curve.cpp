/*
 * Reads keyed curves and colour ramps from content and samples them. Curve::Load replaces the keys
 * and leaves them sorted by time, and Curve::Evaluate relies on that order without checking it.
 * The ease stored with a key shapes the stretch that ends at that key, so the first key's ease has
 * no effect.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/resource/Value.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Ease> kEaseNames[] = {{"smooth", Ease::Smooth}, {"linear", Ease::Linear},
                                                            {"in", Ease::In},         {"out", Ease::Out},
                                                            {"back", Ease::Back},     {"step", Ease::Step}};

// Maps progress between two keys to a share of the way. Back passes the target before settling: t
// = 0.5 gives 1 + 0.25 * (1.7 - 1.35) = 1.0875. Step stays at 0, so the earlier value holds until
// the next key's time.
float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Step: return 0;
  }
  return t;
}

// Takes a copy because the ease name is cut off the text before the number is read: "30 out"
// becomes 30 with Ease::Out. A second space would count as part of the name and fail.
Curve::Key ReadKey(float time, Value value) {
  const std::size_t space = value.AsText().find(' ');
  if (space == std::string::npos) return {time, value.AsFloat()};
  const std::string easeName = value.text.substr(space + 1);
  value.text.resize(space);
  for (const auto& [name, ease] : kEaseNames) {
    if (name == easeName) return {time, value.AsFloat(), ease};
  }
  value.Fail("unknown ease '" + easeName + "'");
}

}  // namespace

float Curve::Evaluate(float time, float fallback) const {
  if (Keys.empty()) return fallback;
  const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
  if (next == Keys.begin()) return next->Value;
  const Key& previous = next[-1];
  if (next == Keys.end()) return previous.Value;
  // The divisor is above zero even when keys share a time, since previous.Time <= time <
  // next->Time.
  const float t = (time - previous.Time) / (next->Time - previous.Time);
  return previous.Value + (next->Value - previous.Value) * Eased(next->Arrival, t);
}

void Curve::Load(const Value& value) {
  Keys.clear();
  if (value.IsText()) Keys.push_back(ReadKey(0, value));
  // The max keeps a list of one item from dividing by zero. Three items get a spacing of 0.5 and
  // land on 0, 0.5 and 1.
  const float spacing = 1 / std::max(1.0f, static_cast<float>(value.items.size()) - 1);
  for (const Value& item : value.items) {
    const float time = value.IsMap() ? item.KeyAsValue().AsFloat() : spacing * static_cast<float>(Keys.size());
    Keys.push_back(ReadKey(time, item));
  }
  std::stable_sort(Keys.begin(), Keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

Rgba Gradient::Evaluate(float position) const {
  if (Colors.empty()) return Rgba::White();
  const float scaled = Clamp01(position) * static_cast<float>(Colors.size() - 1);
  // With three colours, position 0.75 scales to 1.5 and blends colours 1 and 2 by half. At
  // position 1 the index is already the last, hence the min below.
  const auto index = static_cast<std::size_t>(scaled);
  return Lerp(Colors[index], Colors[std::min(index + 1, Colors.size() - 1)], scaled - static_cast<float>(index));
}

void Gradient::Load(const Value& value) {
  Colors.clear();
  if (value.IsText()) return Colors.push_back(value.AsColor());
  for (const Value& item : value.AsList()) Colors.push_back(item.AsColor());
}

}  // namespace engine
