#pragma once

#include <memory>
#include <vector>

#include "actors/pawn/PawnState.h"
#include "app/events/Broadcaster.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "lobby/lanes/SlotMessages.h"

namespace skarn {

class BeastSpirit;
class ReloadWhenShown;
class SubScene_Lobby;
class UIBookBeast;
class UIBossLibrary;
class UIEquip;
class UIGameService;
class UILane;
class UILevelBattle;
class UILevelBeast;
class UILevelCreate;
class UILevelInvent;
class UIQuest;
class UIShopADPart;
class UIShopGamePart;
class UIShopIAPPart;

// The hub of the lobby: it makes, merges and removes the lobby's beasts, owns the pages' controllers, and shows the
// level-up and new-beast windows one at a time. It never saves.
class LobbyRuler {
 public:
  static constexpr float BeastSize = 7;  // the base scale of a lobby beast

  LobbyRuler();
  ~LobbyRuler();

  // The world's loading calls these once, in this order.
  void Initialize();
  void LoadBeasts();
  void LateInitialize();

  bool IsInitialized = false;   // the beasts are loaded
  bool IsOnClickBeast = false;  // the touch under way began on a beast

  // Oldest first; also those hidden behind a lane slot or waiting in the escape queue.
  std::vector<Ref<BeastSpirit>> Babies;

  std::unique_ptr<UILevelBeast> LevelBeast;
  std::unique_ptr<UILevelCreate> LevelCreate;
  std::unique_ptr<UILevelBattle> LevelBattle;
  std::unique_ptr<UILevelInvent> LevelInvent;
  std::unique_ptr<UIEquip> EquipMaster;
  std::unique_ptr<UIQuest> QuestMaster;
  std::unique_ptr<UIBookBeast> BookBeast;
  std::unique_ptr<UIBossLibrary> BossLibrary;
  std::unique_ptr<UIShopIAPPart> ShopIAPPart;
  std::unique_ptr<UIShopGamePart> ShopGamePart;
  std::unique_ptr<UIShopADPart> ShopADPart;
  std::unique_ptr<UIGameService> GameService;  // the lobby's buttons, not the service
  std::unique_ptr<UILane> BattleSlot;

  SubScene_Lobby& LobbyBind() const;

  // These three carry a beast id. A "union" is also said for the mutant machine's and the shop's beasts.
  const Broadcaster<int>& OnBeastLevelUpBroadcaster() const { return onBeastLevelUpMic.Broadcaster(); }
  const Broadcaster<int>& OnUnionBroadcaster() const { return onUnionMic.Broadcaster(); }
  const Broadcaster<int>& OnMutantBroadcaster() const { return onMutantMic.Broadcaster(); }
  const Broadcaster<>& OnBeastCountChangeBroadcaster() const { return onBeastCountChangeMic.Broadcaster(); }

  const Broadcaster<SlotEntryInfo>& OnSlotEntryBroadcaster() const { return onSlotEntryMic.Broadcaster(); }
  const Broadcaster<SlotEjectInfo>& OnSlotEjectBroadcaster() const { return onSlotEjectMic.Broadcaster(); }
  const Broadcaster<SlotSwapInfo>& OnSlotSwapBroadcaster() const { return onSlotSwapMic.Broadcaster(); }
  void RequestSlotEntrySay(const SlotEntryInfo& info) { onSlotEntryMic.Say(info); }
  void RequestSlotEjectSay(SlotEjectInfo info) { onSlotEjectMic.Say(info); }
  void RequestSlotSwapSay(SlotSwapInfo info) { onSlotSwapMic.Say(info); }

  // The population. None of these checks that the lobby has room.
  BeastSpirit& RequestBeastSummon(Vec2 pos);
  BeastSpirit& AddNewBeastSpirit(int beastID, Vec2 spawnPos, float staminaRate, ePawnState startState);
  BeastSpirit& CreateBeastLobbyPrefab(const BeastDataPtr& babyData, Vec2 spawnPos, ePawnState startState);
  void RemoveBeastBaby(BeastSpirit& baby);
  void RemoveBeastBaby(const BeastData& beastData);
  BeastSpirit* FindBaby(const BeastData& beastData) const;  // by serial; null when there is none
  void RequestAnnounceNewBeast(int beastID);
  static float GetBeastSize(int id);

  // Unions. `RequestUnion` checks nothing: its callers ask the two questions first.
  void RequestMenualUnion(BeastSpirit& baby);
  BeastSpirit* FindSameSpirit(const BeastSpirit& baby, float unionDist, bool showErrorSplash) const;
  bool IsStageUnionableBeastGrade(int id) const;
  bool IsEnoughMeatUnion(const BeastSpirit& baby) const;
  void RequestUnion(BeastSpirit& baby, BeastSpirit& candid, Vec2 bonePos, bool isMenual, bool spendMeat);
  int getUnionBabyID(const BeastData& pickData, const BeastData& candidData, bool& isOver) const;
  void ShowMutantAlarm(int mutantID) const;

  // The two windows, fed from queues that are saved.
  void EnqueueAccountLevelUp(int lv);
  void ShowAccountLevelUpWindow();
  void EnqueueNewBeast(int id);
  void ShowNewBeastWindow();

  // Equipment. An id of 0 or less stands for a random item.
  void LootEquipItem(int situation, int equipItemID);
  void RewardEquipItem();
  void LootEquipItemIgnoreStage();
  void RequestEquipActiveEmphasis(eBeastRole activeRole);

  void RefreshBeastCountUI();
  void RequestReloadBeastList();
  void RequestReloadGoldUI();
  void RequestReloadCandyUI();
  void RequestBeastLevelUpEvent(int id);
  void SetLobbyBeastFullStamina();
  void RequestBeastGetawayFromCreator();
  void SetSpiritUIAnimationSpeed();

  // Not counted: the last call holds, also for the beasts that arrive after it.
  void RequestBeastTouchEnable() { SetBeastsTouchable(true); }
  void RequestBeastTouchDisable() { SetBeastsTouchable(false); }
  // A window or popup holds the beasts until it lets go, whatever the calls above ask meanwhile: two can be open at
  // once, and the first to close must not free the beasts under the other. Holding twice counts once.
  void HoldBeastTouch(const void* holder);
  void ReleaseBeastTouch(const void* holder);
  bool IsBeastTouchable() const { return isBeastTouchable && touchHolders.empty(); }

 private:
  void Subscribe();
  void WatchGoldPages();
  void OnUnion(int id);
  void ShowUnlockedLaneSlots();
  void SetBeastsTouchable(bool touchable);
  void ApplyBeastTouch();
  Routine RecoverStamina();

  Broadcaster<int>::MIC onBeastLevelUpMic, onUnionMic, onMutantMic;
  Broadcaster<>::MIC onBeastCountChangeMic;
  Broadcaster<SlotEntryInfo>::MIC onSlotEntryMic;
  Broadcaster<SlotEjectInfo>::MIC onSlotEjectMic;
  Broadcaster<SlotSwapInfo>::MIC onSlotSwapMic;
  Subscriptions subscriptions;
  std::vector<Ref<ReloadWhenShown>> goldPages;  // what shows prices in gold
  bool isBeastTouchable = true;
  std::vector<const void*> touchHolders;
};

}  // namespace skarn
