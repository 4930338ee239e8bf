#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

// What explains the equipment page to the player.
namespace skarn {

// While it is shown, the lane slots wear their beasts' role colours: those that an item of that role reaches.
class UIOnEquip : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

// The arrow from the first inventory slot to the set slots.
class UIEquipGuide : public Component {
  void OnCreate() override;
};

// Keeps a marker on the first inventory slot.
class UIEquipGuideCircle : public Component {
 public:
  Ref<Node> Target;

  void Initialize();
  void Declare(Fields& fields) override;

 private:
  void OnLateFrame() override { Initialize(); }  // the slots are laid out only once their page shows
};

}  // namespace skarn
