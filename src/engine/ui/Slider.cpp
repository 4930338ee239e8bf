/*
 * Keeps a number within a range and shows it as a fraction through the anchors or fill of its
 * nodes. A press or drag becomes a value by the finger's place on the track, and SetValue shows it
 * before telling listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void SetAnchorsX(Node& node, float min, float max) {
  Node::Box box = node.GetBox();
  box.AnchorMin.x = min;
  box.AnchorMax.x = max;
  node.SetBox(box);
}

}  // namespace

REGISTER_COMPONENT(Slider);

// Rounding comes first, so the bounds win: with Max 2.5, a wanted 2.7 rounds to 3 and ends at 2.5.
float Slider::Allowed(float wanted) const { return Clamp(WholeNumbers ? std::nearbyint(wanted) : wanted, Min, Max); }

void Slider::SetValue(float wanted) {
  const float previous = std::exchange(value, Allowed(wanted));
  Show();
  if (value != previous) OnChange(value);
}

float Slider::Fraction() const { return Max > Min ? Clamp01((GetValue() - Min) / (Max - Min)) : 0; }

void Slider::Show() {
  const float fraction = Fraction();
  // The initial -1 lies outside 0 to 1, so the first call always writes; later calls with the same
  // fraction touch no node.
  if (std::exchange(shownFraction, fraction) == fraction) return;
  if (Handle) SetAnchorsX(*Handle, fraction, fraction);
  if (!Fill) return;
  if (Image* image = Fill->Get<Image>(); image && image->Fill != Image::Filling::None) {
    image->FillAmount = fraction;
  } else {
    SetAnchorsX(*Fill, 0, fraction);
  }
}

void Slider::OnPointer(Phase phase, const PointerEvent& event) {
  if (!Interactable || (phase != Phase::Down && phase != Phase::Drag)) return;
  const Node& track = Handle && Handle->Parent() ? *Handle->Parent() : Owner();
  const Rect area = track.LocalRect();
  const float x = track.WorldTransform().Inverse().Apply(event.WorldPosition).x;
  // A finger beyond the track gives a value outside the range, which SetValue clamps.
  SetValue(Lerp(Min, Max, (x - area.Min.x) / area.Width()));
}

void Slider::Declare(Fields& fields) {
  FIELDS(Min, Max, WholeNumbers, Interactable, Fill, Handle);
  fields("Value", value);
}

}  // namespace engine
