#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/events/Broadcaster.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace skarn {

class BattleBeastGenerator;
class BattleBeastScaler;
class BattleBossGenerator;
class BattleLaneHandler;
class BattleMapGenerator;
class BattleProbGenerator;
class BattleSkillTrySpotGenerator;
class BattleSupplyBoxGenerator;
class BattleTimeAttackHandler;
class BattleTroopGenerator;
class BattleWreckGenerator;
class Beast;
class BeastCagePool;
class BeastSound;
class BehaviorScore;
class CandyPool;
class DeactiveFXPool;
class DeactiveFXPool_AutoUnion;
class GameData;
class GameScreen;
class GoldCoinPool;
class LobbyRuler;
class MapMultiScrollHandler;
class MeatPool;
class ProjectilePool;
class ProjectileResFactory;
class Scene_World;
class StageChanger;
class SubScene_Battle;
class SubScene_Lobby;
class SupportFireHandler;
class Troop;
class TroopCoroutineProxy;
class Wreck;
struct BattleBuffInfos;
struct RangeXInfo;
struct RewardChance;
struct WreckStatus;
enum class eSFX_Priority;
enum class eStageChangeType;
enum class eTroopFire;

// What gold drops from; it decides the number of coins and their flight.
enum class eGoldDrop { Hit, Destruction, FieldObject };

// The hub of the lobby and the battle: it owns their services and pools, and every hit, heal and drop goes through it.
// The services are made on first use. Pools and scene members exist from `Initialize` on; before that they throw.
class GameHost {
 public:
  static constexpr int STAGE_PERIOD = 10;
  static constexpr int MAX_OPEN_STAGE_NUMBER = 2000;

  using HitPointFX = std::function<void(Vec2 hitPos)>;
  using HealFX = std::function<void(Vec3 beastPos, Node& beast)>;

  // Drops every service and subscription, for running the game again in one process.
  static void Reset();

  // Set-up, in this order.
  static void SetBind(Scene_World* bind);
  static void Initialize();
  static void InitializeBattle();
  static void InitializeSubscribes();
  static bool IsInitialized();

  // The world scene. `Bind` is empty until it has loaded.
  static Ref<Scene_World> Bind();
  static SubScene_Battle& Battle();
  static SubScene_Lobby& Lobby();

  // Services.
  static GameData& GameDB();
  static skarn::GameScreen& GameScreen();
  static skarn::LobbyRuler& LobbyRuler();
  static skarn::BattleLaneHandler& BattleLaneHandler();
  static skarn::BattleBeastGenerator& BattleBeastGenerator();
  static skarn::BattleBeastScaler& BattleBeastScaler();
  static skarn::BattleWreckGenerator& BattleWreckGenerator();
  static skarn::BattleBossGenerator& BattleBossGenerator();
  static skarn::BattleTroopGenerator& BattleTroopGenerator();
  static skarn::BattleProbGenerator& BattleProbGenerator();
  static skarn::BattleMapGenerator& BattleMapGenerator();
  static BattleSupplyBoxGenerator& BattelSupplyBoxGenerator();
  static skarn::SupportFireHandler& SupportFireHandler();
  static skarn::MapMultiScrollHandler& MapMultiScrollHandler();
  static BattleSkillTrySpotGenerator& SkillTrySpotGenerator();
  static skarn::BattleBuffInfos& BattleBuffInfos();
  static skarn::BehaviorScore& BehaviorScore();
  static skarn::ProjectileResFactory& ProjectileResFactory();
  static skarn::BattleTimeAttackHandler& BattleTimeAttackHandler();
  static skarn::BeastSound& BeastSound();
  static skarn::StageChanger& StageChanger();
  static TroopCoroutineProxy& TroopCorProxy();

  // Events. The first is said behind the closed curtain, and its subscribers rebuild the battle in their order.
  static const Broadcaster<>& OnStageClearBroadcaster();
  static const Broadcaster<>& OnUpdateMaxClearStageBroadcaster();
  static const Broadcaster<int>& OnUserLevelUp();
  static const Broadcaster<double>& OnUpdateUserRank();

  // Pools.
  static DeactiveFXPool& BeastLockFXPool();
  static DeactiveFXPool& BeastUnlockFXPool();
  static DeactiveFXPool& BuildingDmgFXPool();
  static DeactiveFXPool& BeastDmgFXPool();
  static DeactiveFXPool& BeastDmgExpFXPool();
  static DeactiveFXPool& BeastStepFXPool();
  static DeactiveFXPool& BeastShieldAtkFXPool();
  static DeactiveFXPool& BuildingDeathSmallFXPool();
  static DeactiveFXPool& WreckDeathLargeFXPool();
  static DeactiveFXPool& WreckDamagedByBuildingTypePool();
  static DeactiveFXPool& WreckDamagedByRockTypePool();
  static DeactiveFXPool& UnionNormalFXPool();
  static DeactiveFXPool& UnionMutantFXPool();
  static DeactiveFXPool& UnionOverFXPool();
  static DeactiveFXPool& TroopFlyingDeathFXPool();
  static DeactiveFXPool& SupportFireHealInRageFXPool();
  static DeactiveFXPool& BeastProjectileDropFXPool();
  static DeactiveFXPool& TownBreakFXPool();
  static DeactiveFXPool_AutoUnion& UnionAutoFXPool();
  static BeastCagePool& BeastUncageFXPool();
  static skarn::GoldCoinPool& GoldCoinPool();
  static skarn::CandyPool& CandyPool();
  static skarn::MeatPool& MeatPool();
  static ProjectilePool& MechaKaijuBreathProjectilePool();

