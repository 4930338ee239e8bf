/*
 * Lets a cage fall from its spawn point to the floor and hands over the beast inside. DropCage
 * starts the Fall routine, which moves the node down frame by frame, shows the beast on landing
 * and lifts its hold a moment later; cheat mode does the same within the one call. Both ways end
 * in OnFinish, which BeastCagePool sets at each pop so that the cage returns to the pool.
 */
#include "lobby/creator/ItemBeastCage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/beasts/BeastSpirit.h"

namespace skarn {
namespace {

constexpr float kFallGain = 24;  // what a frame's step grows by in a second
constexpr float kOpenDelay = 0.05f, kLingerSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(ItemBeastCage);

void ItemBeastCage::DropCage(BeastSpirit& beast, Vec2 landingPos) {
  LandingY = landingPos.y;
  Beast = &beast;
  if (!IsCheatMode) {
    StartRoutine(Fall());
    return;
  }
  Release({Owner().Position().x, LandingY});
  beast.SelfData->ReleaseHold();
  Call(OnFinish, *this);
}

void ItemBeastCage::Release(Vec2 position) {
  if (!Beast) return;
  Beast->Owner().SetPosition(Vec3(position, 0));
  Beast->Owner().SetActive(true);
  Beast->SetFaceDir({Random::Value() - 0.5f, 0, 0});
  Beast->Animator->SetTrigger("Wakeup");
}

Routine ItemBeastCage::Fall() {
  Vec2 point(Owner().Position());
  CageObj->SetActive(true);
  for (float speed = 0; point.y > LandingY;) {
    co_await NextFrame();
    if (IsGamePaused()) continue;
    // A distance per frame, not per second: at 60 frames a second it grows by 0.4 a frame, so the
    // first steps are 0.4, 0.8 and 1.2.
    speed += Time::RealDelta() * kFallGain;
    // Clamped so that the last step ends exactly on the floor, which also ends the loop.
    point.y = std::max(point.y - speed, LandingY);
    Owner().SetPosition(Vec3(point, 0));
  }
  Release(point);
  PlayUISound(Format("Lobby_BeastCreate{0}", Random::Range(1, 4)));
  LandingFX->Play();

  co_await WaitReal(kOpenDelay);
  CageObj->SetActive(false);
  if (Beast) Beast->SelfData->ReleaseHold();
  co_await WaitReal(kLingerSeconds);
  Call(OnFinish, *this);
}

void ItemBeastCage::OnDisable() {
  if (!LandingFX) return;
  LandingFX->Stop();
  LandingFX->Clear();
}

void ItemBeastCage::Declare(Fields& fields) { FIELDS(CageObj, LandingFX); }

ItemBeastCage& BeastCagePool::PopObj(Vec2 spawnPos) {
  ItemBeastCage& cage = PositionObjectPool::PopObj(spawnPos);
  cage.OnFinish = [this](ItemBeastCage& finished) { PushObj(finished); };
  return cage;
}

}  // namespace skarn
