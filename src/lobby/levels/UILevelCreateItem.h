#pragma once

#include "data/Kinds.h"
#include "lobby/levels/UILevelItem.h"

namespace skarn {

// The row of one of the creator's functions, and the base of the other rows that describe a function.
class UILevelCreateItem : public UILevelItem {
 public:
  Ref<UIStringController> ItemDescript, StatusName, StatusValue;
  eLobbyStatus ItemType = eLobbyStatus::Space;

  // Hides the row below that account level, and otherwise shows and reloads it.
  void ShowFromLevel(int accountLevel);

  void SetItemType(eLobbyStatus type);
  virtual void InitializeStrings();
  virtual void InitializeButton();
  virtual void ReloadInfo();

  void Declare(Fields& fields) override;

 protected:
  int FunctionLevel() const;

 private:
  void ReloadLevelInfo();  // tells the rest of the lobby of a new level
};

}  // namespace skarn
