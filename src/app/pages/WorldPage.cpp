/*
 * Loads the battle and lobby scenes, starts the game behind a loading curtain, then keeps the
 * wallet counters running and pays gold for time away. Control passes from the scene load through
 * the UI setup into one long routine that reports its progress to the curtain, and the curtain's
 * completion event opens the world for play. That event sets the current scene to World; until
 * then this page ignores focus and wake-up calls, since the lobby they use may not be bound yet.
 */
#include "app/pages/WorldPage.h"

#include "app/App.h"
#include "app/scenes/LoadingCurtain.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "app/widgets/UITabMenu.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFires.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/creator/UIBeastCreatorSelectorTutorial.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/machines/UIBeastTrash.h"
#include "lobby/machines/UIMutantMachine.h"
#include "menus/options/UIOptionWindow.h"
#include "menus/tutorial/UITutorial.h"
#include "platform/ads/ADService.h"
#include "platform/gameservice/CheckDependedGameService.h"

namespace skarn {

namespace {

constexpr const char* kBattleScene = "SubScene_Battle";
constexpr const char* kLobbyScene = "SubScene_Lobby";
constexpr float kLoadingDone = 2;
constexpr double kUnpaidMinutes = 5;
constexpr int kOfflineTitleText = 88000010, kOfflineContentText = 88000011, kOkText = 10;

constexpr std::pair<eBattleItem, eSupportFire> kSupportFires[] = {
    {eBattleItem::GoldSupportPowerA, eSupportFire::DropFire},
    {eBattleItem::GoldSupportPowerB, eSupportFire::Healer},
    {eBattleItem::GoldSupportPowerC, eSupportFire::Attacker}};

// The wallet is held by reference and must outlive the counter. The counter shows the current
// amount as soon as it is made.
void MakeCounter(std::optional<RollingCounter>& counter, RollingCounter::Motion motion, const PropertyIO& wallet,
                 Ref<Label> label) {
  counter.emplace(
      motion, [&wallet] { return static_cast<double>(wallet.Value()); },
      [label](double shown) { label->Text = Format("{0:#,##0}", RoundToInt64(shown)); });
}

}  // namespace

WorldPage::WorldPage(App& owner) : Page(owner) {
  // Stays on until worldLoading is over, so the tab switching behind the curtain makes no sound.
  app.Sound->Fx.Mute = true;
  // Holds off the back key during loading. onCurtainOpened zeroes the count, except in the
  // tutorial, where it returns before that.
  ++app.RequestWaitBackkey;
  startTied(Then(mainAsset.GetLoadObservableWithAddLevel({kBattleScene, kLobbyScene}), [this] { onSceneLoaded(); }));
  app.UI->SetCameraFarClipRestore();
  app.UI->ClearBlackOutScreen();
}

void WorldPage::onSceneLoaded() {
  bind = mainAsset.Bind;
  Node& lobby = *mainAsset.SubSceneBindObj[kLobbyScene];
  Node& battle = *mainAsset.SubSceneBindObj[kBattleScene];
  bind->Lobby = &lobby.Require<SubScene_Lobby>();
  bind->Battle = &battle.Require<SubScene_Battle>();
  GameHost::SetBind(bind);
  initializeUIs();
  for (Node* root : {&lobby, &battle}) {
    root->SetPosition({});
    root->SetActive(true);
  }
}

void WorldPage::initializeUIs() {
  Time::SetScale(1);
  app.UI->SetUIRatio();
  // Stays up until worldLoading dismisses it near its end.
  app.UI->CallBlocker(true);
  if (!UserProperty::IsOnTutorial()) app.ADs->InitializeRewardVideo();
  // This follows the end of worldLoading, while the handler below follows the curtain's own event.
  // Nothing here fixes which comes first, so neither may rely on the other.
  startTied(Then(worldLoading(), [this] {
    Call(app.OnLobbyPageStarted);
    app.Sound->Fx.Mute = false;
    bind->Lobby->BeastCreator->RefillForTimeAway();
  }));
  // The curtain belongs to the app and may outlast this page, hence the guard on the handler.
  app.LoadingCurtain->OnLoadFXComplete.AddOnce(WhileAlive(this, [this] { onCurtainOpened(); }));
}

// The wait happens only if the caller awaits the result; the curtain gets its value at once either
// way.
Pause WorldPage::progress(float value) {
  app.LoadingCurtain->SetProcess(value);
  return Wait(0.05);
}

// Each heavy step has a frame of its own, so the curtain keeps moving. The values do not measure work.
Routine WorldPage::worldLoading() {
  SubScene_Lobby& lobby = *bind->Lobby;
  co_await progress(0.05f);
  if (!UserProperty::IsOnTutorial()) bind->GameServiceChecker->CheckGameService();
  lobby.OptionWindow->Owner().SetActive(false);
  // The trash and the mutant machine start hidden. unlockFactor shows them again for a player who
  // has earned them, and the tutorial path does not call it.
  lobby.BeastTrash->Owner().SetActive(false);
  lobby.MutantMachine->SetActive(false);
  app.BattleCamera->SetEnabled(true);
  app.LobbyCamera->ClearsColor = false;
  co_await NextFrame();

  co_await progress(0.1f);
  bind->Initialize();
  co_await NextFrame();

  co_await progress(0.13f);
  // From here a wallet change calls into GameHost, which is initialized in the next step, so keep
  // wallet changes out of the frames between.
  bindMainGUI();
  co_await NextFrame();
  co_await NextFrame();

  co_await progress(0.15f);
  GameHost::Initialize();
  co_await NextFrame();

  co_await progress(0.28f);
  GameHost::LobbyRuler().LoadBeasts();
  GameHost::LobbyRuler().LateInitialize();
  co_await NextFrame();

  co_await progress(0.54f);
  GameHost::InitializeBattle();
  co_await NextFrame();

  co_await progress(0.68f);
  GameHost::InitializeSubscribes();
  co_await NextFrame();

  // These tabs build their lists when they are first shown.
  co_await progress(0.7f);
  // Tabs 2 and 3 report 0.72 and 0.73. Opening them briefly behind the curtain takes the cost of
  // the first showing now and not at the player's first tap; tab 0 is requested afterwards.
  for (int tab = 2; tab <= 3; ++tab) {
    co_await NextFrame();
    co_await progress(0.7f + 0.01f * static_cast<float>(tab));
    lobby.MainMenu->RequestActiveTab(tab);
    co_await Wait(0.05);
  }
  co_await NextFrame();
  co_await progress(0.82f);
  lobby.MainMenu->RequestActiveTab(0);
  co_await NextFrame();

  co_await progress(0.93f);
  lobby.ActiveLockButton();
  co_await NextFrame();
  app.UI->DismissBlocker();
  co_await NextFrame();
  GameData::Instance().ReloadBuffIcons();
  co_await NextFrame();
  GameHost::LobbyRuler().EquipMaster->ShowEquipGuide();
  app.LastLootGoldTime = app.CurrentTime();

  // In the tutorial its guide is set up; any other player has it destroyed and gets the earned
  // unlocks back.
  if (UserProperty::IsOnTutorial()) {
    co_await progress(0.99f);
    lobby.Tutorial->Initialize();
  } else {
    co_await finishForReturningPlayer();
  }
  co_await NextFrame();
  // Comes after both branches, as the curtain must not finish over a lobby that is still being set
  // up.
  app.LoadingCurtain->SetProcess(kLoadingDone);
  co_await NextFrame();
}

Routine WorldPage::finishForReturningPlayer() {
  bind->Lobby->Tutorial->DestroyTutorial();
  co_await NextFrame();
  unlockFactor();
  co_await NextFrame();
  bind->Battle->UISupportFires->SetStateByLoad();
  co_await NextFrame();
  bind->Lobby->TutorialCreatorSelector->ShowTutorial();
  co_await Wait(0.1);
}

void WorldPage::bindMainGUI() {
  MakeCounter(candyCounter, RollingCounter::kCandy, UserProperty::Candy, &bind->Candy());
  MakeCounter(meatCounter, RollingCounter::kMeat, UserProperty::Meat, &bind->Meat());
  goldCounter.emplace(
      RollingCounter::kGold, [] { return UserProperty::Gold.Value(); },
      [this](double shown) { bind->Gold().Text = Localize::Gold(shown, false); });
  bind->Level().Text = std::to_string(UserProperty::AccountLevel.Value());

  // The counters must exist by now, because the listeners use them without a check. The handlers
  // capture this page, so their unsubscribes are kept in walletListeners.
  walletListeners.Add(UserProperty::Candy.OnChange().Subscribe([this](std::int64_t change) {
    candyCounter->Roll();
    if (change < 0) PlayUISound("Lobby_SpendCandy");
    GameHost::LobbyRuler().RequestReloadCandyUI();
    GameHost::OnChagedCandy();
  }));
  walletListeners.Add(UserProperty::Gold.OnChange().Subscribe([this](double change) {
    goldCounter->Roll();
    if (change < 0) {
      PlayUISound("Lobby_SpendGold");
      // Spent gold counts as experience: a change of -300 adds 300. Income adds none.
      GameHost::AddExp(-change);
    }
    GameHost::LobbyRuler().RequestReloadGoldUI();
  }));
  walletListeners.Add(UserProperty::Meat.OnChange().Subscribe([this](std::int64_t) { meatCounter->Roll(); }));

  bind->Lobby->Option->OnClick.Add([lobby = bind->Lobby] {
    PlayUISound("Lobby_MenuClick");
    lobby->OptionWindow->OpenWindow();
  });
}

void WorldPage::unlockFactor() {
  const int level = UserProperty::AccountLevel.Value();
  for (const auto& [item, fire] : kSupportFires) {
    // Inclusive: an entry of 10 unlocks at level 10. A button below its level is left as it was.
    if (level >= GameData::Instance().BattleFuncActiveDic[item]) {
      bind->Battle->UISupportFires->SetActiveButtons(fire, true, false);
    }
  }
  bind->Lobby->BeastTrash->Owner().SetActive(level >= GameData::BeastDeleteUnlockLevel);
  // Only ever switched on here, unlike the trash above, so it relies on worldLoading having hidden
  // it first.
  if (UserProperty::GetQuestKnownMutantCount() > 0) bind->Lobby->MutantMachine->SetActive(true);
}

void WorldPage::onCurtainOpened() {
  app.CurrentScene = eScene::World;
  app.Sound->Bgm.Change("BGM");
  if (UserProperty::IsOnTutorial()) return;
  GameHost::LobbyRuler().ShowAccountLevelUpWindow();
  GameHost::LobbyRuler().ShowNewBeastWindow();
  SetOfflineGold();
  // Zeroed and not decremented, so every hold taken so far is dropped, the one from the
  // constructor included.
  app.RequestWaitBackkey = 0;
}

void WorldPage::OnApplicationFocusOut() {
  if (app.CurrentScene == eScene::World) bind->Lobby->OptionWindow->OnApplicationFocusOut();
}

void WorldPage::OnApplicationWakeUp() {
  if (app.CurrentScene != eScene::World) return;
  bind->Lobby->BeastCreator->RefillForTimeAway();  // first, as the payment renews the saved time
  SetOfflineGold();
  bind->Lobby->OptionWindow->OnApplicationWakeUp();
}

void WorldPage::SetOfflineGold() {
  // While the window is open, another wake-up neither pays nor opens a second one.
  if (isOfflineRewardWindowOpened || UserProperty::IsOnTutorial()) return;
  // Twelve minutes away pay for 7; five or fewer pay nothing.
  const double minutes = app.LeaveTime().TotalMinutes() - kUnpaidMinutes;
  if (minutes <= 0) return;
  const double gold = GameData::Instance().GetOfflineGold(minutes);
  if (gold <= 0) return;
  // Credited and saved before the window opens, so the window only reports gold the player already
  // has. The payment also renews the saved time, which keeps one absence from being paid twice.
  UserProperty::Gold.Add(gold);
  UserProperty::SaveData(true);

  isOfflineRewardWindowOpened = true;
  // Shared by the button and the back key, so either way of closing clears the flag. If neither
  // ran, later absences would go unpaid for as long as this page lives.
  const Action close = WhileAlive(this, [this] { isOfflineRewardWindowOpened = false; });
  app.UI->ShowPopupWindow({.Title = Localize::Word(kOfflineTitleText),
                           .Content = Localize::Word(kOfflineContentText),
                           .RBttnText = Localize::Word(kOkText),
                           .ShowGold = true,
                           .ResourceAmount = gold,
                           .LBActive = false,
                           .RBttnAction = close,
                           .BackAction = close});
}

}  // namespace skarn
