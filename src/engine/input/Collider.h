#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A shape for bounds, touches and contacts; there is no physics. Bounds stay true while it is disabled.
class Collider : public Component {
 public:
  Vec2 Offset{};

  virtual Rect Bounds() const = 0;
  virtual bool Contains(Vec2 world) const = 0;

  // The nearest enabled collider that a camera sees under a press gets these. A touch once begun always gets its
  // release, even if the collider is disabled meanwhile.
  Signal<> OnPress, OnDrag, OnRelease;  // OnDrag: every frame while held

  // Said once when an enabled collider begins to overlap this one. Only a collider that has listeners is tested.
  Signal<Collider&> OnContact;

  static Collider* At(Vec2 world);  // the nearest enabled one
  static void FindContacts();       // the engine's step

  void Declare(Fields& fields) override;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size{1};

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
  void Declare(Fields& fields) override;
};

class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
  void Declare(Fields& fields) override;
};

}  // namespace engine