  // The troops' pools, of the current stage's theme.
  static DeactiveFXPool& Troop_GroundShootFXPool();
  static DeactiveFXPool& Troop_FlyShootFXPool();
  static DeactiveFXPool& TroopFireLocusFXPool();
  static DeactiveFXPool& TroopMissileShootFXPool();
  static DeactiveFXPool& TroopMissileHitFXPool();
  static ProjectilePool& Troop_MissileProjectilePool();

  // The stage.
  static int StagePeriodIndex();  // 1 to 10; 0 until the first stage is prepared
  static bool IsStageChanging();  // until the curtain has opened again
  static int CurStageWreckNum();
  static float RequestCurStageMaxMapWidth();                  // the x at which the field ends
  static void StageChange(eStageChangeType stageChangeType);  // dropped while another is under way
  static void SpeedUpBeastBySupplyBox();

  // Targets. An attempt on a wreck that succeeds makes it the beast's target.
  static bool AttemptAttackToWreck(Beast& attacker);
  static bool AttemptAttackToWreckByRushSkill(Beast& attacker);
  static bool AttemptAttackToBeast(Troop& attacker);
  static bool IsFoundClosestBeastInRange(const RangeXInfo& range);
  static bool IsFoundClosestGroundBeastInRange(const RangeXInfo& range);
  static bool IsWreckInRange(const RangeXInfo& range);
  static bool IsBeastInsideScreen();
  static bool hasAliveBeast();
  static bool IsHitSuccessByTroop();

  // Damage to the leftmost live wreck, or to a given one. Gives what was dealt: 0 when there is none or it is dying.
  // A hit with the last flag shows as skill damage and is never critical.
  static float SendDamageToWreck(float damageAmount, float criRatio, Vec3 hitPos, bool isSubAttack);
  static float SendDamageToWreck(Wreck* targetWreck, Vec3 hitPos, float damageAmount, float criRatio,
                                 bool isSupportFireAttack);

  // Damage to a beast in a range. Gives the point that was hit, or (0, 0) when the range holds no beast.
  static Vec2 SendDamageToClosestAnyRoleBeast(const RangeXInfo& range, float power);
  static Vec2 SendDamageToClosestAnyRoleBeast(const RangeXInfo& range, float power, const HitPointFX& playExpFX);
  static Vec2 SendDamageToClosestGroundBeast(const RangeXInfo& range, float power);
  static Vec2 SendDamageToClosestGroundBeast(const RangeXInfo& range, float power, const HitPointFX& playExpFX);
  static Vec2 SendDamageToRandomBeast(const RangeXInfo& range, float power);
  // False when the beast had no stamina left to take.
  static bool SendDamageToBeast(Beast& to, float damage, Vec2 hitPos, bool isPlayExpFX, eTroopFire fireType);
  static bool SendDamageToBeast(Beast& to, float damage, Vec2 hitPos, const std::function<void(Vec3)>& playFX);
  static void PlayBeastDamagedEffect(Vec2 hitPos, eTroopFire fireType);

  // Healing: a share of the beast's stamina, or from a support fire an amount.
  static void HealToWholeBeast(float healValPer, const HealFX& playFX);
  static void HealToBeast(Beast& beast, float healAffect, const HealFX& playFX, bool fromSupportFire);
  static void ReloadBattleBeastStamina();
  static void SetAllBeastFullStamina();

  // Troops and props.
  static void BurstTroopInRange(const RangeXInfo& rangeInfo, bool isDestroyGroundType, bool isDestroyFlyType,
                                bool isRequestReward);
  static void BurstTroopInRangeByDelayTime(const RangeXInfo& rangeInfo);
  static void DestroyTroop(Troop& troop);
  static void BurstProbInRange(const RangeXInfo& rangeInfo, bool isExecutorByFlyType, bool isRequestReward);

  // Loot and experience. A coin count of 0 is derived from the amount.
  static void RequestReward(const RewardChance& rewardChance, Beast& beast, Wreck& targetWreck, float damage,
                            Vec3 dropPos);
  static void RequestGoldDrop(Vec2 dropPos, std::int64_t amount, eGoldDrop requestType, int count = 0,
                              bool isBuff = false);
  static void RequestMeatDrop(Vec2 dropPos, int amount);
  static void RequestCandyDrop(Vec2 dropPos, int amount);
  static void RequestFieldObjBreakGold(Vec3 pos);
  static void TryLootEquipItem(int situation);
  static void CalcAverageGoldPerMinute(double amountThisTime);
  static void AddExp(double exp);
  static void RequestLevelUpBroadcast();
  static bool RequestBeastLevelUp(int id);

  // Small services.
  static WreckStatus CreateWreckStatus(int id);
  static void SetAllBeastsAddColor(Rgba color);
  static void OnChagedCandy();
  static void UpdateCameraZoomInOutByEscape(Beast& targetBeast);
  static Node* PlayFX(const Node* fxPrefab, Vec3 fxPos, Node* parent = nullptr);  // null for no template
  static void StopFX(Node* playedFXObj);
  static void PlaySFX(eSFX_Priority priority, const std::string& strSoundName);

 private:
  static void updateStagePeriodIndex();
  static void updateBossClearInfo(eStageChangeType stageChangeType);
  static void updateStageNumber(eStageChangeType stageChangeType);
  static void stageChangeProcess();
  static void RemoveSkillProjectiles();
  static void OnStageChangeSequences();
};

}  // namespace skarn
