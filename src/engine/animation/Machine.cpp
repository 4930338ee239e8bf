/*
 * Reads clips and state machines from their archives and keeps each by name until `ForgetAll`.
 * `Named` loads a whole machine: parameters first, then its layers, whose states take clips from
 * the shared `clips` map and refer to each other, to parameters and to target nodes by index.
 * `ForClip` builds a small machine around one clip instead. The loading code goes straight on
 * after `Value::Fail`, so it relies on that call not returning.
 */
#include "engine/animation/Machine.h"

#include <algorithm>
#include <map>

#include "engine/core/Errors.h"
#include "engine/resource/Archive.h"

namespace engine {
namespace {

Archive clipArchive("clips.bin"), machineArchive("machines.bin");
// States keep pointers to clips, and animators keep pointers to machines; a map leaves its entries
// in place as it grows, where a vector would move them.
std::map<std::string, Clip> clips;
std::map<std::string, Machine> machines, clipMachines;
// Gives a state without a clip a `Motion` that is not null and has a length to divide by.
const Clip kStillness{.Length = 1e-3f};

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::Name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class Item>
int RequiredIndex(const std::vector<Item>& items, std::string_view name, const Value& place) {
  const int index = IndexOf(items, name);
  if (index < 0) place.Fail("the machine has no '" + std::string(name) + "'");
  return index;
}

void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
  for (const Value& item : map.AsMap()) {
    // Optional keys are looked up with `Find`, so without this check a misspelt one would pass
    // unnoticed.
    if (std::ranges::count(keys, item.key) == 0) item.Fail("unknown key '" + item.key + "' in '" + map.key + "'");
  }
}

const Clip& ClipNamed(const Value& name) {
  if (const auto found = clips.find(name.AsText()); found != clips.end()) return found->second;
  const std::optional<Value> description = clipArchive.Find(name.text);
  if (!description) name.Fail("missing clip '" + name.text + "'");
  Clip clip;
  clip.Load(*description);
  // Stored only once fully read, so a failed load leaves no half-filled entry behind.
  return clips[name.text] = std::move(clip);
}

int TargetNamed(Machine& machine, const std::string& name) {
  if (IndexOf(machine.Targets, name) < 0) machine.Targets.push_back({name});
  // An index, as a reference could be lost when `Targets` grows.
  return IndexOf(machine.Targets, name);
}

void SetClip(Machine& machine, Machine::State& state, const Clip& clip) {
  state.Motion = &clip;
  for (const Clip::Track& track : clip.Tracks) {
    state.TrackTargets.push_back(TargetNamed(machine, track.Target));
    Machine::Target& target = machine.Targets[state.TrackTargets.back()];
    const auto has = [&](Clip::Channel channel) { return !track.Curves[channel].Keys.empty(); };
    // The flags gather over the states of the whole machine, so a target that a single clip moves
    // is marked as moving for all of them.
    target.Moves |= has(Clip::X) || has(Clip::Y);
    target.Turns |= has(Clip::Rotation);
    target.Scales |= has(Clip::ScaleX) || has(Clip::ScaleY);
    target.Fades |= has(Clip::Alpha);
    target.Switches |= has(Clip::Active);
    target.Tints |= !track.Tint.Colors.empty();
    target.Flips |= !track.Frames.empty();
  }
}

Machine::Condition ReadCondition(const Machine& machine, std::string_view text, const Value& place) {
  const bool negated = text.starts_with('!');
  text.remove_prefix(negated);
  const std::size_t sign = text.find_first_of("<>");
  const int parameter = RequiredIndex(machine.Parameters, text.substr(0, sign), place);
  // "!grounded" yields the parameter and false; "speed>0.5" goes on below to yield true and 0.5,
  // and "speed<0.5" false and 0.5.
  if (sign == text.npos) return {parameter, !negated};
  Value threshold = place;
  threshold.text = text.substr(sign + 1);
  return {parameter, text[sign] == '>', threshold.AsFloat()};
}

std::vector<Machine::Transition> ReadTransitions(const Machine& machine, const Machine::Layer& layer,
                                                 const Value* map) {
  std::vector<Machine::Transition> transitions;
  if (!map) return transitions;
  for (const Value& item : map->AsMap()) {
    if (item.IsNull()) continue;
    // A list holds alternatives, each a transition of its own to the same state: ["!hurt speed>1",
    // "panic"] gives one with two conditions and one with a single condition.
    for (const Value& alternative : item.IsList() ? item.items : std::vector{item}) {
      Machine::Transition& transition =
          transitions.emplace_back(Machine::Transition{RequiredIndex(layer.States, item.key, item)});
      const std::string_view text = alternative.AsText();
      // An empty text gives a transition without conditions. Exactly one space may part two
      // conditions, since a second one would make an empty name for `ReadCondition` to look up.
      for (std::size_t start = 0, end = 0; end < text.size(); start = end + 1) {
        end = std::min(text.find(' ', start), text.size());
        transition.Conditions.push_back(ReadCondition(machine, text.substr(start, end - start), alternative));
      }
    }
  }
  return transitions;
}

void ReadLayer(Machine& machine, const Value& description) {
  Machine::Layer layer{description.key};
  if (const Value* weight = description.Find("weight")) layer.Weight = weight->AsFloat();
  const std::vector<Value>& states = description["states"].AsMap();
  if (states.empty()) description.Fail("a layer needs a state");
  // All names go in before any state is read, so "next" and "to" can point ahead, and `States`
  // does not grow while `state` refers into it.
  for (const Value& state : states) layer.States.push_back({state.key});

  for (std::size_t i = 0; i < states.size(); ++i) {
    const Value& given = states[i];
    Machine::State& state = layer.States[i];
    AllowOnly(given, {"clip", "speed", "blend", "next", "to"});
    SetClip(machine, state, given.Find("clip") ? ClipNamed(given["clip"]) : kStillness);
    if (const Value* speed = given.Find("speed")) state.Speed = speed->AsFloat();
    if (const Value* blend = given.Find("blend")) state.Blend = blend->AsFloat();
    if (const Value* next = given.Find("next")) state.Next = RequiredIndex(layer.States, next->AsText(), *next);
    state.Transitions = ReadTransitions(machine, layer, given.Find("to"));
  }
  layer.FromAny = ReadTransitions(machine, layer, description.Find("any"));
  machine.Layers.push_back(std::move(layer));
}

Machine ReadMachine(const Value& description) {
  AllowOnly(description, {"parameters", "mirror", "layers", "states", "any"});
  Machine machine;
  // Parameters come before mirror and layers, which look them up by name.
  if (const Value* parameters = description.Find("parameters")) {
    for (const Value& item : parameters->AsMap()) {
      const std::string& type = item.AsText();
      if (type != "bool" && type != "float" && type != "trigger") item.Fail("expected bool, float or trigger");
      machine.Parameters.push_back({item.key, type == "trigger"});
    }
  }
  if (const Value* mirror = description.Find("mirror")) {
    machine.MirrorParameter = RequiredIndex(machine.Parameters, (*mirror)["parameter"].AsText(), *mirror);
    machine.MirrorTarget = TargetNamed(machine, (*mirror)["node"].AsText());
    machine.Targets[machine.MirrorTarget].Scales = true;
  }
  if (const Value* layers = description.Find("layers")) {
    for (const Value& layer : layers->AsMap()) {
      AllowOnly(layer, {"weight", "states", "any"});
      ReadLayer(machine, layer);
    }
  } else {
    // Without "layers" the description is itself the only layer, and it cannot hold "weight",
    // which the check at the top refuses.
    ReadLayer(machine, description);
  }
  return machine;
}

}  // namespace

