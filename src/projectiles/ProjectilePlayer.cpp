/*
 * Takes a reusable object through one shot after another. Initialize binds the attributes and the
 * neighbouring components, then Play launches at once or after a delay. When the act finishes, the
 * body is hidden, the particles get time to fade, and clear tells the finish listeners before the
 * shot's own death callback. Initialize must come before Play, because launching needs the mover.
 */
#include "projectiles/ProjectilePlayer.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "projectiles/flight/ProjectileJudge.h"
#include "projectiles/flight/ProjectileMove.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

REGISTER_COMPONENT(ProjectilePlayer);

void ProjectilePlayer::Initialize(ProjectileRes& res, ProjectileAttrPtr attr, Node* parent) {
  // A clear still waiting from the last shot would otherwise end this one.
  CancelCalls();
  resource = &res;
  attribute = std::move(attr);
  attribute->Player = this;
  // An earlier shot's attributes may still be held somewhere, and must not stop this one.
  attribute->OnActFinish.Add(WhileAlive(this, [this, shot = attribute.get()] {
    if (attribute.get() == shot) stop();
  }));
  if (parent) Owner().SetParent(parent);
  // The three components stay with the object, so a reused one looks them up only for its first
  // shot.
  if (OnMove) return;
  OnMove = &Owner().Require<ProjectileMove>();
  OnJudge = &Owner().Require<ProjectileJudge>();
  OnPerform = &Owner().Require<ProjectilePerform>();
}

void ProjectilePlayer::Play(float startDelay) {
  if (startDelay > 0) {
    Hide();
    StartRoutine(After(startDelay, [this] { launch(); }));
  } else {
    launch();
  }
}

void ProjectilePlayer::launch() {
  if (FX) FX->Play();
  if (ProjectileObj) ProjectileObj->SetActive(true);
  StartRoutine(OnMove->ExecuteMove(resource, attribute));
}

Routine ProjectilePlayer::IsFXPlaying() {
  while (FX && FX->IsPlaying()) co_await NextFrame();
}

void ProjectilePlayer::stopShowing() {
  if (FX) FX->Stop();
  if (ProjectileObj) ProjectileObj->SetActive(false);
}

void ProjectilePlayer::Hide() {
  stopShowing();
  if (FX) FX->Clear();
}

void ProjectilePlayer::stop() {
  stopShowing();
  CallLater(effectTailTime(), [this] { clear(); });
}

float ProjectilePlayer::effectTailTime() const {
  constexpr float kSlack = 0.1f;
  // A duration of 1, a longest lifetime of 0.5 and a speed of 2 give 0.75, or 0.85 seconds with
  // the slack. Without FX only the slack is left.
  return (FX ? (FX->Duration + FX->MaxLifetime()) / FX->SimulationSpeed : 0) + kSlack;
}

void ProjectilePlayer::clear() {
  // Keeps this shot's attributes alive and in hand even if a finish listener gives the object new
  // ones.
  const ProjectileAttrPtr shot = attribute;
  onFinishMIC.Say();
  if (shot) CallOnce(shot->OnProjectilePlayerDeath, *this);
}

void ProjectilePlayer::forceClear() {
  StopAllBehaviors();
  // Drops a tail clear that is already waiting, so that the one below is the only one.
  CancelCalls();
  stopShowing();
  clear();
}

void ProjectilePlayer::StopAllBehaviors() {
  StopAllRoutines();
  // Initialize sets all three together, so this one check covers them.
  if (!OnMove) return;
  OnMove->AllStop();
  OnJudge->AllStop();
  OnPerform->AllStop();
}

void ProjectilePlayer::ForceInActive() {
  stopShowing();
  Owner().SetActive(false);
}

void ProjectilePlayer::DestroyForce() { Owner().Destroy(); }

void ProjectilePlayer::Declare(Fields& fields) { FIELDS(ProjectileObj, FX); }

std::vector<std::string> ProjectilePlayer::Gaps() const {
  if (Owner().Get<ProjectileMove>() && Owner().Get<ProjectileJudge>() && Owner().Get<ProjectilePerform>()) return {};
  return {"a projectile needs a mover, a hit test and a hit effect on its root"};
}

}  // namespace skarn
