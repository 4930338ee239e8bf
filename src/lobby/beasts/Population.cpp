// The ruler's care of its beasts: loading, making, removing, and what it asks of them all.

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastLobbyFXControl.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/lanes/UILane.h"

namespace skarn {
namespace {

// By grade, from 1.
constexpr std::array kSizeFactors{1.0f,   0.85f, 0.63f, 0.8f,   0.875f, 0.7f,   0.85f,  0.75f,  0.85f,
                                  0.875f, 0.85f, 0.7f,  0.85f,  0.85f,  0.7f,   0.8f,   0.85f,  0.8f,
                                  0.8f,   0.8f,  0.85f, 0.85f,  0.7f,   0.675f, 0.75f,  0.775f, 0.8f,
                                  0.8f,   0.75f, 0.75f, 0.775f, 0.775f, 0.69f,  0.725f, 0.595f};
// For a grade outside the table, which covers 1 to 35.
constexpr float kOtherSizeFactor = 0.85f;
// The offset drawn on each axis lies within half a unit, so a loaded beast stands at most 0.2 from
// its cell's position on either axis.
constexpr float kLoadScatter = 0.4f;
constexpr float kRecoveryPeriod = 1.5f;  // real seconds

// Keeps a stored cell that lies on the grid and draws one for any other value, such as a negative
// one. Column and row are judged apart, so one may be kept while the other is drawn.
int CellOrAny(int stored) {
  return stored >= 0 && stored < SubScene_Lobby::kGridSize ? stored : Random::Range(0, SubScene_Lobby::kGridSize);
}

}  // namespace

// Grades count from 1 and the table from 0: grade 3 reads entry 2 and gives 0.63 of BeastSize.
float LobbyRuler::GetBeastSize(int id) {
  const int grade = GradeOfBeast(id);
  return BeastSize * (grade >= 1 && grade <= std::ssize(kSizeFactors) ? kSizeFactors[grade - 1] : kOtherSizeFactor);
}

// Makes beasts for records that already exist, so it calls CreateBeastLobbyPrefab directly.
// AddNewBeastSpirit would append to BeastInLobby, the very list being walked here. IsInitialized
// is set last, once the beasts and the slots are in place.
void LobbyRuler::LoadBeasts() {
  for (const BeastDataPtr& record : UserProperty::BeastInLobby) {
    const int column = CellOrAny(record->GridX), row = CellOrAny(record->GridY);
    const Vec2 scatter{Random::Value() - 0.5f, Random::Value() - 0.5f};
    CreateBeastLobbyPrefab(record, LobbyBind().GetLobbyPosByGrid(column, row) + scatter * kLoadScatter,
                           ePawnState::Lobby_Idle);
  }
  for (const auto& [slotID, record] : UserProperty::BeastSlots) {
    // A slotted beast starts as picked, which keeps FindSameSpirit from offering it as a partner.
    BeastSpirit& beast = CreateBeastLobbyPrefab(record, {}, ePawnState::Lobby_Picked);
    BattleSlot->SetBeastSlotIconMode(slotID, beast, false, true);
  }
  BattleSlot->CheckSlotActive();
  UserProperty::SetBeastKnownMaxID();
  RefreshBeastCountUI();
  RequestReloadBeastList();
  IsInitialized = true;
}

// Makes the visible beast for a record and lists it in Babies, but leaves the saved lists alone.
// The data goes in first, because the steps after it depend on it.
BeastSpirit& LobbyRuler::CreateBeastLobbyPrefab(const BeastDataPtr& babyData, Vec2 spawnPos, ePawnState startState) {
  const Node& prefab = App::Instance().BeastElements->GetLobbyPrefab(babyData->ID);
  Node& node = prefab.Clone(LobbyBind().BeastParent);
  node.SetName(Format("{0}_{1}", babyData->ID, prefab.Name()));
  node.SetPosition(Vec3(spawnPos, 0));

  auto& beast = node.Add<BeastSpirit>();
  beast.InitializeBeastData(babyData);
  beast.TakeSerialPlace();
  beast.InitializeBeastSpirit(startState);
  beast.SetBeastSize(GetBeastSize(babyData->ID));
  // A beast made while touch is held off must not be touchable either; ApplyBeastTouch reached
  // only those listed at the time.
  beast.Coll2D()->SetEnabled(IsBeastTouchable());
  if (auto* aura = node.Get<BeastLobbyFXControl>()) {
    aura->OffFXOnLobby();
    aura->DestroyComponent();
  }
  Babies.emplace_back(&beast);
  return beast;
}

// staminaRate is a share of the kind's maximum: 0.5 of 200 gives 100. The serial is raised before
// use, so each record made here gets a number of its own, by which FindBaby tells beasts apart.
// The change in count is not announced here; that is left to the caller.
BeastSpirit& LobbyRuler::AddNewBeastSpirit(int beastID, Vec2 spawnPos, float staminaRate, ePawnState startState) {
  const float stamina = GameData::Instance().GetBeastMaxStamina(beastID) * staminaRate;
  const auto record = std::make_shared<BeastData>(beastID, ++UserProperty::SerialBeast, false, stamina);
  UserProperty::BeastInLobby.push_back(record);
  BeastSpirit& beast = CreateBeastLobbyPrefab(record, spawnPos, startState);
  beast.StandOut();
  return beast;
}

BeastSpirit& LobbyRuler::RequestBeastSummon(Vec2 pos) {
  const int id = GameData::Instance().NewbieID();
  // The list, the queue and onMutantMic hear of a kind only on its first discovery, while the
  // alarm below is shown for every mutant summoned.
  if (UserProperty::SetBeastDiscovery(id)) {
    RequestReloadBeastList();
    EnqueueNewBeast(id);
    if (IsMutantID(id)) onMutantMic.Say(id);
  }
  if (IsMutantID(id)) ShowMutantAlarm(id);

  BeastSpirit& beast = AddNewBeastSpirit(id, pos, 1, ePawnState::Lobby_Spawn);
  onBeastCountChangeMic.Say();
  return beast;
}

// Takes the beast out of both Babies and the saved list, then announces the count. Erasing shifts
// the entries of Babies, so this must not be called from inside a loop over it.
void LobbyRuler::RemoveBeastBaby(BeastSpirit& baby) {
  baby.Owner().Destroy();
  std::erase_if(Babies, [&](const Ref<BeastSpirit>& each) { return each.Get() == &baby; });
  std::erase(UserProperty::BeastInLobby, baby.SelfData);
  onBeastCountChangeMic.Say();
}

void LobbyRuler::RemoveBeastBaby(const BeastData& beastData) {
  if (BeastSpirit* baby = FindBaby(beastData)) RemoveBeastBaby(*baby);
}

// Compares serials, not addresses, so a copy of a record finds its beast too. Gives null when no
// beast has that serial.
BeastSpirit* LobbyRuler::FindBaby(const BeastData& beastData) const {
  const auto found =
      std::ranges::find_if(Babies, [&](const auto& baby) { return baby->SelfData->Serial == beastData.Serial; });
  return found == Babies.end() ? nullptr : found->Get();
}

void LobbyRuler::RequestAnnounceNewBeast(int beastID) {
  onUnionMic.Say(beastID);
  if (IsMutantID(beastID)) onMutantMic.Say(beastID);
}

// One beast a frame, so that a crowded lobby costs no more than an empty one.
Routine LobbyRuler::RecoverStamina() {
  while (true) {
    co_await WaitReal(kRecoveryPeriod);
    // Beasts may come and go while the routine waits for a frame, so it goes by index and reads
    // the size anew each time; an iterator could be left dangling. A round grows with the crowd:
    // 60 beasts at 60 frames a second add one second to the 1.5 of the wait.
    for (std::size_t i = 0; i < Babies.size(); ++i) {
      // An inactive beast gains nothing but still takes its frame.
      if (Babies[i]->Owner().IsActive()) Babies[i]->RecoveryStamina();
      co_await NextFrame();
    }
    while (IsGamePaused()) co_await NextFrame();
  }
}

void LobbyRuler::RequestBeastLevelUpEvent(int id) {
  for (const auto& baby : Babies) {
    if (baby->ID() == id) baby->SetStaminaGauge();
  }
  onBeastLevelUpMic.Say(id);
}

void LobbyRuler::SetLobbyBeastFullStamina() {
  // Inactive beasts are filled as well, unlike in RecoverStamina.
  for (const auto& baby : Babies) baby->RecoveryFullStamina();
}

void LobbyRuler::RequestBeastGetawayFromCreator() {
  for (const auto& baby : Babies) {
    // A slotted or queued beast has to stay picked: that is what keeps it out of unions.
    if (!baby->Owner().IsActive() || baby->CurrentState() == ePawnState::Lobby_Picked) continue;
    // Only beasts standing over the creator are sent off; the others keep their state.
    if (!LobbyBind().IsOutsideCreator(Vec2(baby->Position()))) baby->SetCurrentState(ePawnState::Lobby_OutFence);
  }
}

// Sets a switch kept apart from the list of holders, so changing it does not drop anyone's hold.
void LobbyRuler::SetBeastsTouchable(bool touchable) {
  isBeastTouchable = touchable;
  ApplyBeastTouch();
}

// The holder is only an address to compare. It is listed once however often it asks, so a single
// release with the same address ends its hold.
void LobbyRuler::HoldBeastTouch(const void* holder) {
  if (std::ranges::find(touchHolders, holder) == touchHolders.end()) touchHolders.push_back(holder);
  ApplyBeastTouch();
}

void LobbyRuler::ReleaseBeastTouch(const void* holder) {
  std::erase(touchHolders, holder);
  ApplyBeastTouch();
}

// Has to follow every change to the switch or the holders, since the colliders keep their last
// setting until told otherwise.
void LobbyRuler::ApplyBeastTouch() {
  for (const auto& baby : Babies) baby->Coll2D()->SetEnabled(IsBeastTouchable());
}

void LobbyRuler::SetSpiritUIAnimationSpeed() {
  for (const auto& baby : Babies) baby->SetLivelyPace();
}

}  // namespace skarn
