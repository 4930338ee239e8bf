#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

// An animation state machine as authored, shared by every animator that runs it.
struct Machine {
  struct Parameter {
    std::string Name;
    bool IsTrigger = false;
  };

  // Bools and triggers are held as 0 or 1.
  struct Condition {
    int Parameter = 0;
    bool Above = true;
    float Threshold = 0.5f;
  };

  struct Transition {
    int To = 0;
    std::vector<Condition> Conditions;
  };

  struct State {
    std::string Name;
    const Clip* Motion = nullptr;   // never null once loaded
    std::vector<int> TrackTargets;  // for each of the clip's tracks, its place in Targets
    float Speed = 1, Blend = 0.08f;
    int Next = -1;
    std::vector<Transition> Transitions;
  };

  struct Layer {
    std::string Name;
    float Weight = 1;
    std::vector<State> States;
    std::vector<Transition> FromAny;
  };

  // A node that some clip moves, and what of it.
  struct Target {
    std::string Name;
    bool Moves = false, Turns = false, Scales = false, Fades = false, Tints = false, Switches = false, Flips = false;
  };

  std::vector<Parameter> Parameters;
  std::vector<Layer> Layers;
  std::vector<Target> Targets;
  int MirrorParameter = -1, MirrorTarget = -1;

  int FindParameter(std::string_view name) const;  // -1 when there is none

  static const Machine& Named(const Value& name);
  // A machine with the states kStopped and kPlaying, the second of which plays that clip.
  static const Machine& ForClip(const Value& name);
  static constexpr std::string_view kStopped = "Stopped", kPlaying = "Playing";

  static void LoadAll();  // reports what does not fit
  static void ForgetAll();
};

}  // namespace engine
