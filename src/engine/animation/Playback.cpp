/*
 * Moves an animator's machine through time: in a step, a layer takes up a requested state or a
 * transition, advances the state's clock, fires the clip's events and tells listeners. Step turns
 * frame time into seconds for Advance, which needs the puppet that Begin makes. Listeners and
 * event messages run in the middle of a step and may bring about a Rewind, so the count of rewinds
 * is compared after them, and a false result ends the step. The pose is only marked stale here;
 * the puppet works it out.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A step never needs more at playable speeds. The bounds are for speeds such as 1e10, which a pause brings about.
constexpr int kMostPassesInAStep = 32, kMostStatesInAStep = 8;

}  // namespace

// Weights are copied before Rewind, which keeps the weight it finds in a layer. A layer needs at
// least one state, since Rewind starts it at the first.
Playback::Playback(Animator& animator, const Machine& machine)
    : Definition(machine), Values(machine.Parameters.size()), Layers(machine.Layers.size()), animator(animator) {
  for (std::size_t i = 0; i < Layers.size(); ++i) Layers[i].Weight = machine.Layers[i].Weight;
  Rewind();
}

Playback::~Playback() = default;

void Playback::Begin() {
  if (!puppet) {
    puppet = std::make_unique<Puppet>(animator.Owner(), *this);
    for (const auto& component : animator.Owner().Components()) {
      if (auto* callback = dynamic_cast<StateCallback*>(component.get())) callbacks.emplace_back(callback);
    }
    FindHearers();
  }
  MarkPoseStale();
}

// Names are compared once here rather than with every listener at every step of every state.
void Playback::FindHearers() {
  if (callbacks.empty()) return;
  hearers.assign(Layers.size(), {});
  for (std::size_t i = 0; i < Layers.size(); ++i) {
    const std::vector<Machine::State>& states = Definition.Layers[i].States;
    hearers[i].resize(states.size());
    for (std::size_t state = 0; state < states.size(); ++state) {
      for (std::size_t listener = 0; listener < callbacks.size(); ++listener) {
        if (std::ranges::count(callbacks[listener]->States, states[state].Name) > 0) {
          hearers[i][state].push_back(listener);
        }
      }
    }
  }
  // The constructor's Rewind ran before there were listeners and left these null.
  for (std::size_t i = 0; i < Layers.size(); ++i) Layers[i].Hearers = HearersOf(i, *Layers[i].State);
}

// The layer weights and the parameters other than triggers survive; a pending request does not.
// The new layers are unannounced, so their first states get OnStateEnter at the next step.
void Playback::Rewind() {
  ++rewinds;
  ++changes;
  for (std::size_t i = 0; i < Layers.size(); ++i) {
    const Machine::State* first = Definition.Layers[i].States.data();
    Layers[i] = {.State = first, .Weight = Layers[i].Weight, .Hearers = HearersOf(i, *first)};
  }
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (Definition.Parameters[i].IsTrigger) Values[i] = 0;
  }
}

void Playback::Set(int parameter, float value) {
  float& held = Values[parameter];
  // Conditions compare, so a value that compares equal (0 and -0) changes nothing that they see.
  if (held != value) ++changes;
  held = value;
}

// The first layer with a state of that name takes the request, and an unknown name does nothing.
// It waits for the next step, where 0.5 in a clip of 2 seconds enters the state at 1 second.
void Playback::Request(std::string_view name, float normalizedTime) {
  for (std::size_t i = 0; i < Layers.size(); ++i) {
    for (const Machine::State& state : Definition.Layers[i].States) {
      if (state.Name != name) continue;
      Layers[i].Requested = &state;
      Layers[i].RequestedTime = normalizedTime * state.Motion->Length;
      return;
    }
  }
}

// The roster has fetched the first line; each stage reads only what the one before fetched.
void Playback::Prefetch(int stage) const {
  constexpr std::size_t kLine = 64;
  if (stage == 1) return __builtin_prefetch(puppet.get());
  __builtin_prefetch(reinterpret_cast<const char*>(this) + kLine);
  __builtin_prefetch(&animator.Speed);
  __builtin_prefetch(&animator.RealTime);  // the two may lie on either side of a line
  __builtin_prefetch(Values.data());
  const auto* layers = reinterpret_cast<const char*>(Layers.data());
  const std::size_t bytes = Layers.size() * sizeof(Layer);
  for (std::size_t at = 0; at < bytes; at += kLine) __builtin_prefetch(layers + at);
  // The array need not start on a line: 100 bytes from offset 60 touch three lines, and the loop
  // reaches only the first two.
  if (bytes > 0) __builtin_prefetch(layers + bytes - 1);
}

void Playback::MarkPoseStale() {
  if (puppet) puppet->poseIsStale = true;
}

void Playback::Step() {
  // An infinite speed times a delta of 0 is NaN, which fails the test below as a negative speed
  // does, and both count as 0.
  const double seconds = static_cast<double>(animator.RealTime ? Time::RealDelta() : Time::Delta()) * animator.Speed;
  // A speed divided by a time scale of 0 is infinite, and no time then passes.
  Advance(seconds > 0 && seconds < 1e12 ? seconds : 0);
}

void Playback::Advance(double seconds) {
  const int before = rewinds;
  for (std::size_t i = 0; i < Layers.size() && rewinds == before; ++i) {
    AdvanceLayer(Layers[i], Definition.Layers[i], seconds);
  }
  if (rewinds != before) return;
  MarkPoseStale();
  puppet->SwitchNodes();
}

void Playback::AdvanceLayer(Layer& layer, const Machine::Layer& definition, double seconds) {
  // Most layers of most animators need none of this: tested before anything is written.
  if (layer.Requested) {
    // The request is cleared before Enter runs callbacks, so one made by a callback stays for the
    // next step.
    if (!Enter(layer, *std::exchange(layer.Requested, nullptr), false, layer.RequestedTime)) return;
  } else if (!layer.Announced) {
    layer.Announced = true;
    if (!Tell(layer.Hearers, &StateCallback::OnStateEnter)) return;
  }

  if (layer.SettledAt != changes) {
    // Transitions from any state go before the state's own, and a step takes at most one of them
    // for a layer.
    const Machine::Transition* transition = TakeTransition(definition.FromAny);
    if (!transition) transition = TakeTransition(layer.State->Transitions);
    if (!transition) {
      layer.SettledAt = changes;
    } else if (!Enter(layer, definition.States[transition->To], true)) {
      return;
    }
  }

  for (int visited = 0; visited < kMostStatesInAStep; ++visited) {
    const Machine::State& state = *layer.State;
    // At speed 2, with 0.5 seconds of the clip left, the end is 0.25 seconds away; a step of 0.4
    // then carries 0.15 into the next state.
    const double untilEnd = state.Next >= 0 ? (state.Motion->Length - layer.Time) / state.Speed : 0;
    const bool ends = state.Next >= 0 && seconds >= untilEnd;
    layer.Time = ends ? state.Motion->Length : layer.Time + seconds * state.Speed;
    if (!state.Motion->Events.empty() && !FireEvents(layer)) return;
    if (layer.Hearers && !Tell(layer.Hearers, &StateCallback::OnStateUpdate)) return;
    if (!ends) return;
    seconds -= untilEnd;
    if (!Enter(layer, definition.States[state.Next], true)) return;
  }
}

const Machine::Transition* Playback::TakeTransition(const std::vector<Machine::Transition>& transitions) {
  const auto holds = [this](const Machine::Condition& condition) {
    const float value = Values[condition.Parameter];
    return condition.Above ? value > condition.Threshold : value < condition.Threshold;
  };
  for (const Machine::Transition& transition : transitions) {
    if (!std::all_of(transition.Conditions.begin(), transition.Conditions.end(), holds)) continue;
    for (const Machine::Condition& condition : transition.Conditions) {
      // Only the transition taken uses up its triggers. Going through Set moves the count of
      // changes, so settled layers test again.
      if (Definition.Parameters[condition.Parameter].IsTrigger) Set(condition.Parameter, 0);
    }
    return &transition;
  }
  return nullptr;
}

// These three give false when a callback has deactivated the animator.
bool Playback::Enter(Layer& layer, const Machine::State& state, bool blend, double time) {
  const Machine::State& former = *layer.State;
  // A state whose entry was never told gets no exit call either.
  const bool wasAnnounced = std::exchange(layer.Announced, true);
  layer.Former = blend ? &former : nullptr;
  layer.FormerTime = layer.Time;
  const std::vector<std::size_t>* formerHearers = layer.Hearers;
  layer.State = &state;
  layer.Hearers = HearersOf(&layer - Layers.data(), state);
  layer.Time = time;
  layer.PassStart = 0;
  layer.SettledAt = kNeverSettled;
  const std::vector<Clip::Event>& events = state.Motion->Events;
  // Events must lie in order of time, as this count serves as an index. Entering at 0.5 with
  // events at 0.2, 0.5 and 0.9 gives 1, so the one at 0.5 still fires.
  layer.NextEvent = std::ranges::count_if(events, [time](const Clip::Event& event) { return event.Time < time; });
  MarkPoseStale();
  return (!wasAnnounced || Tell(formerHearers, &StateCallback::OnStateExit)) &&
         Tell(layer.Hearers, &StateCallback::OnStateEnter);
}

bool Playback::FireEvents(Layer& layer) {
  const Clip& clip = *layer.State->Motion;
  if (clip.Events.empty()) return true;
  const bool loops = clip.Loop && layer.State->Next < 0;
  // With a clip of 1 second and 1000 seconds to cover, 968 passes are dropped and PassStart moves
  // to 968.
  const double skipped = std::floor((layer.Time - layer.PassStart) / clip.Length) - kMostPassesInAStep;
  if (loops && skipped > 0) layer.PassStart += skipped * clip.Length;

  const int before = rewinds;
  // That leaves up to 33 passes to fire, and one more round to meet the first event still ahead.
  for (int pass = 0; pass <= kMostPassesInAStep + 1; ++pass) {
    while (layer.NextEvent < clip.Events.size()) {
      const Clip::Event& event = clip.Events[layer.NextEvent];
      if (layer.PassStart + event.Time > layer.Time) return true;
      // Counted before the message goes out, since a Rewind during it resets the layer and a later
      // increment would skip an event.
      ++layer.NextEvent;
      MarkPoseStale();
      Guarded([&] { animator.Owner().SendUpwards(event.Message, event.Argument); });
      if (rewinds != before) return false;
    }
    if (!loops) break;
    layer.PassStart += clip.Length;
    layer.NextEvent = 0;
  }
  return true;
}

const std::vector<std::size_t>* Playback::HearersOf(std::size_t layer, const Machine::State& state) const {
  if (hearers.empty()) return nullptr;
  // The place comes from the address, so state must be the element in Definition itself, not a
  // copy.
  const std::vector<std::size_t>& heard = hearers[layer][&state - Definition.Layers[layer].States.data()];
  return heard.empty() ? nullptr : &heard;
}

bool Playback::Tell(const std::vector<std::size_t>* heard, void (StateCallback::*callback)(Animator&)) {
  if (!heard) return true;
  const int before = rewinds;
  for (const std::size_t index : *heard) {
    if (StateCallback* listener = callbacks[index]) Guarded([&] { (listener->*callback)(animator); });
  }
  return rewinds == before;
}

}  // namespace engine
