/*
 * Steps a self-moving item in one of two coroutines: a drop driven by DropMotion, or a light hop
 * that integrates its own speed.
 */
#include "battle/pickups/BounceItem.h"

#include "battle/pickups/CoinItem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace skarn {

namespace {
constexpr float kWeakestRebound = 0.1f, kWeakestHop = 0.001f;
constexpr float kGravity = 9.8f;
constexpr float kLandingSpeedShare = 0.8f;
constexpr float kRestAfterHops = 0.25f;
}  // namespace

Routine BounceItem::Drop() {
  DropMotion motion;
  motion.Launch(spreadMin, spreadMax, Owner().Position().y);
  // Life runs on Time::Delta while Fly steps on real time. Whether life runs out or the rebound
  // dies, AfterDrop still follows.
  for (float life = Random::Range(1.5f, 2.25f); life > 0; life -= Time::Delta()) {
    if (motion.Fly(Owner(), Owner().Parent()->WorldTransform().Inverse()) && !motion.Rebound(kWeakestRebound)) {
      co_await Wait(Random::Range(0.5f, 1.5f));
      break;
    }
    co_await NextFrame();
  }
  AfterDrop();
}

Routine BounceItem::Bounce() {
  Vec2 launch{Random::Range(spreadMin.x, spreadMax.x) / 2, Random::Range(spreadMin.y, spreadMax.y) / 2};
  float speed = Random::Range(1.5f, 3.0f);
  float factor = Random::Range(0.6f, 0.9f);
  // The hop knows no ground; it lands once its speed has fallen to landingSpeed. With speed 2 and
  // factor 0.8 it lands at -1.6 and restarts at 1.6, then the squared factor 0.64 sets the next
  // landing at -1.024.
  float nextSpeed = speed * factor, landingSpeed = -kLandingSpeedShare * speed;
  while (nextSpeed > kWeakestHop) {
    Owner().Translate(Vec3(launch.x, launch.y + speed, 0) * Time::Delta());
    launch.x = Lerp(launch.x, 0, Time::Delta());
    speed -= kGravity * Time::Delta();
    if (speed <= landingSpeed) {
      speed = nextSpeed;
      factor *= factor;
      nextSpeed *= factor;
      landingSpeed *= factor;
    }
    co_await NextFrame();
  }
  co_await Wait(kRestAfterHops);
  co_await AfterBounce();
}

}  // namespace skarn
