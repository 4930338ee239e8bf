#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "menus/help/UIHelpWindow.h"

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

// Keeps the texts that its template gives it, and leaves the beasts' touch alone when it opens.
class UIEquipHelpWindow : public UIHelpWindow {
 public:
  void ShowWindow(int subjectID, int contentID, Action afterFadeIn) override;
};

class UIEquipHelpButton : public Component {
 public:
  Ref<UIEquipHelpWindow> HelpWindow;

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
};

}  // namespace skarn
