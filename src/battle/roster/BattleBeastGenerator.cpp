/*
 * Builds a beast from a slot's record, places it on a lane and keeps the roster that the finder
 * reads by reference. Leaving frees the lane, the slot and the roster entry at once, but the beast
 * itself lives until the next stage change. Slots and beasts are matched by the record's Serial,
 * so either side can be reordered freely. At a stage change the lane handler must free its lanes
 * before this class asks for new ones; StartNewStage later lifts the standby given here.
 */
#include "battle/roster/BattleBeastGenerator.h"

#include <algorithm>

#include "actors/beasts/BeastMechaKaiju.h"
#include "actors/beasts/InGameAffect.h"
#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BattleCameraDirector.h"
#include "battle/camera/BattleCameraZoomInOut.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/stage/StageChanger.h"
#include "data/RandomPicks.h"
#include "data/UserProperty.h"
#include "lobby/lanes/SlotMessages.h"

namespace skarn {

namespace {

constexpr float kJoinDistanceBehind = 23;
constexpr int kNearestLaneOrder = 20;      // beasts sort before the troops and behind the pickups
constexpr float kEscapeCheckDelay = 0.5f;  // real seconds

Vec3 ReferenceLanePos() { return GameHost::BattleLaneHandler()[BattleLaneHandler::kReferenceLane]; }

}  // namespace

void BattleBeastGenerator::Initialize() {
  const Node& camera = *GameHost::GameScreen().BattleCameraT;
  battleCamDirector = &camera.Require<BattleCameraDirector>();
  battleCamZoomInOut = &camera.Require<BattleCameraZoomInOut>();
  finder.Initialize();
}

void BattleBeastGenerator::PrepareBeasts() {
  std::vector<SlotEntryInfo> entries;
  // EnterTheBattle writes to BeastSlots, so the entries are copied out first and the slots are not
  // changed while they are walked.
  for (const auto& [slot, record] : UserProperty::BeastSlots) entries.push_back({slot, record});
  for (const SlotEntryInfo& entry : entries) EnterTheBattle(entry, true);
}

void BattleBeastGenerator::EnterTheBattle(const SlotEntryInfo& info, bool isRecoveryStamina) {
  // The slot is filled first because RequestEmptyLane counts the slots to tell whether this beast
  // is alone.
  UserProperty::BeastSlots.Set(info.SlotID, info.EntryBeastData);
  Beast& beast = createBeast(info.EntryBeastData, isRecoveryStamina);
  beast.OnBehaviorScoreBroadcaster().Subscribe([this](const ScorePeriod& request) {
    battleCamDirector->ListenToBehaviorState(request);
    battleCamZoomInOut->ListenToBehaviorState(request);
  });
  setArrangementByLanePosition(beast);
  InGameAffect::Instance().ApplyAffect(beast);
}

Beast& BattleBeastGenerator::createBeast(const BeastDataPtr& beastData, bool isRecoveryStamina) {
  Node& node = GameObjectCreator::InstantiateBeast(beastData->ID, ReferenceLanePos(), GameHost::Battle().BeastsParent);
  const bool isMechaKaiju = beastData->ID == MECHA_KAIJU_NORMAL_ID || beastData->ID == MECHA_KAIJU_MUTANT_ID;
  Beast& beast = isMechaKaiju ? node.Add<BeastMechaKaiju>() : node.Add<Beast>();
  if (isRecoveryStamina && beastData->Stamina() <= 0) beastData->SetStamina(1);
  const ePawnState firstState = beastData->Stamina() > 0 ? ePawnState::Battle_Spawn : ePawnState::Battle_Escape;
  beast.InitializeWholeInfo(beastData, BeastStatus(beastData), firstState);
  // The beast joins the roster before it has a lane, which is why getRelativeSpawnPos must leave
  // it out of its search.
  generateBeasts.emplace_back(&beast);
  return beast;
}

void BattleBeastGenerator::setArrangementByLanePosition(Beast& beast) {
  BattleLaneHandler& laneHandler = GameHost::BattleLaneHandler();
  const LaneInfo& lane = laneHandler.RequestEmptyLane();
  beast.SetPositionByLane(getRelativeSpawnPos(lane, beast));
  beast.SetPlayStatusByLane(lane);
  // Lane 0 gets order 20 and lane 4 gets 16, so nearer lanes sort higher.
  beast.Owner().Require<SortingGroup>().Order = kNearestLaneOrder - lane.LaneNumber;
  // RequestEmptyLane marks nothing itself; without this call the next beast could be given the
  // same lane.
  laneHandler.UpdateUsedLaneInfo(lane.LaneNumber, true);
}

// A latecomer joins behind the marching group instead of walking the whole stage.
Vec3 BattleBeastGenerator::getRelativeSpawnPos(const LaneInfo& lane, const Beast& beast) const {
  const Beast* rear = finder.FindMostLeftSideBeast(beast);
  // While the rearmost other beast is still spawning, the lane's own start will do. Otherwise,
  // with that beast at x 30, the newcomer starts at 7.
  if (!rear || rear->CurrentState() == ePawnState::Battle_Spawn) return lane.LanePos;
  return {rear->Position().x - kJoinDistanceBehind, lane.LanePos.y, lane.LanePos.z};
}

Beast* BattleBeastGenerator::findBeastOf(const BeastData& beastData) const {
  for (Beast* beast : generateBeasts) {
    if (beast->SelfData->Serial == beastData.Serial) return beast;
  }
  return nullptr;
}

void BattleBeastGenerator::ExitTheBattle(const SlotEjectInfo& info) {
  // The beast is found through the slot's record, so this must come before Remove. If there is
  // none, the slot stays filled.
  const Ref<Beast> beast = findBeastOf(*UserProperty::BeastSlots[info.SlotID]);
  if (!beast) return;
  GameHost::BattleLaneHandler().UpdateUsedLaneInfo(beast->PlayStat.CurStageLaneIndex, false);
  UserProperty::BeastSlots.Remove(info.SlotID);
  reserveDestroyBeasts.push_back(beast);
  beast->SetCurrentState(ePawnState::Battle_Escape);
  std::erase(generateBeasts, beast);
  GameHost::StageChanger().CheckStageChange(eBattleStageState::BeastEscape, kEscapeCheckDelay);
}

void BattleBeastGenerator::SwapBeastInSlot(const SlotSwapInfo& info) {
  auto& slots = UserProperty::BeastSlots;
  const auto move = [](int from, int to) {
    // The record is copied out before Remove takes its slot away.
    BeastDataPtr record = slots[from];
    slots.Remove(from);
    slots.Add(to, std::move(record));
  };
  const bool hasA = slots.Contains(info.SlotID_A), hasB = slots.Contains(info.SlotID_B);
  if (hasA && hasB) {
    std::swap(slots[info.SlotID_A], slots[info.SlotID_B]);
  } else if (hasA) {
    move(info.SlotID_A, info.SlotID_B);
  } else if (hasB) {
    move(info.SlotID_B, info.SlotID_A);
  }
}

void BattleBeastGenerator::destroySentAwayBeasts() {
  // The list is emptied before the walk, so nothing called in the loop can disturb it.
  for (Beast* beast : std::exchange(reserveDestroyBeasts, {})) {
    beast->EndStageBuffs();  // or a team buff that it cast would stay on for good
    beast->Owner().Destroy();
  }
}

void BattleBeastGenerator::ListenToStageChangeEvent() {
  destroySentAwayBeasts();
  for (const auto& [slot, record] : UserProperty::BeastSlots) {
    // A record without a beast gets one here. If exhausted it starts out escaping, and the loop
    // below turns it back to spawning and calls its stamina recovery.
    if (!findBeastOf(*record)) createBeast(record, false).PlayStat.IsStandBy = true;
  }
  Sorter::RandomSort(generateBeasts);

  for (Beast* beast : generateBeasts) {
    if (beast->CurrentState() != ePawnState::Battle_Spawn) {
      beast->ListenToStageChangeEvent();
      beast->SetCurrentState(ePawnState::Battle_Spawn);
      beast->RecoveryStaminaByStageChange();
    }
    beast->Owner().SetPosition(ReferenceLanePos());
  }
  // This needs its own pass, after every beast is spawning. Otherwise getRelativeSpawnPos could
  // find a rear beast not yet reset and place others 23 behind it instead of at their lane's
  // start.
  for (Beast* beast : generateBeasts) setArrangementByLanePosition(*beast);
}

void BattleBeastGenerator::StartNewStage() {
  for (Beast* beast : generateBeasts) beast->PlayStat.IsStandBy = false;
}

void BattleBeastGenerator::RequestLevelUpEvent(int id) {
  for (Beast* beast : generateBeasts) {
    // Matched by ID, not Serial, so several beasts with the same ID are all refreshed.
    if (beast->SelfData->ID == id) beast->SetStaminaGauge();
  }
}

void BattleBeastGenerator::RequestReloadStaminaGauge() {
  for (Beast* beast : generateBeasts) beast->SetStaminaGauge();
}

void BattleBeastGenerator::SetForceWaitingBeasts() {
  for (Beast* beast : generateBeasts) beast->SetCurrentState(ePawnState::Battle_ForceIdle);
}

}  // namespace skarn
