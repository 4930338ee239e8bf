/*
 * Hands out the parts of the battle and plays its one-off effects and sounds. Nearly every
 * accessor reads from one `HostState`, which is built by the first call that needs it and
 * destroyed by `Reset`. `GameDB` has its own singleton instead, and a few parts live in the battle
 * scene and are reached through `Bind`. The scene must therefore be set with `SetBind` before
 * `Battle`, `Lobby`, `StageChanger` or `TroopCorProxy` is called.
 */
#include <memory>

#include "actors/beasts/Beast.h"
#include "actors/beasts/InGameAffect.h"
#include "app/App.h"
#include "app/effects/FXDeactiveSelf.h"
#include "app/effects/FXDestroySelf.h"
#include "app/scenes/Scene_World.h"
#include "app/sound/SoundSystem.h"
#include "battle/SubScene_Battle.h"
#include "battle/host/HostState.h"
#include "battle/hud/UISupportFires.h"
#include "data/GameData.h"

namespace skarn {

namespace {

// Null until something asks for the state, and null again after `Reset`.
std::unique_ptr<HostState> state;

HostState& Host() { return HostState::Current(); }

}  // namespace

HostState& HostState::Current() {
  if (!state) state = std::make_unique<HostState>();
  return *state;
}

// References taken earlier from the accessors below point into the destroyed state, so fetch them
// again after a reset. The next access builds a fresh state with no scene bound and
// `IsInitialized` false.
void GameHost::Reset() {
  state.reset();
  InGameAffect::Reset();
  Ambient::Light = Rgba::White();
}

void GameHost::SetBind(Scene_World* bind) { Host().Bind = bind; }
// Tests the pointer directly instead of going through `Host()`, so asking for the scene does not
// create a state; `IsInitialized` does the same.
Ref<Scene_World> GameHost::Bind() { return state ? state->Bind : nullptr; }
SubScene_Battle& GameHost::Battle() { return *Bind()->Battle; }
SubScene_Lobby& GameHost::Lobby() { return *Bind()->Lobby; }
bool GameHost::IsInitialized() { return state && state->IsInitialized; }

GameData& GameHost::GameDB() { return GameData::Instance(); }
GameScreen& GameHost::GameScreen() { return Host().Screen; }
LobbyRuler& GameHost::LobbyRuler() { return Host().Ruler; }
BattleLaneHandler& GameHost::BattleLaneHandler() { return Host().Lanes; }
BattleBeastGenerator& GameHost::BattleBeastGenerator() { return Host().Beasts; }
BattleBeastScaler& GameHost::BattleBeastScaler() { return Host().BeastScaler; }
BattleWreckGenerator& GameHost::BattleWreckGenerator() { return Host().Wrecks; }
BattleBossGenerator& GameHost::BattleBossGenerator() { return Host().Bosses; }
BattleTroopGenerator& GameHost::BattleTroopGenerator() { return Host().Troops; }
BattleProbGenerator& GameHost::BattleProbGenerator() { return Host().Probs; }
BattleMapGenerator& GameHost::BattleMapGenerator() { return Host().Map; }
BattleSupplyBoxGenerator& GameHost::BattelSupplyBoxGenerator() { return Host().SupplyBoxes; }
SupportFireHandler& GameHost::SupportFireHandler() { return Host().SupportFires; }
MapMultiScrollHandler& GameHost::MapMultiScrollHandler() { return Host().MapScroll; }
BattleSkillTrySpotGenerator& GameHost::SkillTrySpotGenerator() { return Host().TrySpots; }
BattleBuffInfos& GameHost::BattleBuffInfos() { return Host().Buffs; }
BehaviorScore& GameHost::BehaviorScore() { return Host().Scores; }
ProjectileResFactory& GameHost::ProjectileResFactory() { return Host().Projectiles; }
BattleTimeAttackHandler& GameHost::BattleTimeAttackHandler() { return Host().TimeAttack; }
BeastSound& GameHost::BeastSound() { return Host().Sounds; }
StageChanger& GameHost::StageChanger() { return *Battle().StageChanger; }
TroopCoroutineProxy& GameHost::TroopCorProxy() { return *Battle().TroopCorProxy; }

// These broadcasters belong to the current state, so listeners must be subscribed again once a
// reset has replaced it.
const Broadcaster<>& GameHost::OnStageClearBroadcaster() { return Host().onStageClearMIC.Broadcaster(); }
const Broadcaster<>& GameHost::OnUpdateMaxClearStageBroadcaster() {
  return Host().onUpdateMaxClearStageMIC.Broadcaster();
}
const Broadcaster<int>& GameHost::OnUserLevelUp() { return Host().onUserLevelUpMIC.Broadcaster(); }
const Broadcaster<double>& GameHost::OnUpdateUserRank() { return Host().onUpdateUserRankMIC.Broadcaster(); }

// `HP` equals `MaxHP` and neither is zero, so a health share taken from a new status is 1/1.
WreckStatus GameHost::CreateWreckStatus(int id) { return {.ID = id, .MaxHP = 1, .HP = 1, .Power = 1}; }

void GameHost::SetAllBeastsAddColor(Rgba color) {
  for (Beast* beast : Host().Beasts.GenerateBeasts()) beast->SetSpriteColor(color);
}

void GameHost::OnChagedCandy() { Battle().UISupportFires->CheckInvincibilityButton(); }

// The target gets the zoom score only when the finder returns no beast; one match is enough to
// leave its score as it was.
void GameHost::UpdateCameraZoomInOutByEscape(Beast& targetBeast) {
  if (Host().Beasts.Finder().FindOnBattleFlyOrLongRoleBeast()) return;
  targetBeast.UpdateBehaviorScore(eCameraActType::ZoomInOut, eBehaviorState::ToZoom_Move);
}

// Parenting comes before placing, so `fxPos` has the last word on where the clone stands. A prefab
// without a `SelfStoppingFX` is still cloned and returned, but nothing here starts it. A null
// prefab gives null, which `StopFX` accepts.
Node* GameHost::PlayFX(const Node* fxPrefab, Vec3 fxPos, Node* parent) {
  if (!fxPrefab) return nullptr;
  Node& effect = fxPrefab->Clone();
  if (parent) effect.SetParent(parent, Keep::World);
  effect.SetPosition(fxPos);
  if (auto* player = effect.Get<SelfStoppingFX>()) player->Play();
  return &effect;
}

// An effect may carry either kind of component, so both are looked for; a node with neither is
// left running.
void GameHost::StopFX(Node* playedFXObj) {
  if (!playedFXObj) return;
  if (auto* once = playedFXObj->Get<FXDestroySelf>()) once->Stop();
  if (auto* reusable = playedFXObj->Get<FXDeactiveSelf>()) reusable->Stop();
}

// An empty name means no sound, so callers can pass on an optional name without testing it.
void GameHost::PlaySFX(eSFX_Priority priority, const std::string& strSoundName) {
  if (!strSoundName.empty()) App::Instance().Sound->Fx.Play(priority, strSoundName);
}

}  // namespace skarn
