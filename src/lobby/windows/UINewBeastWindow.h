#pragma once

#include <array>

#include "lobby/windows/UIRewardWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace skarn {

class UIStringController;

// Presents a kind of beast on its first discovery.
class UINewBeastWindow : public UIRewardWindow {
 public:
  struct StatUI {
    Ref<Label> Basis, Total;  // without and with the player's bonuses
    Ref<Node> Emphasis;

    void Declare(Fields& fields);
  };

  Ref<Image> Grade, Icon;
  Ref<UIStringController> BeastName;
  Ref<Label> Candy;
  std::array<StatUI, 4> UIStat;  // power, stamina, gold chance, critical chance

  void ShowWindow(int id, int candy, Action afterFadeIn);

  void Declare(Fields& fields) override;

 private:
  void OnClosed() override;
  void ShowStats(int id);

  bool showMutantMachine = false;
};

}  // namespace skarn
