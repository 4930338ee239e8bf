/*
 * Creates the current stage's boss, if it has one, from the status in the game data and a class
 * chosen by id. The boss is added to the wreck list handed over in Initialize, which must
 * therefore come before Prepare. Later calls reach it through curStageBoss, which is null on a
 * stage without a boss.
 */
#include "actors/bosses/BattleBossGenerator.h"

#include "actors/bosses/AreaBosses.h"
#include "actors/bosses/BossGeneral.h"
#include "actors/bosses/BossParkingTower.h"
#include "actors/bosses/BossUnderConstructB.h"
#include "actors/bosses/MeleeBosses.h"
#include "actors/bosses/SkillBosses.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/BattleMapGenerator.h"
#include "battle/map/MapElements.h"
#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"
#include "engine/core/Errors.h"

namespace skarn {

namespace {

// The last three digits are tested first, so 4103302 becomes a BossParkingTower whatever its
// leading digits. Other ids need a case of their own or fail.
Component::Factory BossClassOf(int id) {
  constexpr int kSubBossEnding = 302;
  if (id % 1000 == kSubBossEnding) return MakeComponent<BossParkingTower>;
  switch (id) {
    case 4101301: return MakeComponent<BossUnderConstructB>;
    case 4102301: return MakeComponent<BossMace>;
    case 4103301: return MakeComponent<BossMeatMania>;
    case 4104301: return MakeComponent<BossSlasher>;
    case 4105301: return MakeComponent<BossGeneral>;
    case 4106301: return MakeComponent<BossRocket>;
    case 4107301: return MakeComponent<BossAudioMania>;
    case 4108301: return MakeComponent<BossGreenLight>;
    case 4109301: return MakeComponent<BossEvilKing>;
    case 4100301: return MakeComponent<BossLast>;
    default: Fail("there is no boss " + std::to_string(id));
  }
}

}  // namespace

void BattleBossGenerator::Initialize(std::vector<Ref<Wreck>>& wrecks) {
  parentTrans = GameHost::Battle().WrecksParent;
  // Only the address is kept, so the list must outlive this generator's use of it.
  wreckContainer = &wrecks;
}

void BattleBossGenerator::Prepare() {
  // Cleared before the stage test, so a stage without a boss does not keep the previous one.
  curStageBoss = nullptr;
  if (!UserProperty::IsBossStage()) return;

  // The area's own height is that of the street above the map's origin.
  Vec3 position = App::Instance().MapElements->WreckSpawnZones().BossArea->Position();
  position.y += GameHost::BattleMapGenerator().MapLocalPosY();
  const std::int64_t stage = UserProperty::CurrentStage.Value();
  const WreckStatus status = GameHost::GameDB().GetRelevantBossStatus(IDFinder::FindCurrentStageBossID(stage), stage);

  Node& body = GameObjectCreator::Instantiate(*status.Prefab(), position, parentTrans);
  // The cast is unchecked, so each class named in BossClassOf must derive from Boss.
  auto& boss = static_cast<Boss&>(body.Add(BossClassOf(status.ID)));
  // Must precede Initialize, which fills the boss's HP from Stat.MaxHP.
  boss.Stat = status;
  boss.Initialize();
  curStageBoss = &boss;
  wreckContainer->emplace_back(&boss);
}

void BattleBossGenerator::PrepareBossPower() {
  if (curStageBoss) curStageBoss->PrepareBossPower();
}

}  // namespace skarn
