/*
 * Paints a row's price button by whether the player can pay, and plays a short pop on the row. The
 * two SetButtonState methods compare the purse with the price and end in the enabled or the
 * disabled look. RunLevelUpFX stretches Body and hands it to the LevelUpFX routine; lvUpFXCanceler
 * holds that routine so that a quick second purchase replaces the first pop instead of fighting it
 * over the scale.
 */
#include "lobby/levels/UILevelItem.h"

#include "app/scenes/Scene_World.h"
#include "app/text/UIStringController.h"
#include "battle/GameHost.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"

namespace skarn {
namespace {

struct PopStep {
  Vec3 Scale;
  float Seconds;
};
constexpr PopStep kPop[] = {{{1.035f, 1.1f, 1}, 0.075f}, {{1, 1, 1}, 0.12f}};

}  // namespace

void UILevelItem::SetButtonStateCandy(std::int64_t lvUpCost) {
  if (UserProperty::Candy.Value() >= lvUpCost) return SetEnableLevelButton();
  SetDisableLevelButton();
  // Has to follow SetDisableLevelButton, which empties the gauge. With 30 candy against a price of
  // 120 it stands at a quarter.
  CostGauge->SetValue(UserProperty::Candy.GetRatio(double(lvUpCost)));
}

void UILevelItem::SetButtonStateGold(double lvUpCost) {
  if (lvUpCost <= UserProperty::Gold.Value()) return SetEnableLevelButton();
  SetDisableLevelButton();
  CostGauge->SetValue(UserProperty::Gold.GetRatio(lvUpCost));
}

void UILevelItem::SetEnableLevelButton() {
  const Scene_World& world = *GameHost::Bind();
  LevelUp->SetEnabled(true);
  LevelUp->Face()->Color = IsCandy ? world.BaseEnableColorCandy : world.BaseEnableColorGold;
  CostGauge->SetValue(1);
}

void UILevelItem::SetDisableLevelButton() {
  LevelUp->SetEnabled(false);
  LevelUp->Face()->Color = GameHost::Bind()->BaseDisableColor;
  CostGauge->SetValue(0);
}

void UILevelItem::RunLevelUpFX() {
  if (!Owner().IsActive()) return;
  Body->SetLocalScale({1.004f + 0.025f * Random::Value(), 1.008f + 0.075f * Random::Value(), 1});
  ParticleEffect& burst = *LobbyScene().LevelUpFX;
  // The lobby has one burst for its rows, so it is moved here before it plays.
  burst.Owner().SetPosition(Body->Position());
  burst.Play();
  lvUpFXCanceler.Stop();
  lvUpFXCanceler = StartRoutine(LevelUpFX());
}

Routine UILevelItem::LevelUpFX() {
  for (const PopStep& step : kPop) {
    for (float elapsed = 0; elapsed < step.Seconds;) {
      co_await NextFrame();
      // A paused frame adds no time, so the pop waits and then goes on.
      if (IsGamePaused()) continue;
      elapsed += Time::RealDelta();
      // Starts from the current scale, not the step's first one, so the pull tightens as elapsed
      // grows.
      Body->SetLocalScale(Lerp(Body->LocalScale(), step.Scale, elapsed / step.Seconds));
    }
  }
  Body->SetLocalScale(1);
}

void UILevelItem::OnDisable() {
  // The row may be hidden in the middle of a pop, which would otherwise leave Body stretched.
  if (Body) Body->SetLocalScale(1);
}

void UILevelItem::Declare(Fields& fields) {
  FIELDS(IsCandy, Body, Icon, Level, ItemName, MaxLevelMask, LevelUp, Cost, CostGauge, Next);
}

}  // namespace skarn
