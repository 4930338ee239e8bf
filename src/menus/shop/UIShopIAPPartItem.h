#pragma once

#include <string>

#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace skarn {

class UIShopIAPPart;
class UIStringController;

// One product of the real-money page.
class UIShopIAPPartItem : public Component {
 public:
  eShopGoods ItemType = eShopGoods::IAP;
  std::string ID;
  Ref<UIStringController> Name, Bonus, Omake;  // candy, bonus candy and extra gold
  Ref<Node> BonusObj, OmakeObj;
  Ref<Image> Icon;
  Ref<Button> BuyButton;
  Ref<Label> Cost;
  UIShopIAPPart* Master = nullptr;

  virtual void Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price);

  void Declare(Fields& fields) override;
};

class UIShopIAPPartPackItem : public UIShopIAPPartItem {
 public:
  Ref<UIStringController> PackageName, Total;

  void Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price) override;
  void Declare(Fields& fields) override;
};

class UIShopIAPPartGrowthItem : public UIShopIAPPartItem {
 public:
  Ref<UIStringController> PackageName, Descript;
  Ref<Image> Back;
  Ref<Node> Emphasis, OneTimeLebel, AddDescriptText;

  void Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price) override;
  // These take the pack's place in the growth order, from 0.
  void SetColor(int position);
  void SetRomeNumber(int position);
  static std::string_view Numeral(int position);
  void ExecuteEmphasis();

  void Declare(Fields& fields) override;
};

// A row of two products.
class UIShopBookTypeElement : public Component {
 public:
  Ref<UIShopIAPPartItem> ItemSample, ItemLeft, ItemRight;

  void Initialize();
  void Declare(Fields& fields) override;
};

// The title above a group of products.
class UIShopMargin : public Component {
 public:
  Ref<UIStringController> GroupTitle;

  void Declare(Fields& fields) override;
};

}  // namespace skarn
