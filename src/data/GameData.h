#pragma once

#include <array>
#include <memory>
#include <optional>

#include "data/balance/Tuning.h"
#include "data/records/WreckStatus.h"
#include "data/tables/GameTables.h"
#include "engine/core/Math.h"
#include "engine/resource/TemplateRef.h"
#include "projectiles/ProjectileType.h"

namespace skarn {

class Beast;
class Wreck;
struct BeastSkillAttr;
struct ProjectileAttr;

struct HitLoot {
  std::int64_t Gold = 0;
  bool IsBuffed = false;
};

// The equipment's bonus to every stat of every role, each summed as GameData::GetBeastEquipValue sums it, in one pass:
// for a list of many beasts at once. It is a snapshot: take it again after the equipment changes.
struct EquipBonuses {
  std::array<std::array<float, std::size_t(eStat::Nothing) + 1>, std::size_t(eBeastRole::Fly) + 1> Sum{};
};

// The game's balance: the tables, the built-in tuning and every formula over them and the player's levels.
// Looking up an id or a level that has no row throws.
class GameData : public GameTables, public Tuning {
 public:
  static GameData& Instance();
  static void Reset();  // back to empty tables; references to the old instance die

  GameData();

  // Deciphers, checks and reads the table files. On false nothing has changed.
  bool ParseTables();

  // Templates by content id, registered at start-up.
  OrderedMap<int, MapDB> MapDic;
  OrderedMap<int, TemplateRef> WreckDic, BollardDic, ProbDic, BossDic;
  OrderedMap<int, TroopDB> TroopDBDic;
  Ref<Node> FindWreckPrefabByID(int wreckID) const;  // empty outside the ranges of city objects
  static eMapType GetMapTypeById(int id);

  // Derived values. Reload them after the player is loaded and after any function or invention changes level.
  void ReloadStatusValues();
  OrderedMap<eBattleStatus, float> BattleStatusDic;
  OrderedMap<eLobbyStatus, float> LobbyStatusDic;

  // The creator.
  int LobbySpace() const;
  bool HasEmptyRoomLobby() const;
  int CreatorMaxStack() const;
  float CreatorTime() const;  // seconds a summon
  float UpgradeChance() const;
  int NewbieID() const;  // draws the next summoned beast
  float GetMutantChance(int id) const;
  Rgba GetBeastGradeColor(int id) const;
  bool IsCheatModeMutantChance = false;

  // Game speed and buffs. Each of the four tests also shows or hides the buff's icon.
  void SetGameSpeedBuff(bool forceSetup = false);
  bool IsPurchaseSpeedUp() const;
  bool IsActiveADSpeedUp() const;
  bool IsActiveADGoldBuff() const;
  bool IsActiveStageBuffSpeedUp() const;
  void ReloadBuffIcons() const;
  int GameSpeedBuffRatioCached = 0;  // tenths of normal speed; 0 until first applied

  // The supply box.
  float SupplyBoxShowChance() const;
  float GetSupplyBoxActiveProbability() const { return SupplyBoxShowChance(); }
  int GetSupplyBoxADCandy() const;
  void UpdateSupplyBoxSpeedUpRemainStageCount();
  bool IsActiveSupplyBoxSpeedUp = false;
  int RemainActiveSupplyBoxSpeedUpConut = 0;  // stages
  bool IsOpenedSupplyBoxAdsPopup = false;
  int SupplyBoxADCancelCount = 0;

  // A beast kind at the player's level. "Raw" leaves out battle functions, inventions and equipment.
  float GetBeastRawPower(int id) const;
  float GetBeastPower(int id) const;
  float GetBeastRawMaxStamina(int id) const;
  float GetBeastMaxStamina(int id) const { return GetBeastRawMaxStamina(id); }
  float GetBeastDefense(int id) const;
  float GetBeastRawMoveSpeed(int id) const;
  float GetBeastMoveSpeed(int id) const;
  float GetBeastRawGoldLootChance(int id) const;
  float GetBeastGoldLootChance(int id) const;
  float GetBeastRawGoldLootRatio(int /*id*/) const { return 1; }
  float GetBeastGoldLootRatio(int id) const;
  float GetBeastMeatLootChance(int id) const;
  float GetBeastCandyLootChance(int /*id*/) const { return 0; }
  float GetBeastCriChance(int id) const;
  float GetBeastCriRatio(int id) const;
  float GetBeastAfterAttack(int id) const;
  float GetBeastLobbyRecovery(int id) const;
  float GetBeastBattleRecovery(int id) const;
  float GetBeastEquipValue(int id, eStat stat) const;
  EquipBonuses GetEquipBonuses() const;
  float GetBeastPower(int id, const EquipBonuses& equipment) const;
  double GetBeastLevelUpCost(int id) const;  // gold
  int GetBeastUnionCost(int id) const;       // meat

