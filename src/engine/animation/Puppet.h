#pragma once

#include <vector>

#include "engine/animation/Playback.h"
#include "engine/scene/Node.h"

namespace engine {

class Drawable;

// The nodes that a playback moves, with their authored pose.
class Puppet final : public Poser {
 public:
  Puppet(Node& root, const Playback& playback);
  Puppet(const Puppet&) = delete;
  ~Puppet();

  void Pose() override;
  void RestorePose() override;
  // Activity starts and stops logic, so unlike the rest of the pose it cannot wait until it is read.
  void SwitchNodes() {
    if (switches) SwitchSome();
  }

 private:
  struct Offset {
    Vec2 Move{}, Scale{1};
    float Turn = 0;
    Rgba Color;
    Sprite Frame;
  };

  struct Joint {
    Ref<Node> Target;
    Vec2 Position{};
    Vec3 Scale{};
    float Rotation = 0;
    Sprite* Picture = nullptr;  // lies in a component of Target
    Sprite Frame;
    bool Active = true;
    Offset Current;
  };

  struct Painted {
    Ref<Drawable> View;
    Rgba Color;
    std::vector<int> Joints;  // all that fade or tint it
    bool Tinted = false;
  };

  void SwitchSome();
  void BindDrawables(int index);
  void Blend(const Machine::State& state, double time, float weight);
  void Apply();

  bool switches = false;  // first, to share a line of the cache with poseIsStale: both are read at every step
  const Playback& playback;
  std::vector<Joint> joints;  // one for each of the machine's targets
  std::vector<Painted> painted;
};

}  // namespace engine
