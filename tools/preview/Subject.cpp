/*
 * Builds a subject as a node tree in the world and moves its time forward. Stage assembles the
 * tree while inactive, activates it, hands the options to its animators and then advances to the
 * start time.
 */
#include "preview/Subject.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace preview {
namespace {

using namespace engine;

// The longest step Advance takes, in seconds.
constexpr float kStep = 1.0f / 60;

template <class... Kinds>
bool IsOneOf(Component* component) {
  return (dynamic_cast<Kinds*>(component) || ...);
}

void AddSprite(Node& parent, Sprite sprite, Vec2 position) {
  Node& node = Node::Create(sprite.Name(), &parent);
  node.SetLocalPosition(Vec3(position, 0));
  node.Add<SpriteView>().Picture = sprite;
}

// Works on a clone, so the original keeps its components. Parts are kept if they are of a listed
// kind or derived from one; the others are destroyed before Stage activates the tree.
void AddTemplate(Node& parent, const Node& original) {
  Node& copy = original.Clone(&parent);
  copy.SetActive(true);
  for (Component* part : copy.GetAllInChildren<Component>(Search::All)) {
    if (IsOneOf<Drawable, SortingGroup, Animator, Camera, Canvas, Clipper, Layout, SizeFitter, Slider>(part)) continue;
    part->DestroyComponent();
  }
  for (Label* label : copy.GetAllInChildren<Label>(Search::All)) {
    // A label without text would show nothing, so it shows its node's name.
    if (label->Text.empty()) label->Text = label->Owner().Name();
  }
}

}  // namespace

std::vector<std::string> ExpandNames(const std::vector<std::string>& names) {
  std::vector<std::string> expanded;
  for (const std::string& name : names) {
    if (!name.ends_with('*')) {
      expanded.push_back(name);
      continue;
    }
    const std::string prefix = name.substr(0, name.size() - 1);
    const std::size_t before = expanded.size();
    for (const std::string& other : Templates::Names()) {
      if (other.starts_with(prefix)) expanded.push_back(other);
    }
    for (const Sprite sprite : Sprite::StartingWith(prefix)) {
      // Leaves out the parts of a rig unless the pattern itself reaches past the '#'. If there is
      // a rig "hero", then "hero*" skips the sprite "hero#arm", while "hero#*" lists it, as the
      // search starts after the prefix.
      const bool isRigPart = Rig::Find(sprite.Name().substr(0, sprite.Name().find('#'))) &&
                             sprite.Name().find('#', prefix.size()) != std::string::npos;
      if (!isRigPart) expanded.push_back(sprite.Name());
    }
    // Comparing with the size before this pattern makes it fail even when earlier names have
    // already filled the list.
    if (expanded.size() == before) Fail("nothing is named " + name);
  }
  return expanded;
}

// A name shared by several kinds is taken as a template first, then a rig, then a sprite. The node
// stays in the world until the caller destroys it.
Node& Stage(Engine& engine, const std::string& name, const Options& options) {
  Node& stage = Node::Create(name);
  stage.SetActive(false);
  if (const Node* original = Templates::Find(name)) {
    AddTemplate(stage, *original);
  } else if (const Rig* rig = Rig::Find(name)) {
    for (const Rig::Part& part : rig->Parts) AddSprite(stage, part.Picture, part.Joint);
  } else if (const Sprite sprite = Sprite::Find(name)) {
    AddSprite(stage, sprite, {});
  } else {
    Fail("no template, rig or sprite is named " + name);
  }
  // A step of no length while the stage is still inactive, between the removal of components and
  // the activation.
  engine.Step(0);
  stage.SetActive(true);
  const std::vector<Animator*> animators = stage.GetAllInChildren<Animator>();
  const auto hasState = [&](const Animator* animator) { return animator->HasState(options.State); };
  // One animator with the state is enough, and a subject without animators is not reported. The
  // report does not stop the staging.
  if (!options.State.empty() && !animators.empty() && std::ranges::none_of(animators, hasState)) {
    Errors::Report(name + " has no state " + options.State);
  }
  for (Animator* animator : animators) {
    if (!options.State.empty()) animator->Play(options.State);
    animator->SetTrigger(options.Trigger);
    animator->SetBool(options.Flag, true);
  }
  if (auto* effect = stage.GetInChildren<ParticleEffect>()) effect->Play();
  engine.Step(0);
  Advance(engine, options.Start);
  return stage;
}

void Advance(Engine& engine, float seconds) {
  // Rounds up and shares the time equally, so the steps add up to what was asked: 0.04 seconds
  // becomes 3 steps of about 0.0133. Zero seconds takes no step, so the division is never reached.
  const int steps = int(std::ceil(seconds / kStep));
  for (int step = 0; step < steps; ++step) engine.Step(seconds / float(steps));
}

}  // namespace preview
