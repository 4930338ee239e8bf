#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Machine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animator;
class Puppet;
class StateCallback;

// Where one animator stands in its machine: parameters, states, time and events. The animators' roster fetches
// the first line of the cache a few steps ahead, and Prefetch what that line points to, which is all that a step
// reads: hence the alignment, and the order of the members.
class alignas(64) Playback {
 public:
  struct Layer {
    const Machine::State* State = nullptr;
    double Time = 0;  // seconds in the state, over all passes of a loop
    float Weight = 1;
    // The state being faded out stands still at the time it was left.
    const Machine::State* Former = nullptr;
    double FormerTime = 0;

    const Machine::State* Requested = nullptr;
    float RequestedTime = 0;
    double PassStart = 0;
    std::size_t NextEvent = 0;
    bool Announced = false;
    const std::vector<std::size_t>* Hearers = nullptr;  // the listeners of State, by place; null when none
    // The count of changes to Values at which none of the transitions open to State (its own and the layer's from
    // any state) held. Until the count moves on, they cannot hold, and are not tested again.
    std::uint64_t SettledAt = kNeverSettled;
  };
  static constexpr std::uint64_t kNeverSettled = ~std::uint64_t{0};

  Playback(Animator& animator, const Machine& machine);
  ~Playback();

  const Machine& Definition;
  std::vector<float> Values;  // write them with Set
  std::vector<Layer> Layers;

  void Set(int parameter, float value);
  void Begin();  // when the animator is enabled
  void Rewind();
  void Request(std::string_view state, float normalizedTime);
  void Step();  // by the animator's clock and speed
  void Advance(double seconds);
  void MarkPoseStale();
  // What a step reads, ahead of it: at stage 0 what the first line points to and the second line, at stage 1 what
  // the second points to.
  void Prefetch(int stage) const;

 private:
  void AdvanceLayer(Layer& layer, const Machine::Layer& definition, double seconds);
  const Machine::Transition* TakeTransition(const std::vector<Machine::Transition>& transitions);
  bool Enter(Layer& layer, const Machine::State& state, bool blend, double time = 0);
  bool FireEvents(Layer& layer);
  bool Tell(const std::vector<std::size_t>* heard, void (StateCallback::*callback)(Animator&));
  void FindHearers();
  const std::vector<std::size_t>* HearersOf(std::size_t layer, const Machine::State& state) const;

  Animator& animator;              // the end of the first line
  std::unique_ptr<Puppet> puppet;  // the second line, up to changes
  int rewinds = 0;                 // a change during a callback means that the animator was deactivated
  std::uint64_t changes = 0;       // of Values
  std::vector<Ref<StateCallback>> callbacks;
  std::vector<std::vector<std::vector<std::size_t>>> hearers;  // for each layer and state, places in callbacks
};

}  // namespace engine
