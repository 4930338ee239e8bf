/*
 * Turns a clip's description into curves, tints, sprite frames and timed events, and maps running
 * time to time within the clip. `Load` hands each track to `ReadTrack`, which sends every channel
 * but color and frames on to `ReadCurve`. Unknown keys and channels fail rather than being
 * skipped.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/resource/Value.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Clip::Channel> kChannels[] = {
    {"x", Clip::X},           {"y", Clip::Y},          {"rotation", Clip::Rotation},
    {"scale", Clip::ScaleX},  {"scale", Clip::ScaleY}, {"scaleX", Clip::ScaleX},
    {"scaleY", Clip::ScaleY}, {"alpha", Clip::Alpha},  {"active", Clip::Active}};

void ReadCurve(Clip::Track& track, const Value& value, float length) {
  Curve curve;
  curve.Load(value);
  for (Curve::Key& key : curve.Keys) {
    // A list's key times are stretched by the clip's length, so 0.5 in a 2 second clip becomes 1.
    if (value.IsList()) key.Time *= length;
    if (value.key == "active") key.Arrival = Ease::Step;
  }
  bool known = false;
  for (const auto& [name, channel] : kChannels) {
    // The search runs on after a match because "scale" is listed for both axes; a later "scaleX"
    // then replaces just one.
    if (name != value.key) continue;
    track.Curves[channel] = curve;
    known = true;
  }
  if (!known) value.Fail("unknown channel '" + value.key + "'");
}

Clip::Track ReadTrack(const Value& value, float length) {
  Clip::Track track{value.key};
  for (const Value& channel : value.AsMap()) {
    if (channel.key == "color") {
      track.Tint.Load(channel);
    } else if (channel.key == "frames") {
      for (const Value& frame : channel.AsList()) track.Frames.emplace_back().Load(frame);
    } else {
      ReadCurve(track, channel, length);
    }
  }
  return track;
}

Clip::Event ReadEvent(float time, const Value& value) {
  const std::size_t space = value.AsText().find(' ');
  // "Play hit hard" gives the message "Play" and the argument "hit hard".
  return {time, value.text.substr(0, space), space == std::string::npos ? "" : value.text.substr(space + 1)};
}

}  // namespace

float Clip::LocalTime(double seconds) const {
  // After 5 seconds a looping 2 second clip stands at 1, any other at its end, 2.
  return static_cast<float>(Loop ? std::fmod(seconds, Length) : std::min<double>(seconds, Length));
}

void Clip::Load(const Value& value) {
  // Read ahead of the loop, as tracks and events need it wherever the key stands.
  Length = value["length"].AsFloat();
  if (Length <= 0) value.Fail("a clip needs a length above 0");
  for (const Value& item : value.AsMap()) {
    if (item.key == "loop") {
      Loop = item.AsBool();
    } else if (item.key == "tracks") {
      for (const Value& track : item.AsMap()) Tracks.push_back(ReadTrack(track, Length));
    } else if (item.key == "events") {
      for (const Value& event : item.AsMap()) {
        const float time = event.KeyAsValue().AsFloat();
        if (time < 0 || time > Length) event.Fail("the event lies outside its clip");
        if (event.IsText()) Events.push_back(ReadEvent(time, event));
        for (const Value& one : event.items) Events.push_back(ReadEvent(time, one));
      }
    } else if (item.key != "length") {
      item.Fail("unknown clip key '" + item.key + "'");
    }
  }
  // Stable, so events at the same time keep their written order.
  std::stable_sort(Events.begin(), Events.end(), [](const Event& a, const Event& b) { return a.Time < b.Time; });
}

}  // namespace engine
