#pragma once

#include "lobby/touch/UIEventTrigger.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace skarn {

class EquipData;
class UIEquip;

// Shows the item at one place, and tells the page of touches, holds and drags. A locked slot ignores them.
class UIEquipSlot : public UIEventTrigger {
 public:
  int SlotID = 0;  // its place

  Ref<Button> Slot;
  Ref<Image> Icon;
  Ref<Label> Level;
  Ref<Node> LockMask;

  bool IsLocked() const;

  virtual void Initialize(UIEquip& page, int place);
  virtual void SetLockSlot();
  virtual void SetUnlockSlot();
  virtual void SetPlaceEquip(const EquipData& item);
  virtual void SetClearEquip();
  void SetCleanIcon();
  void SetPickedEquip();  // fades the item while it is dragged away

  void OnPointerDownDelegate(const PointerEvent& event) override;
  void OnPointerEnterDelegate(const PointerEvent& event) override;
  void OnPointerExitDelegate(const PointerEvent& event) override;
  void OnPointerUpDelegate(const PointerEvent& event) override;
  void OnPointerBeginDragDelegate(const PointerEvent& event) override;
  void OnPointerDragDelegate(const PointerEvent& event) override;
  void StartDetectHold() override;

  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override;

  UIEquip* EquipMaster = nullptr;

 private:
  void SetOver(bool isOver);

  Vec2 FirstTouchPos{}, DragStartPos{};  // on the screen
};

}  // namespace skarn
