/*
 * Gathers the battle's shared parts, messages and flags in one object, so that destroying it
 * returns them all to their defaults at once. The functions of `GameHost` reach it through
 * `Current()` and hand out references to its members. Those references are good only as long as
 * this object lives.
 */
#pragma once

#include "actors/beasts/BattleBeastScaler.h"
#include "actors/beasts/BattleBuffInfos.h"
#include "actors/beasts/BeastSound.h"
#include "actors/bosses/BattleBossGenerator.h"
#include "actors/props/BattleProbGenerator.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/camera/BehaviorScore.h"
#include "battle/host/HostPools.h"
#include "battle/map/BattleMapGenerator.h"
#include "battle/map/MapMultiScroll.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/roster/BattleSkillTrySpotGenerator.h"
#include "battle/supply/BattleSupplyBoxGenerator.h"
#include "battle/support/SupportFireHandler.h"
#include "battle/timeattack/BattleTimeAttackHandler.h"
#include "lobby/LobbyRuler.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {

// All that `GameHost` holds. Only the files of this folder include it.
struct HostState {
  static HostState& Current();  // made on first use

  GameScreen Screen;
  LobbyRuler Ruler;
  BattleLaneHandler Lanes;
  BattleBeastGenerator Beasts;
  BattleBeastScaler BeastScaler;
  BattleWreckGenerator Wrecks;
  BattleBossGenerator Bosses;
  BattleTroopGenerator Troops;
  BattleProbGenerator Probs;
  BattleMapGenerator Map;
  BattleSupplyBoxGenerator SupplyBoxes;
  SupportFireHandler SupportFires;
  MapMultiScrollHandler MapScroll;
  BattleSkillTrySpotGenerator TrySpots;
  BattleBuffInfos Buffs;
  BehaviorScore Scores;
  ProjectileResFactory Projectiles;
  BattleTimeAttackHandler TimeAttack;
  BeastSound Sounds;
  // Declared after the parts above, so it is destroyed before them; moving it changes that order.
  HostPools Pools;

  // The speaking ends of the messages. `GameHost` exposes only their broadcasters, so outside code
  // can listen but not speak.
  Broadcaster<>::MIC onStageClearMIC, onUpdateMaxClearStageMIC;
  Broadcaster<int>::MIC onUserLevelUpMIC;
  Broadcaster<double>::MIC onUpdateUserRankMIC;

  // Null until `GameHost::SetBind`; `Battle()` and `Lobby()` dereference it.
  Ref<Scene_World> Bind;
  // The first is raised at the end of `GameHost::Initialize`; the second is up from an accepted
  // `StageChange` until its curtain callback has started the new stage.
  bool IsInitialized = false, IsStageChanging = false;
  // 0 only until it is first computed, then 1 to `STAGE_PERIOD`.
  int StagePeriodIndex = 0;
  double gpmBuffer = 0;  // gold since the average was last updated
};

}  // namespace skarn
