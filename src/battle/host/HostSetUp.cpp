/*
 * Brings the battle up and ties its parts to stage changes. `Initialize` sets up each part and
 * then raises the flag without which `InitializeBattle` does nothing; `InitializeBattle` prepares
 * the stage the player stands on. `InitializeSubscribes` registers the listeners that later
 * rebuild the field whenever the stage-clear message is said. All three reach into the battle
 * scene, so it must be bound first, and the order of the calls inside them matters.
 */
#include "actors/troops/TroopCoroutineProxy.h"
#include "app/App.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BattleCameraDirector.h"
#include "battle/camera/BattleCameraZoomInOut.h"
#include "battle/host/HostState.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/hud/UIStageSelector.h"
#include "battle/hud/UISupportFires.h"
#include "battle/map/TimeColorChanger.h"
#include "battle/stage/StageChanger.h"
#include "data/UserProperty.h"
#include "menus/ending/UIEndingBonus.h"
#include "platform/gameservice/GameService.h"
#include "projectiles/ProjectilePlayer.h"

namespace skarn {

namespace {

// Looks the component up on the node that owns the battle camera, so every camera component used
// here has to sit on that same node.
template <class T>
T& OnBattleCamera() {
  return App::Instance().BattleCamera->Owner().Require<T>();
}

// The listeners all last as long as the world.
template <class Listener>
void RebuildOnStageChange(Listener& listener) {
  // The listener is captured by reference and not copied, so pass only objects that outlive the
  // subscription, never a temporary.
  GameHost::OnStageClearBroadcaster().Subscribe([&listener] { listener.ListenToStageChangeEvent(); });
}

}  // namespace

void GameHost::Initialize() {
  HostState& host = HostState::Current();
  SubScene_Battle& battle = Battle();

  OnBattleCamera<BattleCameraSizeInitializer>().Initialize();
  host.Projectiles.Initialize();
  host.Pools.InitializeItemPool(*battle.FXPoolParent);
  host.Sounds.Initialize();
  battle.TroopCorProxy->Initialize();
  OnBattleCamera<BattleCameraZoomInOut>().Initialize();
  host.Scores.Initialize();
  host.TrySpots.Initialize();
  host.Lanes.Initialize();
  host.SupportFires.Initialize();
  host.Map.Initialize();
  host.Beasts.Initialize();
  host.Wrecks.Initialize();
  host.Troops.Initialize();
  host.Probs.Initialize();
  // Takes `GenerateWrecks` from the wreck generator, which has already been initialized by this
  // point; keep the two in this order.
  host.Bosses.Initialize(host.Wrecks.GenerateWrecks);
  host.SupplyBoxes.Initialize();
  battle.TimeColorChanger->Initiailize();
  host.TimeAttack.Initialize();
  battle.StageChanger->Initialize();
  battle.m_kUIEndingBonus->Initialize();
  // Raised last, so the host does not count as initialized while any step above is still running.
  host.IsInitialized = true;
}

void GameHost::InitializeBattle() {
  if (!IsInitialized()) return;
  HostState& host = HostState::Current();
  SubScene_Battle& battle = Battle();

  // Comes first so that a preparation below that reads `StagePeriodIndex` finds the value for the
  // current stage, not the initial 0 or one left from an earlier stage.
  updateStagePeriodIndex();
  host.SupportFires.PrepareSupportFire();
  host.Map.Prepare();
  host.MapScroll.PrepareMapMultiScroll();
  host.Wrecks.PrepareWrecks();
  host.Bosses.Prepare();
  host.TrySpots.Prepare();
  host.Beasts.PrepareBeasts();
  host.Troops.PrepareTroops();
  host.Probs.PrepareProbs();
  host.SupplyBoxes.PrepareSupplyBox();
  battle.TimeColorChanger->PrepareTimeColor();
  // Kept apart from `Bosses.Prepare()` because the power is worked out again on each stage change,
  // at the end of `OnStageChangeSequences`.
  host.Bosses.PrepareBossPower();
  battle.setActiveStageText(true);
  battle.updateStageNumberUI();
  host.TimeAttack.Prepare();
  battle.UISupportFires->CheckInvincibilityButton();
  battle.m_kStageSelector->CheckMovableStage();
  if (UserProperty::HasEndingBuff()) battle.m_kUIEndingBonus->PlayEndingBonusUI();
}

// Call it once for each `HostState`: every call adds a whole new set of listeners, and a second
// set would make each part rebuild twice.
void GameHost::InitializeSubscribes() {
  HostState& host = HostState::Current();
  auto& beasts = host.Beasts;
  // The reference stays valid because the ruler and the beast generator are members of the same
  // state and are destroyed together.
  host.Ruler.OnSlotEntryBroadcaster().Subscribe([&beasts](const SlotEntryInfo& info) { beasts.EnterTheBattle(info); });
  host.Ruler.OnSlotEjectBroadcaster().Subscribe([&beasts](SlotEjectInfo info) { beasts.ExitTheBattle(info); });
  host.Ruler.OnSlotSwapBroadcaster().Subscribe([&beasts](SlotSwapInfo info) { beasts.SwapBeastInSlot(info); });
  OnUpdateMaxClearStageBroadcaster().Subscribe([] { App::Instance().GameService->ListenToUpdateMaxStage(); });

  // Each step relies on those before it.
  OnStageClearBroadcaster().Subscribe(RemoveSkillProjectiles);
  RebuildOnStageChange(TroopCorProxy());
  RebuildOnStageChange(host.Lanes);
  RebuildOnStageChange(host.Wrecks);
  RebuildOnStageChange(host.Bosses);
  RebuildOnStageChange(host.TrySpots);
  RebuildOnStageChange(host.Troops);
  RebuildOnStageChange(host.Probs);
  RebuildOnStageChange(host.Beasts);
  RebuildOnStageChange(OnBattleCamera<BattleCameraDirector>());
  RebuildOnStageChange(OnBattleCamera<BattleCameraZoomInOut>());
  RebuildOnStageChange(host.SupplyBoxes);
  RebuildOnStageChange(*Battle().TimeColorChanger);
  // Subscribed after the rebuilds, so the boss generator has handled the change before its power
  // is prepared again.
  OnStageClearBroadcaster().Subscribe(OnStageChangeSequences);
}

void GameHost::RemoveSkillProjectiles() {
  // Walks a copy of the child list, so destroying a shot cannot disturb the loop even if it leaves
  // its parent at once.
  const std::vector<Node*> shots = Battle().SkillProjectileTrans->Children();
  for (const Node* shot : shots) shot->Require<ProjectilePlayer>().DestroyForce();
}

// One subscription that calls its parts directly, which fixes their order here: the map is handled
// before the scrolling that moves over it, and boss power comes last.
void GameHost::OnStageChangeSequences() {
  HostState& host = HostState::Current();
  host.Map.ListenToStageChangeEvent();
  host.MapScroll.ListenToStageChangeEvent();
  host.SupportFires.ListenToStageChangeEvent();
  Battle().BuffIconHandler->ListenToStageChangeEvent();
  host.Bosses.PrepareBossPower();
}

}  // namespace skarn
