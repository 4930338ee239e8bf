#pragma once

#include "actors/bosses/Boss.h"

namespace skarn {

class FXDestroySelf;
class FXElements;

// A boss whose attack is twenty strikes on every beast in front of it.
class BossArea : public Boss {
 public:
  void Initialize() override;
  void Fire() override;
  void PrepareBossPower() override { setBossPower(oneTimeAttackDamageCount); }

 protected:
  struct Barrage {
    float Duration, WindUp;  // seconds
    const char* Sound;
    Ref<FXDestroySelf> FXElements::*HitFX;
  };

  explicit BossArea(const Barrage& barrage);

 private:
  static constexpr int oneTimeAttackDamageCount = 20;

  Routine fire();

  Barrage barrage;
  RangeXInfo attackRangeInfo;
};

class BossRocket : public BossArea {
 public:
  BossRocket();
};

class BossAudioMania : public BossArea {
 public:
  BossAudioMania();
};

}  // namespace skarn
