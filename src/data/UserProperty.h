#pragma once

#include <functional>
#include <optional>

#include "data/device/OptionData.h"
#include "data/player/PlayerState.h"

namespace skarn {

struct InventPick {
  eInvent Type = eInvent::AddAtk;
  bool IsFirstPick = false;
};

// The player: the fields of the one live `PlayerState` (documented there), the requests that change it for a price,
// and its way to and from the save.
class UserProperty {
  static PlayerState state;

 public:
  static constexpr const char* SAVE_KEY = "torelvn_Skarnholt";
  static constexpr const char* BACKUP_KEY = "cpxgiuk_Wnuowcgcc_Fuafpl";  // the save that a cloud copy replaced

  static OptionData Options;  // kept in their own file by `PhoneInfo`
  // True once the state is loaded and the last popup that the loading raised has been closed.
  static bool IsLoadProcessFinished;

  static constexpr auto& LobbyFuncLevel = state.LobbyFuncLevel;
  static constexpr auto& CreatorStack = state.CreatorStack;
  static constexpr auto& OverClockRemainTime = state.OverClockRemainTime;
  static constexpr auto& OverClockExecuteCount = state.OverClockExecuteCount;
  static constexpr auto& ActiveAutoUnion = state.ActiveAutoUnion;
  static constexpr auto& ActiveAutoCreate = state.ActiveAutoCreate;
  static constexpr auto& ActiveCreatorUpgrade = state.ActiveCreatorUpgrade;

  static constexpr auto& BattleFuncLevel = state.BattleFuncLevel;
  static constexpr auto& InventLevel = state.InventLevel;
  static constexpr auto& QuestLevel = state.QuestLevel;

  static constexpr auto& BeastInLobby = state.BeastInLobby;
  static constexpr auto& BeastSlots = state.BeastSlots;
  static constexpr auto& BeastEscQueue = state.BeastEscQueue;
  static constexpr auto& BeastSummonCount = state.BeastSummonCount;
  static constexpr auto& BeastUnionCount = state.BeastUnionCount;
  static constexpr auto& BeastKnownMaxID = state.BeastKnownMaxID;
  static constexpr auto& BeastKnownDic = state.BeastKnownDic;
  static constexpr auto& BeastLevel = state.BeastLevel;
  static constexpr auto& BeastBookRewardPayRecord = state.BeastBookRewardPayRecord;
  static constexpr auto& BeastGoldPerMinute = state.BeastGoldPerMinute;
  static constexpr auto& SerialBeast = state.SerialBeast;

  static constexpr auto& EquipUnlockInvenSlotCount = state.EquipUnlockInvenSlotCount;
  static constexpr auto& EquipList = state.EquipList;
  static constexpr auto& EquipLastCookTotalTime = state.EquipLastCookTotalTime;
  static constexpr auto& EquipLootCount = state.EquipLootCount;
  static constexpr auto& EquipCookCount = state.EquipCookCount;
  static constexpr auto& IsStartCook = state.IsStartCook;

  static constexpr auto& CurrentStage = state.CurrentStage;
  static constexpr auto& MaxClearStage = state.MaxClearStage;
  static constexpr auto& CompositeCount = state.CompositeCount;
  static constexpr auto& UseSupportFireCount = state.UseSupportFireCount;
  static constexpr auto& AccountEXP = state.AccountEXP;
  static constexpr auto& StackedAccountEXP = state.StackedAccountEXP;
  static constexpr auto& AccountLevel = state.AccountLevel;
  static constexpr auto& AccountLevelUpQueue = state.AccountLevelUpQueue;
  static constexpr auto& NewBeastQueue = state.NewBeastQueue;
  static constexpr auto& BossClearInfos = state.BossClearInfos;

  static constexpr auto& Gold = state.Gold;
  static constexpr auto& Candy = state.Candy;
  static constexpr auto& Meat = state.Meat;
  static constexpr auto& PurchasedPackages = state.PurchasedPackages;
  static constexpr auto& PurchasedGrowthPackages = state.PurchasedGrowthPackages;
  static constexpr auto& BuyGoodsCountMeatEgg = state.BuyGoodsCountMeatEgg;
  static constexpr auto& BuyGoodsCountMeatGold = state.BuyGoodsCountMeatGold;
  static constexpr auto& BuyRemoveAD = state.BuyRemoveAD;

  static constexpr auto& Tutorial = state.Tutorial;
  static constexpr auto& IsClearedTutorialCreatorSelector = state.IsClearedTutorialCreatorSelector;
  static constexpr auto& ClearAllStage = state.ClearAllStage;
  static constexpr auto& BossRewardPayRecord = state.BossRewardPayRecord;
  static constexpr auto& Event_EggMeat_181214 = state.Event_EggMeat_181214;
  static constexpr auto& Event_EggMeat_190122 = state.Event_EggMeat_190122;
  static constexpr auto& Event_EggMeat_190214 = state.Event_EggMeat_190214;
  static constexpr auto& Event_EggMeat_190419 = state.Event_EggMeat_190419;

  static constexpr auto& LastSavedTime = state.LastSavedTime;
  static constexpr auto& LastBackupedTime = state.LastBackupedTime;
  static constexpr auto& CoolTimeFinishDic = state.CoolTimeFinishDic;
  static constexpr auto& ShopSpeedBuffFinishTime = state.ShopSpeedBuffFinishTime;
  static constexpr auto& TimeAttackElapsedTime = state.TimeAttackElapsedTime;

