#pragma once

#include "lobby/equipment/slots/UIEquipSlot.h"

namespace skarn {

// Asks before it destroys what is dropped on it; again when it is next shown, if the question went unanswered.
class UIEquipTrashSlot : public UIEquipSlot {
 public:
  void SetPlaceEquip(const EquipData& item) override;

 private:
  void OnEnable() override;
  void Discard();
  void Cancel();

  bool isAsking = false;
};

// Takes a find that the inventory has no room for. It is visible only while it holds one.
class UIEquipEmergencySlot : public UIEquipSlot {
 public:
  Ref<Node> AlertMark;

  void SetPlaceEquip(const EquipData& item) override;
  void SetClearEquip() override;
  void OnPointerDownDelegate(const PointerEvent& event) override;
  void SetMarkActive();
  void SetMarkDeactive();

  void Declare(Fields& fields) override;
};

// One of the microwave's two plates.
class UIEquipMicrowaveSlot : public UIEquipSlot {
 public:
  void SetPlaceEquip(const EquipData& item) override;
  void SetClearEquip() override;
};

}  // namespace skarn
