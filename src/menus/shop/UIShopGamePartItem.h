/*
 * Declares the shared base of the game-currency rows and its three kinds. Each kind supplies Buy,
 * which Initialize ties to the button, and its own ReloadInfo, which the page calls to bring the
 * row up to date.
 */
#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIShopGamePart;
class UIStringController;

// A row of the game-currency page, priced in candy unless it says otherwise.
class UIShopGamePartItem : public Component {
 public:
  std::string ID;
  Ref<UIStringController> Name;
  Ref<Image> Icon;
  Ref<Button> BuyButton;
  Ref<Label> Cost;
  Ref<Slider> CostGauge;
  // The egg row rewrites it at each reload, and the gold row goes by MeatCost instead.
  int Price = 0;
  // Null until Initialize, which sets it before it ties the button to Buy.
  UIShopGamePart* Master = nullptr;

  virtual void Initialize(UIShopGamePart& master, const std::string& id, int price);
  virtual void ReloadInfo();

  void Declare(Fields& fields) override;

 protected:
  virtual void Buy() = 0;
};

class UIShopGamePartSpeedItem : public UIShopGamePartItem {
 public:
  Ref<Label> RemainTime;
  Ref<Node> MaxMask;

  void ReloadInfo() override;
  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void Buy() override;
  Routine Countdown();
  void ShowRemainTime();
};

class UIShopGamePartMeatGoldItem : public UIShopGamePartItem {
 public:
  double MeatCost = 0;  // in gold

  void ReloadInfo() override;
  void SetCost();

 private:
  void Buy() override;
};

class UIShopGamePartMeatEggItem : public UIShopGamePartItem {
 public:
  void ReloadInfo() override;
  void SetGoodsStat();

 private:
  void Buy() override;
};

}  // namespace skarn