  static constexpr auto& BackupSlot = state.BackupSlot;
  static constexpr auto& LoadedSaveVersion = state.LoadedSaveVersion;

  static constexpr auto& BGM = Options.BGM;
  static constexpr auto& SFX = Options.SFX;
  static constexpr auto& Frame = Options.Frame;
  static constexpr auto& PreventSleep = Options.PreventSleep;
  static constexpr auto& PushNotice = Options.PushNotice;
  static constexpr auto& DidRating = Options.DidRating;
  static constexpr auto& AllowHaptic = Options.AllowHaptic;

  // Start-up: once the tables are parsed, initialise and then load.
  static void Reset();
  static void InitializeUserProperty();
  // An unloadable save is set aside; the last good copy or a new player takes its place, and the player is told. A
  // missing save with a copy stored beside it is taken as lost: the copy takes its place too. Either copy is stored
  // as the save before anything goes on. A data folder that could not be read gives a new player, unsaved.
  static void LoadUserProperty();
  static void SetUserToNewPlayer();
  static int LoadedSaveVersionInt();  // the version that the next save records

  // Progress.
  static eStageType CurStageType();
  static bool IsBossStage() { return CurStageType() != eStageType::NormalStage; }
  static BossClear* GetCurStageBeforeBossClearInfo();  // null on a stage that has no record
  static bool IsOnTutorial();
  static bool HasEndingBuff() { return ClearAllStage == 1; }

  // Beasts.
  static void SetBeastKnownMaxID();
  static bool SetBeastDiscovery(int id);  // true when it is new
  static int GetSumBeastLevel();
  static int GetQuestKnownMutantCount();
  static bool IsSkillUseLevel(int beastID);

  // Requests. One that cannot be paid, or that asks for more than the last level, is false and changes nothing.
  // None of them saves.
  static bool RequestBeastLevelUp(int id);
  static bool RequestCreateLevelUp(eLobbyStatus type);
  static bool RequestBattleLevelUp(eBattleItem type);
  static std::optional<InventPick> RequestInventPickUp();
  static bool RequestEquipInvenSlotUnlock();
  static bool RequestGetQuestReward(eQuest quest);  // the caller checks the goal
  static bool RequestShopBuyMeatEgg();
  static bool RequestShopBuyMeatGold();
  static bool RequestShopBuySpeedBuff(const std::string& goodsID);

  static std::vector<eInvent> GetInventExceptPickList();  // those at their last level
  static std::vector<eInvent> GetInventListTimeOrder();   // those learned, the longest unraised first

  // Timers. A remaining time is negative once it has passed.
  static bool IsRemainShopSpeedBuff();
  static TimeSpan GetRemainShopSpeedBuffTime();
  static bool IsMaxShopSpeedBuff();
  static void SetStartCoolTime(eCoolTime kind, bool requestSave);
  static bool IsUnderCoolTime(eCoolTime kind);
  static TimeSpan GetRemainCoolTime(eCoolTime kind);
  static float GetRemainCoolTimeRate(eCoolTime kind);  // the share that has passed

  // The creator's stack of summons.
  static void AddBeastStackForSleepTime();
  static void AddBeastStackForTime(TimeSpan span);
  static void AddBeastStack(int count);

  // Gifts. Each shows a popup that pays and then runs `onOkay`; a new player gets it whatever the version.
  static void EventReward181214(std::function<void()> onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190122(std::function<void()> onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190214(std::function<void()> onOkay, int loadedVersion, bool isNewPlayer);
  static void EventReward190419(std::function<void()> onOkay, int loadedVersion, bool isNewPlayer);

  // Saving. The record is made at once and stored behind the game (see `SaveWriter`); false when saving is off, as
  // it is for the whole run when the data folder could not be read.
  // When a write fails the stored save stays whole and the player is told once.
  static bool SaveData(bool saveCurrentTime);
  // Until every save made is on disk or has failed: for going to the background, and for whatever reads the stored
  // save. False when the last save failed.
  [[nodiscard]] static bool AwaitSave();
  static void SetEnableSave();
  static void SetDisableSave();

  // For tools: the record that a save would write now, as one line of plain JSON, and storing such a record as the
  // save that the next load reads.
  static std::string SaveRecordJson();
  static bool StorePlainSave(const std::string& json);

  // The cloud copy.
  static std::string GetSaveDataMetaForCloud();
  static bool LoadCloudData(const std::string& cloudData);  // true when it holds a save that would load
  static void LoadUserPropertyFromCloud(const std::string& dataFromCloud);
  static bool SaveCloudDataToLocal();
  static void OnCancelCloudDownload();

 private:
  static void LoadLocalData();
  // In place of a save that is missing or cannot be loaded: the first stored copy that loads, or a new game.
  static void AdoptACopy(int noticeText);
  static void Adopt(PlayerState loaded);

  static bool enableSave;
  static std::string savedText;  // of the last save, or of the cloud copy on offer
};

// Returns everything in src/data to how the program starts, for running the game again in one process.
void ResetDataState();

}  // namespace skarn
