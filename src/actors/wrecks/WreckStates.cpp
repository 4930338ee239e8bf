/*
 * Runs a wreck's fall from the explosion to the question whether the stage changes. Enter plays
 * the blast, fixes the depth to reach, resets the speeds and bursts the troops nearby. Doing then
 * lowers the pivot step by step, and at the bottom it rolls the loot, shows the debris and passes
 * on to the death state. Derived states can replace the troop burst and the candy count.
 */
#include "actors/wrecks/WreckStates.h"

#include <algorithm>

#include "actors/RandomChoice.h"
#include "app/App.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/stage/StageChanger.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

namespace {

struct Fall {
  float Depth, StartSpeed;
};
// A boss sinks twice as deep as a building and starts 40 times as fast.
constexpr Fall kBuildingFall{7, 0.05f}, kBossFall{14, 2};
constexpr float kStartAccel = 0.1f, kAccelGrowth = 5;

constexpr std::array kWideBossIDs{4100301, 4108301, 4109301};
constexpr Vec3 kWideBlastGap{8, 0, 0};

}  // namespace

void WreckStateBattle_Destroying::Enter() {
  owner.SetAnimatorByDeath(true);
  playExplosion();
  const Fall fall = owner.AreYouBoss() ? kBossFall : kBuildingFall;
  // Relative to where the pivot stands now, so the fall has the same depth in any zone.
  crumbleTargetY = owner.PivotTrans->Position().y - fall.Depth;
  crumbleSpeed = fall.StartSpeed;
  crumbleAccel = kStartAccel;
  burstTroops();
}

void WreckStateBattle_Destroying::Doing() {
  if (owner.PivotTrans->Position().y <= crumbleTargetY) {
    // Loot, debris and animation come before the death state, whose Enter asks for the stage
    // change; changing the stage destroys the wrecks.
    rollDrops();
    owner.DebrisObj->SetActive(true);
    owner.Animator->SetBool("DeathEnd", true);
    owner.SetCurrentState(ePawnState::Battle_Death);
    return;
  }
  const float step = Time::Delta();
  // The acceleration itself grows, so the fall starts gently. For a building and a step of 0.1,
  // the speed first becomes 0.05 + 0.1 * 0.1 = 0.06, the pivot sinks 0.006, and the acceleration
  // rises from 0.1 to 0.6 for the next step.
  crumbleSpeed += step * crumbleAccel;
  owner.PivotTrans->Translate({0, -step * crumbleSpeed, 0});
  crumbleAccel += step * kAccelGrowth;
}

void WreckStateBattle_Destroying::playExplosion() const {
  const Vec3 position = owner.Position();
  if (!owner.AreYouBoss()) {
    GameHost::PlaySFX(eSFX_Priority::Normal, PickTake("Battle_Wreck_Destory", 3));
    GameHost::WreckDeathLargeFXPool().PopObj(position);
    return;
  }
  GameHost::PlaySFX(eSFX_Priority::Normal, "Boss_exp");
  const Node& blast = App::Instance().FXElements->BossDeathExpFX->Owner();
  const bool isWide = std::ranges::count(kWideBossIDs, owner.Stat.ID) > 0;
  // Wide bosses get three blasts in a row: at x = 20 they go off at 12, 20 and 28.
  if (isWide) GameHost::PlayFX(&blast, position - kWideBlastGap);
  GameHost::PlayFX(&blast, position);
  if (isWide) GameHost::PlayFX(&blast, position + kWideBlastGap);
}

void WreckStateBattle_Destroying::burstTroops() {
  const float width = owner.IsBollard() ? 20 : 30;
  GameHost::BurstTroopInRangeByDelayTime(RangeCreator::GetRangeX(eRangePivot::Center, owner.Position().x, width));
}

int WreckStateBattle_Destroying::drawCandyDropCount() const { return Random::Range(5, 10); }

void WreckStateBattle_Destroying::rollDrops() const {
  constexpr float kMeatFeastChance = 0.1f;
  constexpr int kMeatFeastCount = 25, kMeatPerPickup = 10;
  const WreckStatus& stat = owner.Stat;
  // Called anew for each pickup, so they scatter between 2 and 6 above the wreck's position.
  const auto dropPoint = [base = Vec2(owner.Position())] { return base + Vec2(0, Random::Range(2.0f, 6.0f)); };

  if (Random::Value() < stat.DropChanceGold()) {
    const int coins = Random::Range(6, 11);
    // Whole division drops the remainder: 100 gold in 8 coins pays 12 each, 96 in all. The floor
    // of 1 keeps coins from being worthless, so 3 gold in 8 coins pays 8.
    const std::int64_t worth = std::max<std::int64_t>(stat.DropGold() / coins, 1);
    for (int i = 0; i < coins; ++i) GameHost::RequestGoldDrop(dropPoint(), worth, eGoldDrop::Destruction, 1);
  }
  if (Random::Value() < stat.DropChanceMeat()) {
    // About one meat drop in ten is a feast of 25 pickups; the others give 5 to 15, as the upper
    // bound is excluded.
    const int count = Random::Value() <= kMeatFeastChance ? kMeatFeastCount : Random::Range(5, 16);
    for (int i = 0; i < count; ++i) GameHost::RequestMeatDrop(dropPoint(), kMeatPerPickup);
  }
  if (Random::Value() < stat.DropChanceCandy()) {
    const int count = drawCandyDropCount();
    for (int i = 0; i < count; ++i) GameHost::RequestCandyDrop(dropPoint(), 1);
  }
}

void WreckStateBattle_Death::Enter() { GameHost::StageChanger().CheckStageChange(eBattleStageState::WreckDeath); }

}  // namespace skarn
