#pragma once

#include <optional>

#include "data/Kinds.h"
#include "lobby/levels/UILevelItem.h"

namespace skarn {

class UIBeastLevelUPEventTrigger;
struct EquipBonuses;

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
  void ReloadInfo(const EquipBonuses& equipment);  // for a whole page, which sums the equipment once

  void Declare(Fields& fields) override;

 private:
  void Initialize();
  void SetUnknownState();
  void ShowSkill();

  // What the texts show, so that they are written again only when it changes.
  struct Shown {
    eLang Language{};
    int Level = 0;
    double Power = 0, Stamina = 0, Price = 0;  // no price at the last level
  };
  std::optional<Shown> shown;
  bool isMutant = false, isUnknownBeast = false, initialized = false;
};

}  // namespace skarn
