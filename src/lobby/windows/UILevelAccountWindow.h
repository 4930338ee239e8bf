#pragma once

#include <vector>

#include "lobby/windows/UIRewardWindow.h"

namespace engine {
class Label;
}

namespace skarn {

// The list of what a new account level opens.
class UILevelAccountWindowSub : public Component {
 public:
  static constexpr int kNoFunc = -1;

  std::vector<Ref<Label>> InfoText;

  void AddNewFunc(int tabID, int funcID);  // text ids
  void CombineText();                      // shows what was added since the last time, or hides the list

  void Declare(Fields& fields) override;

 private:
  struct ActiveInfo {
    int TabID, FuncID;
  };

  std::vector<ActiveInfo> Infos;
};

// Presents a new account level. Closing it grants that level's bonuses and shows the next queued level.
class UILevelAccountWindow : public UIRewardWindow {
 public:
  Ref<Label> Level, Candy, Meat;
  Ref<Node> CandyObj, MeatObj;
  Ref<UILevelAccountWindowSub> SubWindow;

  void ShowWindow(int lv, int candy, int meat, Action afterFadeIn);

  void Declare(Fields& fields) override;

 private:
  void OnClosed() override;
  void ListNewFunctions();
  void ExecuteLevelUpBonus();

  int currentUILv = 0;
};

}  // namespace skarn
