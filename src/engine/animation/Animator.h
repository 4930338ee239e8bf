#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct Machine;
class Playback;

// Runs an animation state machine over the nodes at and below its own. It is game logic: states advance and events
// fire with no window and off screen. Deactivation puts it back to its first states, with no exit callback.
// Setting a parameter that the machine lacks does nothing.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  float Speed = 1;
  bool RealTime = false;

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);  // stays set until a transition consumes it
  void ResetTrigger(std::string_view name);
  void ResetAllTriggers();
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Cuts to the state at this frame's animation step. An unknown state does nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  std::string_view CurrentState(int layer = 0) const;
  float StateLength(int layer = 0) const;     // in seconds
  float NormalizedTime(int layer = 0) const;  // grows past 1

  int FindLayer(std::string_view name) const;  // -1 when there is none
  void SetLayerWeight(int layer, float weight);

  // Every event of the state's clip, in order.
  std::vector<std::string_view> EventsOf(std::string_view state) const;
  bool HasParameter(std::string_view name) const;
  std::vector<std::string> Gaps() const override;

  static void StepAll();  // the engine's step

  // Content writes Machine, a name.
  void Declare(Fields& fields) override;

 protected:
  struct MachineName {
    const Machine* machine = nullptr;
    void Load(const class Value& value);
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual const Machine* Source() const { return source.machine; }
  Playback* Running() const;  // null with no machine

 private:
  MachineName source;
  mutable std::unique_ptr<Playback> playback;
  int slot = -1;
};

// Plays one clip. Content writes Clip, a name.
class ClipPlayer : public Animator {
 public:
  bool PlayOnEnable = true;

  void Play();  // from the start
  void Stop();
  bool IsPlaying() const;

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;

 private:
  struct ClipName : MachineName {
    void Load(const class Value& value);
  };

  const Machine* Source() const override { return clip.machine; }

  ClipName clip;
};

// Hears of the named States of the animator on its own node. Exit also comes when a state is interrupted.
class StateCallback : public Component {
 public:
  std::vector<std::string> States;

  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

}  // namespace engine
