#pragma once

#include <string>
#include <vector>

#include "app/events/Broadcaster.h"
#include "data/records/EquipData.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace skarn {

class UIEquipInventorySlot;
class UIEquipSetSlot;
class UIEquipSlot;

// The equipment page. The player's list of items is the truth; the slots only show it, and report their touches here.
class UIEquip {
 public:
  enum class eTouchState { NoEvent, BeginTouch, Drag, HoldTouch };

  // By place.
  OrderedMap<int, Ref<UIEquipSetSlot>> SetSlotDic;
  OrderedMap<int, Ref<UIEquipInventorySlot>> InvenSlotDic;

  const Broadcaster<>& OnEquipCookBroadcaster() const { return onEquipCookMic.Broadcaster(); }
  const Broadcaster<>& OnEquipLootBroadcaster() const { return onEquipLootMic.Broadcaster(); }

  void Initialize();
  void ReloadInfo();
  void ReloadByCandy();
  void SetReadyUnlockableInven();
  void ShowEquipGuide();
  void EmphasizeSetSlots(eBeastRole role);  // the unlocked ones that hold an item of that role

  static EquipDataPtr GetItemInSlot(int place);  // null when it is empty
  UIEquipSlot* GetSlot(int place) const;         // null for a place that has none
  int GetFirstEmptyInvenSlotID() const;          // the emergency place when the inventory is full

  void LootEquipItem(int itemID);  // a random item for an id of 0 or less
  void MoveItem(EquipData& item, int place);
  void SwapItem(int placeA, int placeB);
  void RequestThrowAwayItem(int place);
  void RestoreTrashedItem();  // to where it came from, or else like a find

  // The first three need an item on each plate.
  void RequestStartCook();
  float GetBaseCookTimeMin() const;
  void RequestPrepareCookedItem();
  void PickOutCookedItem(const EquipDataPtr& item);

  static std::string GetItemFullNameSet(int itemID, int level);  // with colour tags
  static Rgba GetGradeColor(int grade);
  static Rgba GetLevelColor(int level);
  static Rgba GetRoleColor(eBeastRole role);
  static Sprite GetItemIcon(int itemID);

  void OnTouchDown(int place);
  void OnStartHold(int place);
  void OnStartDrag(int place);
  void OnDraging(Vec3 position);
  void OnTouchUp(int place);
  int GetCurrentTouchOverSlot() const;  // 0 when the pointer is over no usable slot

 private:
  struct DragItem {
    int StartSlot = 0;
    Ref<Node> ItemObj;
    Ref<Image> Icon;
  };

  void AddSlot(UIEquipSlot& slot, int place);
  void CreateSetSlots();
  void CreateInventorySlots();
  void UnlockReachedSetSlots();

  OrderedMap<int, Ref<UIEquipSlot>> allSlots;  // in the order that a drop tries them
  DragItem CurrentPickItem;
  eTouchState TouchState = eTouchState::NoEvent;
  int placeBeforeTrash = EquipPlace::kTrash;  // the trash itself when it is not known
  Broadcaster<>::MIC onEquipCookMic, onEquipLootMic;
  Subscriptions subscriptions;
};

// "RRGGBBAA", for a text's colour tags.
std::string ColorTagHex(Rgba color);

}  // namespace skarn
