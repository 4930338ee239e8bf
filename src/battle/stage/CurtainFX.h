#pragma once

#include "app/Prelude.h"
#include "engine/render/SpriteView.h"

namespace skarn {

// Covers the battle while it is rebuilt. It blends on real time, but holds while the game is paused, so a stage never
// changes behind an ad.
class CurtainFX : public Component {
 public:
  Routine StageClosing();
  Routine StageOpening();
  Routine BossStageOpening();
  void ForceClosing();

  Rgba TargetColor = Rgba::Black();

 protected:
  void OnCreate() override;

 private:
  void blendToward(Rgba color);
  Routine openUntil(float alpha);

  Ref<SpriteView> curtain;
};

}  // namespace skarn
