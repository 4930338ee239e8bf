/*
 * Builds a boss whose fighting is done by flying troops that it creates. `Initialize` makes them,
 * `PrepareBossPower` shares the power among them, and the destroying and death states take them
 * down with the boss. `BossSubTroops` ties these steps together: it has to be filled before the
 * power is set, and `DestorySubTroops` empties it on death or when the boss is destroyed,
 * whichever comes first.
 */
#include "actors/bosses/BossUnderConstructB.h"

#include "actors/RandomChoice.h"
#include "actors/spawning/StreetObjects.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/wrecks/WreckStates.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "data/IDFinder.h"

namespace skarn {

namespace {

class BossStateBattle_UnderConstructB_Destroying : public WreckStateBattle_Destroying {
 public:
  explicit BossStateBattle_UnderConstructB_Destroying(BossUnderConstructB& boss)
      : WreckStateBattle_Destroying(boss), bossUnderConstructB(boss) {}

 private:
  // Leaves the troops in the list; they are destroyed on entering the death state.
  void burstTroops() override {
    for (const Ref<Troop>& troop : bossUnderConstructB.BossSubTroops) {
      troop->PlayTroopExplosionFX({});
      troop->BurstWithoutGenerator();
      troop->Owner().SetActive(false);  // or it would go on firing unseen
    }
  }
  int drawCandyDropCount() const override { return Random::Range(1, 6); }

  BossUnderConstructB& bossUnderConstructB;
};

class BossStateBattle_UnderConstructB_Death : public WreckStateBattle_Death {
 public:
  explicit BossStateBattle_UnderConstructB_Death(BossUnderConstructB& boss)
      : WreckStateBattle_Death(boss), bossUnderConstructB(boss) {}

  void Enter() override {
    bossUnderConstructB.DestorySubTroops();
    WreckStateBattle_Death::Enter();
  }

 private:
  BossUnderConstructB& bossUnderConstructB;
};

}  // namespace

void BossUnderConstructB::Initialize() {
  Boss::Initialize();
  initSubTroops();
}

// Adds a wreck's idle and no attack states, so the boss does not look for beasts and `Fire` is not
// reached from here.
void BossUnderConstructB::InitializeFSMStates() {
  StateList.Add<WreckStateBattle_Idle>(ePawnState::Battle_Idle, *this);
  StateList.Add<BossStateBattle_UnderConstructB_Destroying>(ePawnState::Battle_Destroying, *this);
  StateList.Add<BossStateBattle_UnderConstructB_Death>(ePawnState::Battle_Death, *this);
}

void BossUnderConstructB::initSubTroops() {
  constexpr float kNearest = 4, kSpread = 4.5f, kHeight = 11;
  const std::vector<int> kinds = IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly);
  const int count = Random::Range(4, 8);
  for (int i = 0; i < count; ++i) {
    // Deals the troops out to the lanes in turn, going back to lane 0 after the last.
    const int lane = i % BattleLaneHandler::TOTAL_LANE_NUM;
    Troop& troop = GameHost::BattleTroopGenerator().CreateUnplacedTroop(PickOne(kinds), lane);
    troop.SetFaceDir({-1, 0, 0});
    // Puts the troop between 4 and 8.5 units to the right of the boss.
    const float x = Position().x + kNearest + Random::Range(0.0f, kSpread);
    PlaceOnLane(troop.Owner(), *troop.PivotTrans, x, lane, kHeight);
    BossSubTroops.emplace_back(&troop);
  }
}

void BossUnderConstructB::PrepareBossPower() {
  // Set before `setBossPower`, which counts the rest in.
  AttackDelay = 1;
  setBossPower(static_cast<float>(BossSubTroops.size()));
  for (const Ref<Troop>& troop : BossSubTroops) {
    // Treats the share as damage per second. With a share of 60, three shots an attack and a delay
    // of 2 seconds, a shot gets 60 / 3 * 2 = 40, and 120 every 2 seconds is 60 a second again.
    troop->Stat.Power = Stat.Power / static_cast<float>(troop->Attr.OneTimeAttackCount) * troop->Attr.AttackDelay;
  }
}

void BossUnderConstructB::DestorySubTroops() {
  // Empties the list before the loop, so the second call, from `OnDestroy` after a death, finds
  // nothing left to destroy.
  for (const Ref<Troop>& troop : std::exchange(BossSubTroops, {})) {
    if (!troop) continue;
    troop->Owner().SetActive(false);
    troop->Owner().Destroy();
  }
}

void BossUnderConstructB::OnDestroy() {
  DestorySubTroops();
  Boss::OnDestroy();
}

}  // namespace skarn