  // Takes the gold of one hit out of the victim's stock.
  HitLoot GetBeastHitLootGold(const Beast& beast, Wreck& victim, float damage) const;
  // The same by id; `goldUp` is the strength of the beast's skill, while a gold-raising skill applies to it.
  HitLoot GetBeastHitLootGold(int id, std::optional<float> goldUp, WreckStatus& victim, float damage) const;

  // Lobby functions (candy) and battle items. Costs are of the next level.
  std::int64_t GetLobbyStatusLevelUpCost(eLobbyStatus type) const;
  double GetLobbyStatusRawValue(eLobbyStatus type, int lv) const;
  bool IsLobbyStatusMaxLevel(eLobbyStatus type) const;
  double GetBattleItemLevelUpCost(eBattleItem type) const;
  double GetBattleItemRawValue(eBattleItem type, int lv) const;
  bool IsBattleItemMaxLevel(eBattleItem type) const;
  // The last row of the table that serves it; -1 when none does.
  int LastLevel(eLobbyStatus type) const;
  int LastLevel(eBattleItem type) const;

  // Their text ids; 0 where there is no text.
  static int GetStringIDLobbyFuncItemName(eLobbyStatus type);
  static int GetStringIDLobbyFuncValueName(eLobbyStatus type);
  static int GetStringIDLobbyFuncValueUnit(eLobbyStatus type);
  static int GetStringIDLobbyFuncDescript(eLobbyStatus type);
  static int GetStringIDLobbyFuncNext(eLobbyStatus type);
  static int GetStringIDBattleFuncItemName(eBattleItem type);
  static int GetStringIDBattleFuncDescript(eBattleItem type);
  static int GetStringIDBattleFuncValueName(eBattleItem type);
  static int GetStringIDBattleFuncNext(eBattleItem type);
  static int GetStringIDBattleFuncValueUnit(eBattleItem type);

  // Inventions.
  float GetInventionValue(eInvent type) const;
  bool IsInventMaxLevel(eInvent type) const;
  bool IsAllInventFinished() const;
  float GetInventProgress() const;  // 0 to 1
  float GetChanceSumInventItem(const std::vector<eInvent>& exceptList) const;

  // Quests, shop, cooking and time away.
  const QuestValueDB& GetQuestLevelValue(eQuest quest) const;
  const MeatGoldDB& NextMeatGoldOffer() const;
  const MeatEggDB& NextMeatEggOffer() const;
  double GetShopMeatGoldCost() const { return NextMeatGoldOffer().Cost; }
  float GetChanceSumEquipItem(const std::vector<int>& candidList) const;
  TimeSpan CookTime() const;  // of the two items on the plates
  static int GetCandyForCookTime(TimeSpan remainTime);
  double GetOfflineGold(double leaveMinute) const;

  // The city. Those without a stage argument use the current stage.
  static float GetRelevantWreckHP(std::int64_t stage);
  WreckStatus GetRelevantWreckStatus(int id, std::int64_t stage) const;
  WreckStatus GetRelevantBossStatus(int id, std::int64_t stage) const;
  static float GetRelevantTroopTotalDPS(std::int64_t stage);
  static float GetEachTroopDPS(int totalTroopNum, std::int64_t stage);
  static int GetRelevantTroopCount(std::int64_t stage, eSpawnArea where);
  static float GetDamageByDPS(float targetDPS, int fireCount, float attackDelay);
  static float GetBossPower();
  static float GetParkingTowerBossPower();
  static std::int64_t GetTroopBreakGold();

  // Support fires.
  float GetSupportDropFirePower() const;
  float GetSupportHealPower() const;
  float GetSupportAttackerPower() const;
  float GetSupportFireDropFireDamageAmount() const { return GetSupportDropFirePower(); }
  float GetSupportFireHealAmount() const { return GetSupportHealPower(); }
  float GetSupportFireAttackerDamageAmount() const { return GetSupportAttackerPower(); }
  TimeSpan GetBattleSupportFireCoolTime(eCoolTime type) const;

  // Shots and skills. A skill's projectile needs its owner, from whom the damage comes.
  std::shared_ptr<ProjectileAttr> GetProjectileAttr(eProjectileType type, Beast* projectileOwner = nullptr) const;
  std::shared_ptr<ProjectileAttr> GetProjectileAttrByBeastID(int beastID) const;
  eProjectileType GetProjectileTypeByBeastID(int beastID) const;
  static bool isTankerOrCleseTypeByGodSeries(int nBeastID);
  static float GetBeastSkillDamageAmount(const Beast& projectileOwner, int affectCount = 1);
  static float GetSupplyBoxMeteoDamageAmount(int affectCount);
  BeastSkillAttr GetSkillAttrByBeastID(int beastID) const;
};

}  // namespace skarn
