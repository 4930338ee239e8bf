/*
 * Builds the controllers of the lobby's pages, wires game events to them, and passes on loot,
 * rewards and reload requests. Initialize subscribes and starts most controllers; LateInitialize
 * sets the lane slots and starts the rest once the beasts are loaded. A union arrives through
 * OnUnion, which may reload the lists and queue a new-beast window, then announces the count that
 * refreshes the counters. Both reward windows take one entry at a time from queues in UserProperty
 * and pay out through a callback.
 */
#include "lobby/LobbyRuler.h"

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "app/widgets/ReloadWhenShown.h"
#include "app/widgets/UIUnlockEmphasis.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/creator/UIBeastCreateSelector.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/invention/UILevelInvent.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UILane.h"
#include "lobby/levels/UILevelBattle.h"
#include "lobby/levels/UILevelBattleItem.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelCreate.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/book/UIBookBeast.h"
#include "menus/library/UIBossLibrary.h"
#include "menus/quests/UIQuest.h"
#include "menus/service/UIGameService.h"
#include "menus/shop/UIShopADPart.h"
#include "menus/shop/UIShopGamePart.h"
#include "menus/shop/UIShopGamePartItem.h"
#include "menus/shop/UIShopIAPPart.h"
#include "platform/gameservice/GameService.h"

