/*
 * Gives a beast in the lobby its behaviour as states that hand over to one another through
 * SetCurrentState. Idle is the hub: it sends the beast to OutFence when its place is not free, or
 * now and then to Stroll, and both walks end in Idle again. Spawn is left when the wake-up
 * animation ends, through a callback on the animator and not by its own Doing. Picked and Paused
 * have no way out of their own and last until a caller sets another state.
 */
#include "lobby/beasts/LobbyStates.h"

#include <algorithm>

#include "app/effects/GaugeBar.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"

namespace skarn {
namespace {

// The first wait is short, 0.5 to 2.5 seconds, and later ones 4 to 7. When a wait ends, the beast
// leaves a place that is no longer free, strolls, or turns and waits again.
class BeastStateLobby_Idle : public StateOf<BeastSpirit> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.SetLobbyGrid();
    owner.SetEnableAutoFaceMotion(true);
    owner.SetPace(1);
    owner.SetMoveState(false);
    const Vec2 position(owner.Position());
    if (!LobbyScene().IsFreeToStand(position)) {
      return owner.SetCurrentState(ePawnState::Lobby_OutFence);
    }
    elapedTime = 0;
    idleTime = Random::Range(0.5f, 2.5f);
  }

  void Doing() override {
    // The wait counts real time, which runs on while the game's scale is near zero, so it has to
    // be held here by hand.
    if (Time::Scale() < kPausedScale) return;
    elapedTime += Time::RealDelta();
    if (elapedTime <= idleTime) return;
    // A control shown or moved since it came to stand here may hide it now.
    if (!LobbyScene().IsFreeToStand(Vec2(owner.Position()))) return owner.SetCurrentState(ePawnState::Lobby_OutFence);
    // One wait in ten ends in a stroll. With a first wait of 1.5 seconds and later ones of 5.5 on
    // average, that comes to about 51 seconds of standing.
    if (Random::Value() < kStrollChance) return owner.SetCurrentState(ePawnState::Lobby_Stroll);
    elapedTime = 0;
    idleTime = Random::Range(4.0f, 7.0f);
    owner.SetLivelyPace();
    owner.SetFaceDir({Random::Value() - 0.5f, 0, 0});
  }

 private:
  static constexpr float kPausedScale = 0.01f;
  static constexpr float kStrollChance = 0.1f;

  float idleTime = 0, elapedTime = 0;
};

// A flash that fades. The end of the wake-up animation ends the state.
class BeastStateLobby_Spawn : public StateOf<BeastSpirit> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.SetLobbyGrid();
    fadeSpeed = 0.5f;
    spawnColor = {3, 3, 3, 1};
    owner.SetSpriteColor(spawnColor);
    owner.SetPace(1);
  }

  void Doing() override {
    // Red alone is tested because the three colour channels start equal and fade to equal values.
    // The fade speeds up as it goes: in a first frame of 0.02 seconds fadeSpeed becomes 0.6, the
    // step is 0.012 of the way, and red falls from 3 to 2.97.
    if (spawnColor.r <= BeastSpirit::kNeutralTint.r) return;
    fadeSpeed += Time::RealDelta() * 5;
    spawnColor = Lerp(spawnColor, BeastSpirit::kNeutralTint, Time::RealDelta() * fadeSpeed);
    owner.SetSpriteColor(spawnColor);
  }

  // The animation may end before the fade does, so the exact neutral tint is set on the way out.
  void Exit() override { owner.SetSpriteColor(BeastSpirit::kNeutralTint); }

 private:
  Rgba spawnColor;
  float fadeSpeed = 0;
};

// Shared by the two walks. SetOut fixes the target once, and Remaining is worked out anew from the
// beast's present position at each call.
class WalkingState : public StateOf<BeastSpirit> {
 public:
  using StateOf::StateOf;

 protected:
  void SetOut(Vec2 target, float pace) {
    targetPos = target;
    owner.SetFaceDir(Vec3(Normalized(Remaining()), 0));
    owner.Animator->SetEnabled(true);
    owner.SetPace(pace);
    owner.SetMoveState(true);
  }
  Vec2 Remaining() const { return targetPos - Vec2(owner.Position()); }
  // Moves the full distance even if that passes the target, so the caller has to bound it.
  void Advance(float distance) { owner.Owner().Translate(Vec3(Normalized(Remaining()) * distance, 0)); }

 private:
  Vec2 targetPos{};
};

class BeastStateLobby_Stroll : public WalkingState {
 public:
  using WalkingState::WalkingState;

