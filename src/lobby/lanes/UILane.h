#pragma once

#include "data/records/BeastData.h"
#include "engine/core/OrderedMap.h"
#include "engine/routine/Routine.h"

namespace skarn {

class BeastSpirit;
class UIBeastLaneSlot;
class UILaneESCElement;

// Controls the five lane slots: routes each released beast, tells the battle, and runs the escape queue through
// which a beast taken out of a slot comes back to the floor.
class UILane {
 public:
  void Initialize();

  void CheckBeastDropAction(BeastSpirit& beast);
  UIBeastLaneSlot* IsTouchEndOverSlot() const;  // the slot under the pointer, or null
  void CheckSlotTouchEndState(UIBeastLaneSlot& touchedDown);

  void SetBeastSlotIconMode(int slotID, BeastSpirit& beast, bool isSwap, bool isInitialize);
  void SetBeastESCReady(int slotID, BeastSpirit& beast);
  void SetBeastReturnLobby(BeastSpirit& beast);
  void SwapSlotBeast(UIBeastLaneSlot& slotA, UIBeastLaneSlot& slotB);
  void CheckSlotActive();

  // These do nothing until the beasts are loaded. A disabled slot takes no drops, and a hold on it shows its beast.
  void SetAllLaneSlotEnableState();
  void SetAllLaneSlotDisableState();
  void SetAllLaneSlotShowRoleColor();
  void SetAllLaneSlotHideRoleColor();

 private:
  Routine RunEscapeQueue();
  void ReturnOldest();

  OrderedMap<std::uint64_t, Ref<UILaneESCElement>> entryDic;  // by the beast's serial
  RoutineHandle escape;
};

}  // namespace skarn
