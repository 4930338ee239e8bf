/*
 * Looks after the equipment: puts one better spare into the weakest open slot, makes room in the
 * bag, then loads or empties the microwave. Every choice compares items by Merit, and SpareItems
 * is read again after a move because the move changes where items lie.
 */
#include <algorithm>

#include "data/UserProperty.h"
#include "engine/scene/World.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipMicrowaveButton.h"
#include "lobby/equipment/slots/UIEquipSlot.h"
#include "playtest/bot/Habits.h"

namespace playtest {
namespace {

// One grade is worth 20 levels: grade 3 at level 5 gives 65 and beats grade 2 at level 24 with 64.
// An empty place gives 0.
int Merit(const EquipDataPtr& item) { return item ? 20 * item->Grade() + item->Level : 0; }
UIEquipSlot& SlotAt(int place) { return *Ruler().EquipMaster->GetSlot(place); }

void Move(Hand& hand, int from, int to) {
  hand.Drag(SlotAt(from).Owner(), Hand::OnScreen(SlotAt(to).Owner()));
  hand.ClearScreen(to == EquipPlace::kTrash ? Hand::Yes::Left : Hand::Yes::Right);
}

// The worst first.
std::vector<EquipDataPtr> SpareItems() {
  std::vector<EquipDataPtr> items;
  for (const EquipDataPtr& item : UserProperty::EquipList) {
    if (EquipPlace::IsInventory(item->Place) || item->Place == EquipPlace::kEmergency) items.push_back(item);
  }
  std::ranges::stable_sort(items, {}, Merit);
  return items;
}

void EquipTheBest(Hand& hand) {
  const std::vector<EquipDataPtr> spare = SpareItems();
  // Zero means that no open slot has been found yet, so it must not be the number of a set slot.
  int worst = 0;
  for (int place = EquipPlace::kFirstSet; place <= EquipPlace::kLastSet; ++place) {
    if (SlotAt(place).IsLocked()) continue;
    if (worst == 0 || Merit(UIEquip::GetItemInSlot(place)) < Merit(UIEquip::GetItemInSlot(worst))) worst = place;
  }
  if (worst != 0 && !spare.empty() && Merit(spare.back()) > Merit(UIEquip::GetItemInSlot(worst))) {
    Move(hand, spare.back()->Place, worst);
  }
}

void Cook(Hand& hand) {
  using State = UIEquipMicrowaveButton::MachineState;
  const UIEquipMicrowaveButton& microwave = *World::FindAll<UIEquipMicrowaveButton>().at(0);
  if (microwave.CurrentState == State::Cooking) return;
  if (microwave.CurrentState != State::Finished) {
    for (const int plate : {EquipPlace::kPlateA, EquipPlace::kPlateB}) {
      // Read anew for each plate, since filling the first one takes the best spare away.
      const std::vector<EquipDataPtr> spare = SpareItems();
      if (!UIEquip::GetItemInSlot(plate) && !spare.empty()) Move(hand, spare.back()->Place, plate);
    }
  }
  // The state is read again here, as filling the plates may have made the machine ready.
  if (microwave.CurrentState == State::Ready || microwave.CurrentState == State::Finished) hand.Click(microwave.Button);
  hand.ClearScreen();
}

}  // namespace

void TendGear(Hand& hand) {
  if (UserProperty::EquipList.empty() || !hand.Open(Tab::Gear)) return;
  EquipTheBest(hand);
  // What comes out of the microwave needs a place in the bag.
  if (Ruler().EquipMaster->GetFirstEmptyInvenSlotID() == EquipPlace::kEmergency) {
    const std::vector<EquipDataPtr> spare = SpareItems();
    // The comparison serves as the index: 1 if the worst spare lies in the emergency place, which
    // skips it for the next worst, otherwise 0.
    Move(hand, spare[spare[0]->Place == EquipPlace::kEmergency]->Place, EquipPlace::kTrash);
  }
  Cook(hand);
}

}  // namespace playtest