int Machine::FindParameter(std::string_view name) const { return IndexOf(Parameters, name); }

const Machine& Machine::Named(const Value& name) {
  if (const auto found = machines.find(name.AsText()); found != machines.end()) return found->second;
  const std::optional<Value> description = machineArchive.Find(name.text);
  if (!description) name.Fail("missing machine '" + name.text + "'");
  Machine machine = ReadMachine(*description);
  return machines[name.text] = std::move(machine);
}

const Machine& Machine::ForClip(const Value& name) {
  // Looked up before the machine's entry is made, so a missing clip leaves no empty machine
  // behind.
  const Clip& clip = ClipNamed(name);
  Machine& machine = clipMachines[name.text];
  if (machine.Layers.empty()) {
    std::vector<State>& states = machine.Layers.emplace_back().States;
    // The stopped state stands first, as a machine begins in its first state.
    SetClip(machine, states.emplace_back(Machine::State{std::string(kStopped)}), kStillness);
    SetClip(machine, states.emplace_back(Machine::State{std::string(kPlaying)}), clip);
  }
  return machine;
}

void Machine::LoadAll() {
  // Clips go first, so the machines find theirs already loaded.
  for (const std::string& name : clipArchive.Names()) Guarded([&] { ClipNamed({Value::Kind::Text, {}, name}); });
  for (const std::string& name : machineArchive.Names()) Guarded([&] { Named({Value::Kind::Text, {}, name}); });
}

void Machine::ForgetAll() {
  machines.clear();
  clipMachines.clear();
  clips.clear();
  clipArchive.Close();
  machineArchive.Close();
}

}  // namespace engine
