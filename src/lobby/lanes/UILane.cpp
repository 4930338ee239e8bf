/*
 * Moves beasts between the lobby floor, the lane slots and the escape queue, and has Ruler()
 * announce each slot change. A drop from the floor enters through CheckBeastDropAction, a dragged
 * slot icon through CheckSlotTouchEndState. An ejected beast is queued by SetBeastESCReady, and
 * RunEscapeQueue later brings it back to the floor. The queue lives in UserProperty, while
 * entryDic holds the matching icons by the record's Serial.
 */
#include "lobby/lanes/UILane.h"

#include <algorithm>

#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/lanes/EscapePanel.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/machines/UIBeastTrash.h"
#include "lobby/machines/UIMutantMachine.h"

namespace skarn {
namespace {

constexpr float kEscapePeriod = 4;  // real seconds a beast

template <class Visit>
void ForEachLoadedSlot(Visit visit) {
  // Components such as UIOnNoneListScreen call in from OnEnable, which can run before the lobby is
  // set up.
  if (!Ruler().IsInitialized) return;
  for (const auto& [id, slot] : LobbyScene().LaneSlots) visit(*slot);
}

}  // namespace

void UILane::Initialize() {
  LobbyScene().BeastESCAnim->Play("Hide");
  LobbyScene().BeastESCPool->Initialize();
  for (const auto& [id, slot] : LobbyScene().LaneSlots) slot->HoldChecker->IsEnable = false;
}

void UILane::CheckBeastDropAction(BeastSpirit& beast) {
  SubScene_Lobby& lobby = LobbyScene();
  // Only one target takes the beast, tested in this order: slot, machine, trash, floor. A union is
  // requested only after a drop on the floor, and not for a locked beast.
  if (UIBeastLaneSlot* slot = IsTouchEndOverSlot()) {
    slot->EntryBeast(beast);
  } else if (lobby.MutantMachine->IsOverSlot) {
    lobby.MutantMachine->RequestChangeBeast(beast);
  } else if (lobby.BeastTrash->IsTouchEnter()) {
    lobby.BeastTrash->RequestDeleteBeast(beast);
  } else {
    beast.DropOnLobby();
    if (!beast.SelfData->IsLock) Ruler().RequestMenualUnion(beast);
  }
}

UIBeastLaneSlot* UILane::IsTouchEndOverSlot() const {
  for (const auto& [id, slot] : LobbyScene().LaneSlots) {
    if (slot->IsOverSlot) return slot;
  }
  return nullptr;
}

void UILane::CheckSlotTouchEndState(UIBeastLaneSlot& touchedDown) {
  if (UIBeastLaneSlot* target = IsTouchEndOverSlot()) {
    SwapSlotBeast(touchedDown, *target);
  } else {
    touchedDown.EjectBeast(false);
  }
}

// A drop from the floor passes false for both flags: the record leaves BeastInLobby and the entry
// is announced. Initializing announces the entry but leaves that list alone. A swap does neither,
// since SwapSlotBeast announces the exchange once for both slots.
void UILane::SetBeastSlotIconMode(int slotID, BeastSpirit& beast, bool isSwap, bool isInitialize) {
  UIBeastLaneSlot& slot = *LobbyScene().LaneSlots[slotID];
  const BeastDataPtr record = beast.SelfData;
  slot.AssignedSpirit = &beast;
  slot.SetRole(record->Role());
  beast.Owner().SetActive(false);
  beast.Owner().SetParent(slot.BeastParent, Keep::Local);
  slot.CreateIcon(beast);
  // Where it will stand if the game is loaded while it waits in the escape queue.
  record->SetGrid(Random::Range(0, SubScene_Lobby::kGridSize), SubScene_Lobby::kGridSize - 1);

  if (!isSwap && !isInitialize) std::erase(UserProperty::BeastInLobby, record);
  if (!isSwap) Ruler().RequestSlotEntrySay({slotID, record});
  GameHost::ReloadBattleBeastStamina();
}

void UILane::SetBeastESCReady(int slotID, BeastSpirit& beast) {
  UserProperty::BeastEscQueue.push_back(beast.SelfData);
  entryDic.Add(beast.SelfData->Serial, &LobbyScene().BeastESCPool->Pop(beast.ID()));
  // One routine serves the whole queue. A beast that joins while it runs waits its turn, so two
  // ejected together return after about 4 and 8 seconds.
  if (!escape.IsRunning()) escape = LobbyScene().StartRoutine(RunEscapeQueue());
  Ruler().RequestSlotEjectSay({slotID});
}

Routine UILane::RunEscapeQueue() {
  LobbyScene().BeastESCAnim->Play("Show");
  for (float timer = 0; !UserProperty::BeastEscQueue.empty();) {
    co_await NextFrame();
    // Paused frames add nothing to the wait.
    if (IsGamePaused()) continue;
    timer += Time::RealDelta();
    if (timer < kEscapePeriod) continue;
    timer = 0;
    ReturnOldest();
  }
  LobbyScene().BeastESCAnim->Play("Hide");
}

void UILane::ReturnOldest() {
  if (UserProperty::BeastEscQueue.empty()) return;
  const BeastDataPtr record = UserProperty::BeastEscQueue.front();
  UserProperty::BeastEscQueue.pop_front();
  // The icon goes back to the pool before its entry is removed; a record without an icon skips
  // this step.
  if (const auto* icon = entryDic.Find(record->Serial)) LobbyScene().BeastESCPool->Push(**icon);
  entryDic.Remove(record->Serial);
  if (BeastSpirit* beast = Ruler().FindBaby(*record)) SetBeastReturnLobby(*beast);
}

void UILane::SetBeastReturnLobby(BeastSpirit& beast) {
  // Whether beasts can be touched may have changed while this one was away, so its collider takes
  // the present state.
  beast.Coll2D()->SetEnabled(Ruler().IsBeastTouchable());
  // Keep::Local carries this position over to the new parent, so the beast appears half a unit
  // below that parent's origin.
  beast.Owner().SetLocalPosition({0, -0.5f, 0});
  beast.Owner().SetParent(LobbyScene().BeastParent, Keep::Local);
  beast.TakeSerialPlace();
  beast.SetBeastSize(LobbyRuler::GetBeastSize(beast.ID()));
  beast.Owner().SetActive(true);
  beast.DropOnLobby();
  // Undoes the removal made when the beast entered its slot.
  UserProperty::BeastInLobby.push_back(beast.SelfData);
}

void UILane::SwapSlotBeast(UIBeastLaneSlot& slotA, UIBeastLaneSlot& slotB) {
  // Both beasts are remembered before either slot is cleared. An empty target makes this a plain
  // move: with X in slot 1 and nothing in slot 3, X ends in 3 and slot 1 is empty.
  BeastSpirit* beastA = slotA.AssignedSpirit;
  BeastSpirit* beastB = slotB.AssignedSpirit;
  for (UIBeastLaneSlot* slot : {&slotA, &slotB}) {
    slot->DeleteAssign();
    slot->DeleteIcon();
  }
  if (beastB) SetBeastSlotIconMode(slotA.SlotID(), *beastB, true, false);
  if (beastA) SetBeastSlotIconMode(slotB.SlotID(), *beastA, true, false);
  CheckSlotActive();
  Ruler().RequestSlotSwapSay({slotA.SlotID(), slotB.SlotID()});
  GameHost::ReloadBattleBeastStamina();
}

// Marks the one occupied slot as the last, so that EjectBeast can refuse to empty it. With two
// occupied neither is marked; once one leaves, the other is. It must run after each change of
// assignment, or the marks go stale.
void UILane::CheckSlotActive() {
  const auto& slots = LobbyScene().LaneSlots;
  const auto occupied = std::ranges::count_if(slots, [](const auto& entry) { return entry.second->IsAssigned(); });
  for (const auto& [id, slot] : slots) {
    if (occupied == 1 && slot->IsAssigned()) {
      slot->SetLastSlot();
    } else {
      slot->SetNoLastSlot();
    }
  }
}

void UILane::SetAllLaneSlotEnableState() {
  ForEachLoadedSlot([](UIBeastLaneSlot& slot) {
    // A slot stays locked until its stage is cleared: one that needs stage 10 is skipped at 9 and
    // enabled at 10.
    if (UserProperty::MaxClearStage.Value() < GameData::Instance().LaneSlotUnlockStageDic[slot.SlotID()]) return;
    slot.SetEnable(true);
    // Taking drops and checking for holds exclude each other; SetAllLaneSlotDisableState sets both
    // the other way round.
    slot.HoldChecker->IsEnable = false;
  });
}

void UILane::SetAllLaneSlotDisableState() {
  ForEachLoadedSlot([](UIBeastLaneSlot& slot) {
    slot.SetEnable(false);
    slot.HoldChecker->IsEnable = true;
  });
}

void UILane::SetAllLaneSlotShowRoleColor() {
  ForEachLoadedSlot([](UIBeastLaneSlot& slot) { slot.ShowBeastRoleColor(); });
}

void UILane::SetAllLaneSlotHideRoleColor() {
  ForEachLoadedSlot([](UIBeastLaneSlot& slot) { slot.HideBeastRoleColor(); });
}

}  // namespace skarn
