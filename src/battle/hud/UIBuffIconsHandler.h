#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class UIBuffRemain;

enum class eBuffIconType {
  SupplyBoxSpeedUp,
  SupportFire_Healer,
  SupportFire_Attacker,
  Ads_RewardGoldBuff,
  AT_Field,
  MaxValue
};

// The row of buff icons. Each hides itself when its gauge is full; the gold buff's has no count and is hidden by hand.
class UIBuffIconsHandler : public Component {
 public:
  void ActiveBuffIcon(eBuffIconType type, float duration = 0);  // in stages or seconds, as the icon counts
  void InActiveBuffIcon(eBuffIconType type);
  bool GetBuffIconActiveState(eBuffIconType type) const;
  static bool IsGoldBuffIcon(eBuffIconType type) { return type == eBuffIconType::Ads_RewardGoldBuff; }
  void ListenToStageChangeEvent();

  void Declare(Fields& fields) override;

  std::array<Ref<Node>, std::size_t(eBuffIconType::MaxValue)> BuffIconObjs;

 protected:
  void OnCreate() override;

 private:
  std::array<Ref<UIBuffRemain>, std::size_t(eBuffIconType::MaxValue)> uiBuffIcons;
};

}  // namespace skarn
