#pragma once

#include "lobby/levels/UILevelItem.h"

namespace skarn {

class UIBeastLevelUPEventTrigger;

// The row of one form of a beast. It is a silhouette until that form is discovered.
class UILevelBeastItem : public UILevelItem {
 public:
  int ID = 0;
  Ref<UIBeastLevelUPEventTrigger> HoldLevelUp;
  Ref<Label> Power, Stamina;
  Ref<Node> MutantGuide, SkillLockObj, SkillStatObj;
  Ref<UIStringController> SkillName, SkillDescript;
  Ref<Image> BasePanel, GradePanelA;

  void Bind(int id);
  void SetIcon(int id);
  void ReloadInfo();

  void Declare(Fields& fields) override;

 private:
  void Initialize();
  void SetUnknownState();
  void ShowSkill();

  bool isMutant = false, isUnknownBeast = false, initialized = false;
};

}  // namespace skarn
