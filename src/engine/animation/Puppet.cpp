/*
 * Works out how the nodes of a machine are posed and writes it to them. The constructor records
 * the rest pose; Pose adds up the weighted departures of the layers in each joint's Current, and
 * Apply writes rest plus departure, so one pose does not build on another. Joints follow the order
 * of the machine's targets, so an index serves for both. Switching nodes on and off goes apart
 * from this, through SwitchSome.
 */
#include "engine/animation/Puppet.h"

#include <algorithm>

#include "engine/render/SpriteView.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Sprite* PictureOf(const Node& node) {
  if (SpriteView* view = node.Get<SpriteView>()) return &view->Picture;
  Image* image = node.Get<Image>();
  return image ? &image->Picture : nullptr;
}

}  // namespace

Puppet::Puppet(Node& root, const Playback& playback) : playback(playback) {
  joints.reserve(playback.Definition.Targets.size());
  for (const Machine::Target& target : playback.Definition.Targets) {
    Node* node = target.Name == "." ? &root : root.FindDescendant(target.Name);
    // A target without a node keeps an empty joint, or later indices would no longer match
    // Targets.
    Joint& joint = joints.emplace_back(Joint{node});
    if (!node) continue;
    // Otherwise the other poser's animated values would be recorded here as the rest pose.
    if (Poser* other = node->GetPoser()) other->RestorePose();
    node->SetPoser(this);
    joint.Position = node->HasBox() ? node->AnchoredPosition() : Vec2(node->LocalPosition());
    joint.Scale = node->LocalScale();
    joint.Rotation = node->LocalRotation();
    joint.Active = node->ActiveSelf();
    joint.Picture = target.Flips ? PictureOf(*node) : nullptr;
    if (joint.Picture) joint.Frame = *joint.Picture;
    if (target.Fades || target.Tints) BindDrawables(static_cast<int>(joints.size()) - 1);
    switches |= target.Switches;
  }
}

Puppet::~Puppet() {
  for (const Joint& joint : joints) {
    // Another poser may have taken the node over since, and then keeps it.
    if (joint.Target && joint.Target->GetPoser() == this) joint.Target->SetPoser(nullptr);
  }
}

void Puppet::BindDrawables(int index) {
  for (Drawable* view : joints[index].Target->GetAllInChildren<Drawable>(Search::All)) {
    // A drawable below two fading nodes gets one entry with both joints, so alphas of 0.5 and 0.5
    // come to a factor of 0.25.
    auto entry = std::ranges::find_if(painted, [view](const Painted& other) { return other.View == view; });
    if (entry == painted.end()) entry = painted.insert(entry, {view, view->Color});
    entry->Joints.push_back(index);
    entry->Tinted |= playback.Definition.Targets[index].Tints;
  }
}

void Puppet::Pose() {
  for (Joint& joint : joints) joint.Current = {};
  for (const Playback::Layer& layer : playback.Layers) {
    const Machine::State& state = *layer.State;
    // With a Blend of 0.08 and 0.02 seconds in the state, share is 0.25 and the former state gets
    // 0.75.
    const float share = layer.Former && state.Blend > 0 ? Clamp01(static_cast<float>(layer.Time) / state.Blend) : 1;
    // The former state goes first, so that a sprite frame of the new one replaces its frame.
    if (share < 1) Blend(*layer.Former, layer.FormerTime, layer.Weight * (1 - share));
    Blend(state, layer.Time, layer.Weight * share);
  }
  const Machine& machine = playback.Definition;
  if (machine.MirrorTarget >= 0 && playback.Values[machine.MirrorParameter] < 0) {
    // Shows only if the target has Scales set, as Apply otherwise leaves the scale alone.
    joints[machine.MirrorTarget].Current.Scale.x *= -1;
  }
  Apply();
}

void Puppet::RestorePose() {
  for (Joint& joint : joints) joint.Current = {};
  Apply();
  // Apply has just cleared the flag, though the nodes now show the rest pose and not what the
  // layers call for.
  poseIsStale = true;
}

// Departures from the rest pose add up, which is right both for a cross-fade and for layers.
void Puppet::Blend(const Machine::State& state, double time, float weight) {
  // Frames are replaced whole rather than weighted, so a weight of 0 must not get that far.
  if (weight <= 0) return;
  const Clip& clip = *state.Motion;
  const float seconds = clip.LocalTime(time), progress = seconds / clip.Length;
  for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
    Joint& joint = joints[state.TrackTargets[i]];
    if (!joint.Target) continue;
    const Clip::Track& track = clip.Tracks[i];
    const auto change = [&](Clip::Channel channel, float rest) {
      return (track.Curves[channel].Evaluate(seconds, rest) - rest) * weight;
    };
    Offset& offset = joint.Current;
    offset.Move += Vec2(change(Clip::X, 0), change(Clip::Y, 0));
    offset.Turn += change(Clip::Rotation, 0);
    offset.Scale += Vec2(change(Clip::ScaleX, 1), change(Clip::ScaleY, 1));
    offset.Color = offset.Color + (track.Tint.Evaluate(progress) - Rgba::White()) * weight;
    offset.Color.a += change(Clip::Alpha, 1);
    if (!track.Frames.empty()) {
      const auto frame = static_cast<std::size_t>(progress * static_cast<float>(track.Frames.size()));
      // With 4 frames, progress 0.6 gives 2.4 and so frame 2; a progress of 1 would give 4, hence
      // the bound.
      offset.Frame = track.Frames[std::min(frame, track.Frames.size() - 1)];
    }
  }
}

void Puppet::Apply() {
  poseIsStale = false;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Joint& joint = joints[i];
    Node* node = joint.Target;
    if (!node) continue;
    const Machine::Target& target = playback.Definition.Targets[i];
    const Vec2 position = joint.Position + joint.Current.Move;
    if (target.Moves && node->HasBox()) node->SetAnchoredPosition(position);
    if (target.Moves && !node->HasBox()) node->SetLocalPosition({position, node->LocalPosition().z});
    if (target.Turns) node->SetLocalRotation(joint.Rotation + joint.Current.Turn);
    if (target.Scales) node->SetLocalScale(joint.Scale * Vec3(joint.Current.Scale, 1));
    if (joint.Picture) *joint.Picture = joint.Current.Frame ? joint.Current.Frame : joint.Frame;
  }
  for (const Painted& entry : painted) {
    if (!entry.View) continue;
    Rgba color = entry.Color;
    for (const int index : entry.Joints) color = color * joints[index].Current.Color;
    // Untinted drawables keep the red, green and blue they have now and take only the alpha,
    // clamped because sums may leave 0 to 1.
    entry.View->Color = (entry.Tinted ? color : entry.View->Color).WithAlpha(Clamp01(color.a));
  }
}

void Puppet::SwitchSome() {
  for (std::size_t index = 0; index < joints.size(); ++index) {
    if (!playback.Definition.Targets[index].Switches || !joints[index].Target) continue;
    float active = joints[index].Active ? 1 : 0;
    for (const Playback::Layer& layer : playback.Layers) {
      const Clip& clip = *layer.State->Motion;
      for (std::size_t i = 0; i < clip.Tracks.size() && layer.Weight > 0; ++i) {
        if (layer.State->TrackTargets[i] != static_cast<int>(index)) continue;
        // Activity is not weighted: a matching track gets the value so far and replaces it, so
        // later layers have the last word.
        active = clip.Tracks[i].Curves[Clip::Active].Evaluate(clip.LocalTime(layer.Time), active);
      }
    }
    joints[index].Target->SetActive(active > 0.5f);
  }
}

}  // namespace engine