  void Enter() override {
    owner.BlendIn();  // its first walk of its own: a beast just made has stood out long enough
    const Vec2 position(owner.Position());
    // Only the direction of the drawn point counts. The target is put 2 units away while the walk
    // ends just past 0.25, so the beast does not reach it and turn about; at 0.5 units a second it
    // walks for about half a second.
    SetOut(position + Normalized(DrawPointNear(position) - position) * 2.0f, kPace);
    movedDist = 0;
  }

  void Doing() override {
    const float step = Time::RealDelta() * moveSpeed;
    Advance(step);
    movedDist += step;
    if (movedDist > kLength) owner.SetCurrentState(ePawnState::Lobby_Idle);
  }

 private:
  static constexpr float moveSpeed = 0.5f, kPace = 0.5f, kLength = 0.25f;
  static constexpr int kMostDraws = 100;

  // Draws from a square reaching half a unit to each side. The limit on draws keeps a beast far
  // outside the fence from looping for ever; it then heads for the corner that the scene gives.
  static Vec2 DrawPointNear(Vec2 position) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const Vec2 point = position + Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f};
      if (LobbyScene().IsInLobbyFence(point)) return point;
    }
    return LobbyScene().FarthestFenceCorner();
  }

  float movedDist = 0;
};

class BeastStateLobby_OutFence : public WalkingState {
 public:
  using WalkingState::WalkingState;

  void Enter() override { SetOut(LobbyScene().GetRandomPosInsideFence(0), 1); }

  void Doing() override {
    // The distance is read before the move and caps it, so the beast lands on the target: with
    // 0.05 left and a step of 0.08 it moves 0.05 and goes idle. Idle then checks the new place
    // itself.
    const float remaining = Length(Remaining()), step = Time::RealDelta() * moveSpeed;
    Advance(std::min(step, remaining));
    if (remaining <= step) owner.SetCurrentState(ePawnState::Lobby_Idle);
  }

 private:
  static constexpr float moveSpeed = 5;
};

class BeastStateLobby_Picked : public StateOf<BeastSpirit> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.SetDisableAutoFaceMotion();
    PlayUISound("Lobby_BeastPick");
    owner.Animator->SetEnabled(false);
    owner.MainGauge->SetActiveAlpha();
    defaultSize = LobbyRuler::GetBeastSize(owner.ID());
    elapsedSize = 1;
  }

  void Doing() override {
    if (elapsedSize >= kHeldSize) return;
    // The swelling takes 0.15 / 12 = 0.0125 seconds, so at 60 frames a second the first frame
    // already reaches the cap of 1.15.
    elapsedSize = std::min(elapsedSize + Time::RealDelta() * popSpeed, kHeldSize);
    owner.SetBeastSize(elapsedSize * defaultSize);
  }

  // Puts back the size and the animator, but not the automatic facing that Enter switched off;
  // Idle's Enter turns that on again.
  void Exit() override {
    owner.Animator->SetEnabled(true);
    owner.SetBeastSize(defaultSize);
    owner.SetStaminaGauge();
  }

 private:
  static constexpr float popSpeed = 12, kHeldSize = 1.15f;

  float elapsedSize = 1, defaultSize = 1;
};

class BeastStateLobby_Paused : public StateOf<BeastSpirit> {
 public:
  using StateOf::StateOf;

  void Enter() override { owner.Animator->SetEnabled(false); }
  void Exit() override { owner.Animator->SetEnabled(true); }
};

// Sits on every beast's template, and listens to the wake-up state.
class BeastAniStateBehaviourWakeUp : public StateCallback {
 public:
  void OnStateExit(Animator& animator) override {
    // The template carries this callback without being a BeastSpirit, so an animator with no such
    // component is passed over.
    if (auto* beast = animator.Owner().Get<BeastSpirit>()) beast->SetCurrentState(ePawnState::Lobby_Idle);
  }
};

}  // namespace

REGISTER_COMPONENT(BeastAniStateBehaviourWakeUp);

// The state classes are local to this source, so a new one has to be added here, under its own
// ePawnState value.
void AddLobbyStates(BeastSpirit& beast) {
  beast.StateList.Add<BeastStateLobby_Idle>(ePawnState::Lobby_Idle, beast);
  beast.StateList.Add<BeastStateLobby_Spawn>(ePawnState::Lobby_Spawn, beast);
  beast.StateList.Add<BeastStateLobby_Stroll>(ePawnState::Lobby_Stroll, beast);
  beast.StateList.Add<BeastStateLobby_OutFence>(ePawnState::Lobby_OutFence, beast);
  beast.StateList.Add<BeastStateLobby_Picked>(ePawnState::Lobby_Picked, beast);
  beast.StateList.Add<BeastStateLobby_Paused>(ePawnState::Lobby_Paused, beast);
}

}  // namespace skarn
