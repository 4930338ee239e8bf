/*
 * Decides which speed and gold buffs are running, shows them as icons and turns the speed buffs
 * into the game's time scale. The IsActive queries look const but push their answer to the icon
 * through GameLink on each call. SetGameSpeedBuff adds up the active shares and remembers the sum
 * in GameSpeedBuffRatioCached, so an unchanged ratio costs no retiming.
 */
#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"

namespace skarn {
namespace {

// In tenths of normal speed.
constexpr int gameSpeedBuffRatioDefault = 10;
// The shares add up rather than multiply: with all four active the ratio is 10 + 4 + 5 + 5 + 5 =
// 29, a time scale of 2.9.
constexpr int gameSpeedBuffRatioSupplyBox = 4;
constexpr int gameSpeedBuffRatioPurchase = 5;
constexpr int gameSpeedBuffRatioAD = 5;
constexpr int gameSpeedBuffRatioStage = 5;
constexpr int gameSpeedBuffRatioStageStandard = 100;  // the stage that earns the last of them

bool WithIcon(eSpeedUpAcquirePath path, bool isActive) {
  GameLink::Current().SetSpeedUpIcon(path, isActive);
  return isActive;
}

}  // namespace

bool GameData::IsPurchaseSpeedUp() const {
  return WithIcon(eSpeedUpAcquirePath::Purchase, UserProperty::IsRemainShopSpeedBuff());
}

bool GameData::IsActiveADSpeedUp() const {
  return WithIcon(eSpeedUpAcquirePath::AdsReward, UserProperty::IsUnderCoolTime(eCoolTime::ADSpeedBuff));
}

bool GameData::IsActiveStageBuffSpeedUp() const {
  return WithIcon(eSpeedUpAcquirePath::StageBuff,
                  UserProperty::MaxClearStage.Value() >= gameSpeedBuffRatioStageStandard);
}

bool GameData::IsActiveADGoldBuff() const {
  const bool isActive = UserProperty::IsUnderCoolTime(eCoolTime::ADGoldBuff);
  GameLink::Current().SetGoldBuffIcon(isActive);
  return isActive;
}

// Called for the icon updates alone; the answers are dropped on purpose.
void GameData::ReloadBuffIcons() const {
  IsPurchaseSpeedUp();
  IsActiveADSpeedUp();
  IsActiveADGoldBuff();
}

void GameData::SetGameSpeedBuff(bool forceSetup) {
  int ratio = gameSpeedBuffRatioDefault;
  if (IsActiveSupplyBoxSpeedUp) ratio += gameSpeedBuffRatioSupplyBox;
  if (IsPurchaseSpeedUp()) ratio += gameSpeedBuffRatioPurchase;
  if (IsActiveADSpeedUp()) ratio += gameSpeedBuffRatioAD;
  if (IsActiveStageBuffSpeedUp()) ratio += gameSpeedBuffRatioStage;
  // This test has to follow the queries above, which refresh their icons even when the ratio stays
  // the same. Pass forceSetup when the time scale must be set again at an unchanged ratio.
  if (ratio == GameSpeedBuffRatioCached && !forceSetup) return;

  GameSpeedBuffRatioCached = ratio;
  // A buff that starts or ends under a window keeps the game paused; the resume applies the new ratio.
  if (!GameLink::Current().IsGamePaused()) Time::SetScale(float(ratio) / gameSpeedBuffRatioDefault);
  GameLink::Current().RetimeLobbyBeasts();
}

void GameData::UpdateSupplyBoxSpeedUpRemainStageCount() {
  // The order in the condition matters: an inactive buff returns before the counter is touched. A
  // count of 3 drops to 2 and the buff goes on; a count of 1 reaches 0 and ends it. The speed
  // itself changes at the next SetGameSpeedBuff.
  if (!IsActiveSupplyBoxSpeedUp || --RemainActiveSupplyBoxSpeedUpConut > 0) return;
  RemainActiveSupplyBoxSpeedUpConut = 0;
  IsActiveSupplyBoxSpeedUp = false;
}

}  // namespace skarn
