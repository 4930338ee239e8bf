#pragma once

#include <cstdint>
#include <functional>

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skarn {

// The throw and bounces of a pickup, on real time.
struct DropMotion {
  void Launch(Vec2 spreadMin, Vec2 spreadMax, float startY);
  // One frame; true when it touches the ground. `toParent` is the inverse of the parent's world transform.
  bool Fly(Node& node, const Affine& toParent);
  bool Rebound(float weakestPower);  // false when the bounce has died out

  Vec2 moveForce{};
  float upPower = 0;  // on top of the throw; gravity works on it
  float bounce = 0, bouncePower = 0;
  float fakeGround = 0;  // the y of the street where this one lands
};

// A pickup: it flies, bounces, rests and then pays by itself. It rests on game time, so a pause holds it uncollected.
class CoinItem : public Component {
 public:
  enum class State { Bounce, Stop, Dead };

  void SetSpreadMinMax(Vec2 min, Vec2 max);
  void StartDrop();
  void ExternalUpdate(const Affine& toParent);  // its pool steps it, with the inverse of its parent's world transform
  void RequestPush();                           // pays at once
  State CurrentState() const { return state; }

  Action OnFinish;

 private:
  virtual void AfterDrop() {}

  Vec2 spreadMin{-2, 2}, spreadMax{2, 3};
  DropMotion motion;
  int currentBounce = 0;
  float stopLifeTime = 0, stopElapsed = 0;
  State state = State::Dead;
};

class ItemGoldCoin : public CoinItem {
 public:
  std::int64_t GoldAmount = 0;

 private:
  void AfterDrop() override;
};

class ItemCandy : public CoinItem {
 public:
  int CandyAmount = 0;

 private:
  void AfterDrop() override;
};

class ItemMeat : public CoinItem {
 public:
  int MeatAmount = 0;

 private:
  void AfterDrop() override;
};

}  // namespace skarn
