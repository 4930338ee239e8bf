// The part of Node that places it: transforms and the widget box.

#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 value) {
  local.Origin = position = value;
  if (hasBox) box.AnchoredPosition = Vec2(value) - AnchorPoint();
}

void Node::SetLocalRotation(float degrees) {
  rotation = degrees;
  local = Affine::From(position, rotation, scale);
}

void Node::SetLocalScale(Vec3 value) {
  scale = value;
  local = Affine::From(position, rotation, scale);
}

namespace {

// A Vec3 that a loop has carried in registers, put together in registers for returning. Left to itself, GCC writes
// the loop's x and y to memory and reads them back as one pair, which stalls the load on every call (over a third
// of the time of Position, the most called placement).
[[gnu::noinline]] Vec3 Returned(float x, float y, float z) { return Vec3(x, y, z); }

}  // namespace

Vec3 Node::Position() const {
  Vec3 point = LocalPosition();
  for (const Node* outer = parent; outer && outer->parent; outer = outer->parent) {
    point = outer->LocalTransform().Apply(point);
  }
  return Returned(point.x, point.y, point.z);
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent->WorldTransform().Inverse().Apply(value)); }

float Node::Rotation() const { return LocalRotation() + (parent ? parent->Rotation() : 0); }
void Node::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }
Vec3 Node::WorldScale() const { return parent ? LocalScale() * parent->WorldScale() : scale; }

Affine Node::WorldTransform() const {
  return parent && parent->parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

// The formulas are Node's own, so that a cached placement rounds as the one worked out afresh.
Affine PlacementCache::WorldTransform(const Node& node) {
  const Node* parent = node.parent;
  if (!parent || !parent->parent) return node.LocalTransform();
  Known& outer = known[parent];
  if (!outer.hasWorld) {
    outer.world = WorldTransform(*parent);
    outer.hasWorld = true;
  }
  return outer.world * node.LocalTransform();
}

Vec3 PlacementCache::WorldScale(const Node& node) {
  const Node* parent = node.parent;
  if (!parent) return node.scale;
  Known& outer = known[parent];
  if (!outer.hasScale) {
    outer.scale = WorldScale(*parent);
    outer.hasScale = true;
  }
  return node.LocalScale() * outer.scale;
}

void Node::SetBox(const Box& value) {
  box = value;
  hasBox = true;
  Relayout();
}

Vec2 Node::AnchorPoint() const {
  const Rect outer = parent->LocalRect();
  return outer.Min + outer.Size() * (box.AnchorMin + (box.AnchorMax - box.AnchorMin) * box.Pivot);
}

void Node::Relayout() {
  size = parent->size * (box.AnchorMax - box.AnchorMin) + box.SizeDelta;
  local.Origin = position = Vec3(AnchorPoint() + box.AnchoredPosition, position.z);
  for (Node* child : children) {
    if (child->hasBox) child->Relayout();
  }
}

Vec2 Node::OffsetMin() const { return AnchoredPosition() - box.SizeDelta * box.Pivot; }
Vec2 Node::OffsetMax() const { return AnchoredPosition() + box.SizeDelta * (Vec2(1) - box.Pivot); }

void Node::SetAnchorMin(Vec2 value) {
  box.AnchorMin = value;
  SetBox(box);
}

void Node::SetAnchorMax(Vec2 value) {
  box.AnchorMax = value;
  SetBox(box);
}

void Node::SetPivot(Vec2 value) {
  box.Pivot = value;
  SetBox(box);
}

// The size stays, so the children need no new layout: scrolling a long list is cheap.
void Node::SetAnchoredPosition(Vec2 value) {
  if (!hasBox) SetBox(box);
  box.AnchoredPosition = value;
  local.Origin = position = Vec3(AnchorPoint() + value, position.z);
}

void Node::SetSizeDelta(Vec2 value) {
  box.SizeDelta = value;
  SetBox(box);
}

void Node::SetSize(Vec2 value) { SetSizeDelta(value - parent->size * (box.AnchorMax - box.AnchorMin)); }

void Node::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  box.AnchoredPosition = offsetMin + (offsetMax - offsetMin) * box.Pivot;
  SetSizeDelta(offsetMax - offsetMin);
}

}  // namespace engine
