/*
 * Keeps each outermost canvas sized, scaled and placed to fill its view, or the screen when it has
 * no camera. Enabled canvases sit in a roster that FitAll walks; Fit works out whether a canvas is
 * nested, and Place does the arithmetic and writes to the node only what differs.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

Roster<Canvas> canvases;

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Raycaster);
REGISTER_COMPONENT(Clipper);

void Canvas::SetCamera(Camera* value) {
  camera = value;
  Fit();
}

Canvas* Canvas::HostOf(const Node& node) {
  // Asks the parents first, so the topmost canvas wins and the node's own counts only when none is
  // above.
  Canvas* outer = node.Parent() ? HostOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>();
}

void Canvas::OnEnable() {
  canvases.Join(*this, slot);
  // FitAll passes over disabled canvases, so this one catches up here.
  Fit();
}

void Canvas::OnDisable() { canvases.Leave(slot); }

void Canvas::Fit() {
  knownParent = Owner().Parent();
  isNested = HostOf(Owner()) != this;
  if (!isNested) Place();
}

std::vector<Canvas*> Canvas::AllEnabled() {
  std::vector<Canvas*> all;
  canvases.ForEach([&](Canvas& canvas) { all.push_back(&canvas); });
  return all;
}

void Canvas::FitAll() {
  canvases.ForEach([](Canvas& canvas) {
    if (canvas.Owner().Parent() != canvas.knownParent) return canvas.Fit();
    if (!canvas.isNested) canvas.Place();
  });
}

void Canvas::Place() {
  const Vec2 pixels = camera ? camera->Viewport.Size() * kScreenSize : kScreenSize;
  const Vec2 ratio = pixels / ReferenceSize;
  // Blends the two ratios by powers. A 1080x2400 view over 360x640 gives ratios 3 and 3.75: Match
  // 0 makes the canvas 360x800, Match 1 makes it 288x640.
  const float pixelsPerUnit = Match == 0 ? ratio.x : ratio.x * std::pow(ratio.y / ratio.x, Match);
  if (!(pixels.x > 0 && pixels.y > 0)) return;

  Node& node = Owner();
  const Vec2 size = pixels / pixelsPerUnit;
  if (!node.HasBox() || node.Size() != size) node.SetBox({.SizeDelta = size});

  const Vec3 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  // A parent scaled to zero can't be divided out, so the node keeps its last scale and position.
  if (outerScale.x * outerScale.y * outerScale.z == 0) return;
  const float worldPerUnit = camera ? 2 * camera->HalfHeight / size.y : pixelsPerUnit;
  if (const Vec3 scale = worldPerUnit / outerScale; scale != node.LocalScale()) node.SetLocalScale(scale);

  const Vec3 center = camera ? camera->Owner().Position() + Vec3(0, 0, PlaneDistance) : Vec3(kScreenSize / 2.0f, 0);
  // The node's origin need not be the middle of its rectangle, so the offset between them is taken
  // off.
  const Vec3 position = center - Vec3(node.LocalRect().Center() * worldPerUnit, 0);
  if (position != node.Position()) node.SetPosition(position);
}

void Canvas::Declare(Fields& fields) {
  FIELDS(ReferenceSize, Match, PlaneDistance, Sorting, Order);
  fields("Camera", camera);
}

}  // namespace engine