namespace skarn {
namespace {

constexpr int kGearFoundText = 1901900;  // the five situations' texts follow it
constexpr int kBonusSituation = 5;
constexpr int kRewardGearMinGrade = 3;

// The match is exact: a highest known beast of grade 10 or 12 is no such moment, though it lies
// past grade 9.
bool IsRatingMoment(int knownMaxID) {
  return knownMaxID == BeastIDOfGrade(9) || knownMaxID == BeastIDOfGrade(11) || knownMaxID == BeastIDOfGrade(13);
}

bool IsLaneSlotEarned(int slotID) {
  return UserProperty::MaxClearStage.Value() >= GameData::Instance().LaneSlotUnlockStageDic[slotID];
}

void AnnounceGear(int situation) {
  // A situation outside 1 to 5 is announced as the bonus: 2 picks text 1901902, while 0 or 7 picks
  // 1901905. The text picked is then set into the one at 1901900.
  if (situation < 1 || situation > kBonusSituation) situation = kBonusSituation;
  App::Instance().UI->ShowSplash(Format(Localize::Word(kGearFoundText), Localize::Word(kGearFoundText + situation)));
}

int TakeFront(std::deque<int>& queue) {
  // The queue must not be empty; both callers test that first.
  const int front = queue.front();
  queue.pop_front();
  return front;
}

}  // namespace

LobbyRuler::LobbyRuler()
    : LevelBeast(std::make_unique<UILevelBeast>()),
      LevelCreate(std::make_unique<UILevelCreate>()),
      LevelBattle(std::make_unique<UILevelBattle>()),
      LevelInvent(std::make_unique<UILevelInvent>()),
      EquipMaster(std::make_unique<UIEquip>()),
      QuestMaster(std::make_unique<UIQuest>()),
      BookBeast(std::make_unique<UIBookBeast>()),
      BossLibrary(std::make_unique<UIBossLibrary>()),
      ShopIAPPart(std::make_unique<UIShopIAPPart>()),
      ShopGamePart(std::make_unique<UIShopGamePart>()),
      ShopADPart(std::make_unique<UIShopADPart>()),
      GameService(std::make_unique<UIGameService>()),
      BattleSlot(std::make_unique<UILane>()) {}

// Defined here because the header only declares the controllers' classes, and unique_ptr needs the
// complete types to delete them.
LobbyRuler::~LobbyRuler() = default;

SubScene_Lobby& LobbyRuler::LobbyBind() const { return LobbyScene(); }

void LobbyRuler::Initialize() {
  SubScene_Lobby& lobby = LobbyBind();
  // The handlers reach the controllers through `this`, so they can be subscribed before the
  // controllers are initialized.
  Subscribe();
  lobby.StartRoutine(RecoverStamina());

  for (Node* notice :
       {lobby.RewardNoticeQuest, lobby.RewardNoticeBook, lobby.RewardNoticeMain, lobby.RewardNoticeBoss}) {
    notice->SetActive(false);
  }
  lobby.AccountLevelUp->Owner().SetActive(false);
  lobby.NewBeast->Owner().SetActive(false);

  LevelBeast->Initialize();
  LevelCreate->Initialize();
  LevelBattle->Initialize();
  LevelInvent->Initialize();
  EquipMaster->Initialize();
  QuestMaster->Initialize();
  BookBeast->Initialize();
  ShopGamePart->Initialize();
  ShopADPart->Initialize();
  GameService->Initialize();
  BattleSlot->Initialize();
  WatchGoldPages();
}

// Late in the game gold lands many times a second, and reloading every list that shows a price in gold took a third
// to a half of a step, though mostly no tab showed them.
void LobbyRuler::WatchGoldPages() {
  const SubScene_Lobby& lobby = LobbyBind();
  const auto watch = [this](Node& page, Action reload) {
    // Each page node gets a watcher that holds its reload, and the Ref kept in goldPages is how
    // RequestReloadGoldUI finds it. A new page that shows gold prices needs a line below, or that
    // request passes it by.
    auto& watcher = page.Add<ReloadWhenShown>();
    watcher.Reload = std::move(reload);
    goldPages.emplace_back(&watcher);
  };
  watch(*lobby.LevelBeastTab->Owner().Parent(), [this] { LevelBeast->ReloadInfo(); });
  watch(*lobby.LevelBattleItemCandy->Owner().Parent(), [this] { LevelBattle->ReloadInfo(); });
  watch(lobby.ShopGameMeatGoldItem->Owner(), [this] { ShopGamePart->ReloadInfoGold(); });
}

void LobbyRuler::Subscribe() {
  const Broadcaster<>& onNewBestStage = GameHost::OnUpdateMaxClearStageBroadcaster();
  subscriptions.Add(OnUnionBroadcaster().Subscribe([this](int id) { OnUnion(id); }));
  subscriptions.Add(OnBeastCountChangeBroadcaster().Subscribe([this] { RefreshBeastCountUI(); }));
  subscriptions.Add(onNewBestStage.Subscribe([this] { ShowUnlockedLaneSlots(); }));
  subscriptions.Add(onNewBestStage.Subscribe([this] { BossLibrary->ReloadInfo(); }));
  subscriptions.Add(
      LobbyBind().AccountLevelUp->OnCloseWindow().Subscribe([] { GameData::Instance().ReloadStatusValues(); }));
  // Tested once, at loading: grade 14 is past the last rating moment, so a player who already
  // knows it gets no subscription. The handler itself reads the highest known id when the window
  // closes, not when it opened.
  if (UserProperty::BeastKnownMaxID < BeastIDOfGrade(14)) {
    subscriptions.Add(LobbyBind().NewBeast->OnCloseWindow().Subscribe([] {
      if (IsRatingMoment(UserProperty::BeastKnownMaxID)) App::Instance().UI->ShowRatePopup();
    }));
  }
}

void LobbyRuler::OnUnion(int id) {
  // The answer decides whether the lists reload and a window is queued. The count below is
  // announced either way, and reaches RefreshBeastCountUI through its subscription.
  if (UserProperty::SetBeastDiscovery(id)) {
    RequestReloadBeastList();
    LevelCreate->ReloadItem(eLobbyStatus::CreatorUpgrade);
    EnqueueNewBeast(id);
  }
  onBeastCountChangeMic.Say();
}

void LobbyRuler::ShowUnlockedLaneSlots() {
  for (const auto& [id, slot] : LobbyBind().LaneSlots) {
    // Each new best stage goes through all earned slots, not just the newest, so SetUnlockFXStart
    // is called again for those earned before.
    if (IsLaneSlotEarned(id)) slot->SetUnlockFXStart();
  }
}

void LobbyRuler::LateInitialize() {
  SubScene_Lobby& lobby = LobbyBind();
  BattleSlot->SetAllLaneSlotEnableState();
  for (const auto& [id, slot] : lobby.LaneSlots) {
    // At loading the slots are put straight into their state; SetUnlockFXStart is kept for a stage
    // cleared during play.
    if (IsLaneSlotEarned(id)) {
      slot->SetUnlockSlot();
    } else {
      slot->SetLockSlot();
    }
  }
  lobby.AutoUnion->Initialze();
  lobby.AutoCreator->Initialze();
  lobby.BeastCreateSelector->Initialize();
  // Initialize starts the other controllers but leaves these two for here.
  BossLibrary->Initialize();
  ShopIAPPart->Open();
}

void LobbyRuler::EnqueueAccountLevelUp(int lv) {
  // Queued first, shown second: a level that comes while the window is open waits in the queue for
  // a later call.
  UserProperty::AccountLevelUpQueue.push_back(lv);
  ShowAccountLevelUpWindow();
}

void LobbyRuler::ShowAccountLevelUpWindow() {
  // The empty queue is tested before the window, so ListenToIncreaseEXP is called even if a window
  // is still up.
  if (UserProperty::AccountLevelUpQueue.empty()) return App::Instance().GameService->ListenToIncreaseEXP();
  UILevelAccountWindow& window = *LobbyBind().AccountLevelUp;
  if (window.IsWindowOpen()) return;

  const int level = TakeFront(UserProperty::AccountLevelUpQueue);
  const AccountDB reward = GameData::Instance().AccountDic[level];
  // The callback may run after this function has returned, so it holds the level and the reward by
  // value. Candy, meat and the level label change only when it runs.
  window.ShowWindow(level, reward.CandyReward, reward.MeatReward, [level, reward] {
    UserProperty::Candy.Add(reward.CandyReward);
    UserProperty::Meat.Add(reward.MeatReward);
    LobbyScene().Level->Text = std::to_string(level);
  });
}

void LobbyRuler::EnqueueNewBeast(int id) {
  UserProperty::NewBeastQueue.push_back(id);
  ShowNewBeastWindow();
}

void LobbyRuler::ShowNewBeastWindow() {
  UINewBeastWindow& window = *LobbyBind().NewBeast;
  // Unlike the level-up window, an empty queue here has nothing to resume.
  if (UserProperty::NewBeastQueue.empty() || window.IsWindowOpen()) return;

  const int id = TakeFront(UserProperty::NewBeastQueue);
  const int candy = GameData::Instance().BeastDic[id].FirstUnionReward;
  window.ShowWindow(id, candy, [candy] { UserProperty::Candy.Add(candy); });
}

void LobbyRuler::LootEquipItem(int situation, int equipItemID) {
  AnnounceGear(situation);
  LobbyBind().EquipEmphasis->Play();
  EquipMaster->LootEquipItem(equipItemID);
}

void LobbyRuler::RewardEquipItem() {
  // The splash is always the bonus one, and the item comes from the draw with a minimum grade of
  // 3, not from a given id.
  AnnounceGear(kBonusSituation);
  LootEquipItemIgnoreStage();
}

void LobbyRuler::LootEquipItemIgnoreStage() {
  // No splash or emphasis is started here; a caller that wants the splash goes through
  // RewardEquipItem.
  EquipMaster->LootEquipItem(UIEquipCooker::GetAllRandomEquipItemIgnoreStage(kRewardGearMinGrade));
}

void LobbyRuler::RequestEquipActiveEmphasis(eBeastRole activeRole) {
  bool anyMatched = false;
  for (const auto& [id, slot] : LobbyBind().LaneSlots) {
    // IsAssigned must come first, since an empty slot has no spirit whose role could be read.
    if (!slot->IsAssigned() || slot->AssignedSpirit->SelfData->Role() != activeRole) continue;
    slot->RoleEmphasis();
    anyMatched = true;
  }
  // The equipment slots light up only if a beast of that role stands in a lane.
  if (anyMatched) EquipMaster->EmphasizeSetSlots(activeRole);
}

void LobbyRuler::RefreshBeastCountUI() {
  // Babies also holds the beasts hidden behind lane slots, so those count towards the space shown
  // beside it.
  LobbyBind().BeastCount->Text = std::to_string(Babies.size());
  LobbyBind().BeastMaxCount->Text = std::to_string(GameData::Instance().LobbySpace());
}

void LobbyRuler::RequestReloadBeastList() {
  LevelBeast->ReloadInfo();
  BookBeast->ReloadInfo();
}

void LobbyRuler::RequestReloadGoldUI() {
  // This only asks the watchers, which makes it cheap enough for gold that lands many times a
  // second. The candy request below calls its controllers directly.
  for (const Ref<ReloadWhenShown>& page : goldPages) page->Request();
}

void LobbyRuler::RequestReloadCandyUI() {
  LevelCreate->ReloadInfo();
  LevelBattle->ReloadInfo();
  LevelInvent->ReloadInfo();
  EquipMaster->ReloadByCandy();
  ShopGamePart->ReloadInfoCandy();
}

}  // namespace skarn
