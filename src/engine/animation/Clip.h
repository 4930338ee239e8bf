#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"

namespace engine {

// Motion over time for nodes addressed by name, relative to their authored pose.
struct Clip {
  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, kCurveCount };

  struct Track {
    std::string Target;
    std::array<Curve, kCurveCount> Curves;  // over seconds; empty where the channel is left alone
    Gradient Tint;                          // over the whole clip, as are the frames
    std::vector<Sprite> Frames;
  };

  struct Event {
    float Time = 0;
    std::string Message, Argument;
  };

  float Length = 1;
  bool Loop = false;
  std::vector<Track> Tracks;
  std::vector<Event> Events;  // by time

  // Where in the clip a state stands after running for `seconds`.
  float LocalTime(double seconds) const;
  void Load(const Value& value);
};

}  // namespace engine
