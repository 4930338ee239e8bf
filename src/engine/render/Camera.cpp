/*
 * Converts points between screen, viewport and world, and keeps the list of enabled cameras. The
 * four conversions go through VisibleArea, computed afresh from the owner's position and Aspect at
 * each call. OnEnable and OnDisable maintain the list that All copies and sorts.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

REGISTER_COMPONENT(Camera);

float Camera::Aspect() const {
  const Vec2 size = Viewport.Size() * kScreenSize;
  return size.y > 0 ? size.x / size.y : 1;
}

Rect Camera::VisibleArea() const {
  return Rect::Around(Vec2(Owner().Position()), Vec2(Aspect(), 1) * (2 * HalfHeight));
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  return ViewportToWorld((screen / kScreenSize - Viewport.Min) / Viewport.Size());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  return (Viewport.Min + WorldToViewport(world) * Viewport.Size()) * kScreenSize;
}

Vec3 Camera::ViewportToWorld(Vec2 viewport) const {
  const Rect area = VisibleArea();
  return {area.Min + viewport * area.Size(), Owner().Position().z};
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
  const Rect area = VisibleArea();
  return (Vec2(world) - area.Min) / area.Size();
}

// Both ends of the depth range count: a camera at z -10 with Near 0.3 and Far 50 sees z -9.7 to
// 40. The shift needs a layer of 0 to 31.
bool Camera::Sees(int layer, float worldZ) const {
  if (!(LayerMask >> layer & 1)) return false;
  const float distance = worldZ - Owner().Position().z;
  return distance >= Near && distance <= Far;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = enabledCameras;
  // Stable, so cameras of equal Order stay in the order they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::Order);
  return cameras;
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

void Camera::Declare(Fields& fields) {
  FIELDS(HalfHeight, Order, ClearsColor, Background, Near, Far);
  fields("ViewportMin", Viewport.Min);
  fields("ViewportMax", Viewport.Max);
  fields("Layers", shownLayers);
  fields("HiddenLayers", hiddenLayers);
}

void Camera::LayerList::Load(const Value& value) {
  std::uint32_t listed = 0;
  for (const Value& layer : value.AsList()) {
    if (layer.AsInteger() < 0 || layer.AsInteger() > 31) layer.Fail("a layer is 0 to 31");
    listed |= 1u << layer.AsInteger();
  }
  // Layers replaces the mask, while HiddenLayers only clears bits from it: [0, 3] shown gives 9,
  // and hiding 3 after that leaves 1.
  mask = hides ? mask & ~listed : listed;
}

// Copies the mask's value, since the reference stays bound to its own camera.
Camera::LayerList& Camera::LayerList::operator=(const LayerList& other) {
  mask = other.mask;
  return *this;
}

}  // namespace engine
