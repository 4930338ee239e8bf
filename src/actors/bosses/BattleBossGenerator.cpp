#include "actors/bosses/BattleBossGenerator.h"

#include "actors/bosses/Boss.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "data/UserProperty.h"

namespace skarn {

void BattleBossGenerator::Initialize(std::vector<Ref<Wreck>>& wrecks) {
  parentTrans = GameHost::Battle().WrecksParent;
  wreckContainer = &wrecks;
}

void BattleBossGenerator::Prepare() {
  curStageBoss = nullptr;
  if (UserProperty::IsBossStage()) createBoss();
}

void BattleBossGenerator::PrepareBossPower() {
  if (curStageBoss) curStageBoss->PrepareBossPower();
}

}  // namespace skarn
