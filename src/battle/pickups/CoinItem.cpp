/*
 * Throws a pickup, bounces it on a ground chosen per throw, rests it and pays its amount into
 * UserProperty. StartDrop arms the motion, ExternalUpdate carries it from Bounce to Stop, and
 * RequestPush ends it from either state. The spread and the owner's position must be set before
 * StartDrop, because Launch reads both.
 */
#include "battle/pickups/CoinItem.h"

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(ItemGoldCoin);
REGISTER_COMPONENT(ItemCandy);
REGISTER_COMPONENT(ItemMeat);

namespace {
constexpr float gravity = 9.8f;
constexpr int bounceLimit = 6;
constexpr float kThrowSpeed = 7.5f;
constexpr float kWeakestRebound = 1;
constexpr float kStreetNear = 0.5f, kStreetFar = 4, kLowStartLift = 0.2f;  // above the view's bottom edge
constexpr float kSkid = 1.5f, kFallReturned = 0.2f, kBounceDecay = 0.85f;
}  // namespace

void DropMotion::Launch(Vec2 spreadMin, Vec2 spreadMax, float startY) {
  moveForce.x = Random::Range(spreadMin.x, spreadMax.x) * kThrowSpeed;
  moveForce.y = Random::Range(spreadMin.y, spreadMax.y) * kThrowSpeed;
  upPower = bouncePower = Random::Range(spreadMin.y, spreadMax.y) / 2;
  bounce = Random::Range(0.4f, 0.5f);
  const float floor = GameHost::GameScreen().BattleOffsetLeftBottom().y;
  // With the view's bottom edge at -5, a start at -2 is within 4 of it and gets its ground at
  // -1.8. A start above -1 gets a random ground between -4.5 and -1.
  fakeGround = startY <= floor + kStreetFar ? startY + kLowStartLift : floor + Random::Range(kStreetNear, kStreetFar);
}

// As Node::SetPosition, with the parent's inverse worked out once for all the pool's items.
bool DropMotion::Fly(Node& node, const Affine& toParent) {
  const float step = Time::RealDelta();
  const Vec3 moveTic{moveForce.x, moveForce.y + upPower, 0};
  const Vec3 position = node.Position() + moveTic * step;
  node.SetLocalPosition(toParent.Apply(position));
  moveForce.x = Lerp(moveForce.x, 0, step);
  upPower -= gravity * gravity * step;
  return position.y <= fakeGround;
}

bool DropMotion::Rebound(float weakestPower) {
  moveForce *= Vec2(bounce * kSkid, bounce);
  // On a fall upPower is negative, so subtracting a fifth of it strengthens the bounce:
  // bouncePower 1 and upPower -10 give 3. This must use bouncePower before it decays below.
  upPower = bouncePower - kFallReturned * upPower;
  bounce *= kBounceDecay;
  bouncePower *= bounce;
  return upPower >= weakestPower;
}

void CoinItem::SetSpreadMinMax(Vec2 min, Vec2 max) {
  spreadMin = min;
  spreadMax = max;
}

void CoinItem::StartDrop() {
  motion.Launch(spreadMin, spreadMax, Owner().Position().y);
  stopLifeTime = Random::Range(0.5f, 1.0f);
  stopElapsed = 0;
  currentBounce = 0;
  state = State::Bounce;
}

void CoinItem::ExternalUpdate(const Affine& toParent) {
  if (state == State::Bounce && motion.Fly(Owner(), toParent)) {
    // The sixth touch stops the item without a rebound, and its rest starts counting in this same
    // frame.
    if (++currentBounce >= bounceLimit || !motion.Rebound(kWeakestRebound)) state = State::Stop;
  }
  if (state != State::Stop) return;
  stopElapsed += Time::Delta();
  if (stopElapsed > stopLifeTime) RequestPush();
}

void CoinItem::RequestPush() {
  // Dead is set before the payout, so a repeated call, even one made from inside AfterDrop or
  // OnFinish, pays nothing until StartDrop runs again.
  if (std::exchange(state, State::Dead) == State::Dead) return;
  AfterDrop();
  Call(OnFinish);
}

void ItemGoldCoin::AfterDrop() { UserProperty::Gold.Add(static_cast<double>(GoldAmount)); }
void ItemCandy::AfterDrop() { UserProperty::Candy.Add(CandyAmount); }
void ItemMeat::AfterDrop() { UserProperty::Meat.Add(MeatAmount); }

}  // namespace skarn
