#pragma once

#include <array>

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class ParticleEffect;
class Slider;
}  // namespace engine

namespace skarn {

class FXDestroySelf;
class UISupportFireCoolTime;

enum class eSupportFire { DropFire, Healer, Attacker };

// The buttons of the three support fires, and a fourth for invincibility that nothing shows.
class UISupportFires : public Component {
 public:
  static constexpr int kButtonCount = 4, kInvincibility = 3;

  void SetActiveButtons(eSupportFire type, bool isActive, bool activeEmphasis);
  void SetStateByLoad();
  bool IsUsableInvincibility() const;
  void CheckInvincibilityButton();

  const Broadcaster<>& OnClickSupportFire1Broadcaster() const { return onClickButtonMICs[0].Broadcaster(); }
  const Broadcaster<>& OnClickSupportFire2Broadcaster() const { return onClickButtonMICs[1].Broadcaster(); }
  const Broadcaster<>& OnClickSupportFire3Broadcaster() const { return onClickButtonMICs[2].Broadcaster(); }
  const Broadcaster<>& OnClickSupportFire4Broadcaster() const { return onClickButtonMICs[3].Broadcaster(); }
  // Said for any button, once the use is counted.
  const Broadcaster<>& OnClickSupportFire() const { return onClickSupportFireMIC.Broadcaster(); }

  void Declare(Fields& fields) override;

  std::array<Ref<Button>, kButtonCount> Buttons;  // each is shown and hidden with its parent
  std::array<Ref<ParticleEffect>, kButtonCount> EnableFX;
  std::array<Ref<FXDestroySelf>, kButtonCount> EmphasisFX;
  std::array<Ref<Node>, kButtonCount> CoolTimeHandlerObjs;

 private:
  void Initialize();
  void onClick(int index);
  void onFinishCoolTime(int index);
  void showReady(int index, bool isReady);

  std::array<Ref<UISupportFireCoolTime>, kButtonCount> uiCoolTimeHandler;
  std::array<bool, kButtonCount> isClicked{};
  std::array<Broadcaster<>::MIC, kButtonCount> onClickButtonMICs;
  Broadcaster<>::MIC onClickSupportFireMIC;
  Ref<Slider> m_kSlider;  // the invincibility button's
  bool isIntialized = false;
};

}  // namespace skarn
