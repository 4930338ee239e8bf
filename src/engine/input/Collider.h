#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class PlacementCache;

// A shape for bounds, touches and contacts; there is no physics. Bounds stay true while it is disabled.
class Collider : public Component {
 public:
  Vec2 Offset{};
  // Its node's pictures catch a press too, and one whose picture shows under the finger comes before one that only
  // contains it, so that in a crowd the finger takes what it sees.
  bool ByPicture = false;

  virtual Rect Bounds() const = 0;
  virtual bool Contains(Vec2 world) const = 0;

  // The nearest enabled collider that a camera sees under a press gets these. A touch once begun always gets its
  // release, even if the collider is disabled meanwhile.
  Signal<> OnPress, OnDrag, OnRelease;  // OnDrag: every frame while held

  // Said once when an enabled collider begins to overlap this one. Only a collider that has listeners is tested.
  Signal<Collider&> OnContact;
  // When set, only colliders on nodes with this tag make contacts with this one; the others are never measured for
  // it. A town block that only beasts break is tested against a tenth of the colliders.
  std::string ContactTag;

  static Collider* At(Vec2 world);             // the nearest enabled one; see also PressSearch
  static Collider* UnderPointer(Vec2 screen);  // what a press there would reach
  static void FindContacts();                  // the engine's step

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A shape is its bounds with the corners rounded by this much, as far as contacts go.
  virtual float CornerRadius() const { return 0; }
  struct Measure {
    Rect Area;
    float Rounding = 0;
  };
  // World placements through the parent measured last; see Collider.cpp.
  class SiblingPlacements;
  // Bounds and CornerRadius at once, through placements shared with the other colliders of the pass. Written in
  // place: a measure returned and then copied in whole is read back before the two halves of its writing are done,
  // which stalls every box.
  virtual void MeasureIn(SiblingPlacements& placements, Measure& into) const = 0;

 private:
  struct Shape;
  using Edge = std::pair<float, std::size_t>;  // a left edge and the place of its shape
  static void SortByLeft(const std::vector<Shape>& shapes, std::vector<Edge>& byLeft);
  void NoticeContacts(const std::vector<Shape>& shapes, const std::vector<std::size_t>& near, const Shape& own);

  int slot = -1;
  std::uint64_t life = 0;               // new at each enabling, so that a pooled object makes fresh contacts
  std::vector<std::uint64_t> touching;  // the lives that overlapped it in the last frame
};

// What presses at many points would reach in a scene that holds still meanwhile: the same answers as Collider::At
// and UnderPointer, with each enabled collider's pictures placed and bounded once, when it is made, rather than at
// every press. Nothing may move, change, come or go while it is asked. A search for a point where a press takes one
// beast out of a crowd tries five.
class PressSearch {
 public:
  PressSearch();
  ~PressSearch();
  Collider* At(Vec2 world) const { return At(world, nullptr); }
  Collider* At(Vec2 world, const Camera* camera) const;  // what a press that this camera sees there reaches

 private:
  struct Picture;
  struct Entry;
  void Gather(const Node& node, const Affine& world);
  std::vector<Picture> pictures;
  std::vector<Entry> entries;  // in the colliders' own order, which settles ties
};

class BoxCollider : public Collider {
 public:
  Vec2 Size{1};

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
  void Declare(Fields& fields) override;

 protected:
  void MeasureIn(SiblingPlacements& placements, Measure& into) const override;
};

class CircleCollider : public Collider {
 public:
  float Radius = 0.5f;

  Rect Bounds() const override;
  bool Contains(Vec2 world) const override;
  void Declare(Fields& fields) override;

 protected:
  float CornerRadius() const override;
  void MeasureIn(SiblingPlacements& placements, Measure& into) const override;

 private:
  float RadiusAt(Vec3 worldScale) const;
};

}  // namespace engine
