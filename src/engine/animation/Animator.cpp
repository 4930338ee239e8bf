/*
 * Connects a component to a `Playback` of its machine and answers questions about it. `Running`
 * builds the playback on first use, the `running` roster holds it while the component is enabled,
 * and `StepAll` advances what the roster holds; setters and `Play` hand it values and requests.
 * Questions about the machine alone go to `Source`, which needs no playback. `ClipPlayer` reuses
 * all of this by supplying a two-state machine made from one clip.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Playback.h"
#include "engine/core/Roster.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

Roster<Playback> running;

// The first match wins, so a name used in two layers finds the earlier layer's state.
const Machine::State* FindState(const Machine* machine, std::string_view name) {
  if (!machine) return nullptr;
  for (const Machine::Layer& layer : machine->Layers) {
    for (const Machine::State& state : layer.States) {
      if (state.Name == name) return &state;
    }
  }
  return nullptr;
}

// Null for a missing playback and for an index out of range, which lets the getters fall back to
// "" or 0.
Playback::Layer* LayerOf(Playback* playback, int layer) {
  return playback && layer >= 0 && layer < std::ssize(playback->Layers) ? &playback->Layers[layer] : nullptr;
}

int ParameterOf(const Playback* playback, std::string_view name) {
  return playback ? playback->Definition.FindParameter(name) : -1;
}

bool IsHeard(const Node* node, std::string_view message) {
  const auto receives = [message](const auto& component) { return Fields::Receives(*component, message); };
  // Climbs to the root, so a receiver counts on the animator's own node or on an ancestor, but not
  // below it.
  return node && (std::ranges::any_of(node->Components(), receives) || IsHeard(node->Parent(), message));
}

}  // namespace

REGISTER_COMPONENT(Animator);
REGISTER_COMPONENT(ClipPlayer);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::MachineName::Load(const Value& value) { machine = &Machine::Named(value); }

void Animator::Declare(Fields& fields) {
  FIELDS(Speed, RealTime);
  fields("Machine", source);
}

Playback* Animator::Running() const {
  // Const getters may be the first to need the playback, hence the mutable member and the cast.
  if (!playback && Source()) playback = std::make_unique<Playback>(const_cast<Animator&>(*this), *Source());
  return playback.get();
}

void Animator::OnEnable() {
  if (!Running()) return;
  playback->Begin();
  running.Join(*playback, slot);
}

// Merely disabled, it holds its place.
void Animator::OnDisable() {
  running.Leave(slot);
  if (playback && !Owner().IsActive()) playback->Rewind();
}

void Animator::OnDestroy() { playback.reset(); }

void Animator::StepAll() {
  running.ForEach([](Playback& playback) { playback.Step(); },
                  [](const Playback& playback, int stage) { playback.Prefetch(stage); });
}

void Animator::SetFloat(std::string_view name, float value) {
  const int parameter = ParameterOf(Running(), name);
  if (parameter < 0) return;
  // An index of 0 or more also proves that `playback` exists, as `ParameterOf` gives -1 for null.
  playback->Set(parameter, value);
  playback->MarkPoseStale();
}

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { SetFloat(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0); }

void Animator::ResetAllTriggers() {
  if (!Source()) return;
  for (const Machine::Parameter& parameter : Source()->Parameters) {
    if (parameter.IsTrigger) ResetTrigger(parameter.Name);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const int parameter = ParameterOf(Running(), name);
  return parameter < 0 ? 0 : playback->Values[parameter];
}

// Bools and triggers are floats too: `SetBool` stores 1 or 0, and any nonzero value reads as true
// here.
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
bool Animator::HasParameter(std::string_view name) const { return Source() && Source()->FindParameter(name) >= 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
  if (Running()) playback->Request(state, normalizedTime);
}

bool Animator::HasState(std::string_view state) const { return FindState(Source(), state) != nullptr; }

std::string_view Animator::CurrentState(int layer) const {
  const Playback::Layer* found = LayerOf(Running(), layer);
  return found ? std::string_view(found->State->Name) : std::string_view();
}

float Animator::StateLength(int layer) const {
  const Playback::Layer* found = LayerOf(Running(), layer);
  // A 2 second clip at state speed 4 takes 0.5 seconds; the component's own `Speed` is left out.
  return found ? found->State->Motion->Length / found->State->Speed : 0;
}

float Animator::NormalizedTime(int layer) const {
  const Playback::Layer* found = LayerOf(Running(), layer);
  // The length is above 0: `Clip::Load` refuses others, and a state without a clip gets a tiny
  // one. 3 seconds into a 2 second clip give 1.5.
  return found ? static_cast<float>(found->Time / found->State->Motion->Length) : 0;
}

int Animator::FindLayer(std::string_view name) const {
  for (int i = 0; Source() && i < std::ssize(Source()->Layers); ++i) {
    if (Source()->Layers[i].Name == name) return i;
  }
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Playback::Layer* found = LayerOf(Running(), layer)) found->Weight = weight;
}

std::vector<std::string_view> Animator::EventsOf(std::string_view state) const {
  std::vector<std::string_view> messages;
  if (const Machine::State* found = FindState(Source(), state)) {
    // These views point into the loaded clip and end with it.
    for (const Clip::Event& event : found->Motion->Events) messages.emplace_back(event.Message);
  }
  return messages;
}

std::vector<std::string> Animator::Gaps() const {
  if (!Source()) return {"the animator has nothing to play"};
  std::vector<std::string> gaps;
  for (const Machine::Layer& layer : Source()->Layers) {
    for (const Machine::State& state : layer.States) {
      for (const Clip::Event& event : state.Motion->Events) {
        if (!IsHeard(&Owner(), event.Message)) gaps.push_back("nothing receives the event '" + event.Message + "'");
      }
    }
  }
  return gaps;
}

void ClipPlayer::ClipName::Load(const Value& value) { machine = &Machine::ForClip(value); }

void ClipPlayer::Declare(Fields& fields) {
  FIELDS(Speed, RealTime, PlayOnEnable);
  // The base's `Declare` is not called, so content cannot set Machine here; `Source` is overridden
  // to match.
  fields("Clip", clip);
}

void ClipPlayer::OnEnable() {
  Animator::OnEnable();
  if (PlayOnEnable) Play();
}

void ClipPlayer::Play() {
  Animator::Play(Machine::kPlaying);
  // Shows the first frame at once, so that the rest pose never flashes.
  if (IsActiveAndEnabled() && Running()) Running()->Advance(0);
}

void ClipPlayer::Stop() { Animator::Play(Machine::kStopped); }

bool ClipPlayer::IsPlaying() const {
  const Playback::Layer* layer = LayerOf(Running(), 0);
  if (!layer) return false;
  // A pending request outranks the current state, so the answer changes right after `Play` or
  // `Stop`, before the next step.
  if (layer->Requested) return layer->Requested->Name == Machine::kPlaying;
  // A clip that does not loop may stay in its state after the end, so its time decides.
  return layer->State->Name == Machine::kPlaying && (layer->State->Motion->Loop || NormalizedTime() < 1);
}

void StateCallback::Declare(Fields& fields) { FIELDS(States); }

std::vector<std::string> StateCallback::Gaps() const {
  std::vector<std::string> gaps;
  const Animator* animator = Owner().Get<Animator>();
  for (const std::string& state : States) {
    // Without an animator on this very node, every state is reported.
    if (!animator || !animator->HasState(state)) gaps.push_back("no animator here has the state '" + state + "'");
  }
  return gaps;
}

}  // namespace engine
