/*
 * Carries out the data's requests on the running game by passing them to the application, its UI,
 * the battle and the lobby. Calls arrive through GameLink::Current, which falls back to the one
 * object that Live builds. Requests for stamina, loot and buff icons first check that the world is
 * loaded and otherwise do nothing. The remaining battle and lobby requests have no such check, so
 * they need their scene to be there.
 */
#include "actors/wrecks/BattleWreckGenerator.h"
#include "actors/wrecks/Wreck.h"
#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "app/scenes/Scene_World.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/hud/UISpeedUpBuffIconHandler.h"
#include "data/GameLink.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/invention/UILevelInvent.h"
#include "lobby/levels/UILevelCreate.h"
#include "platform/cloud/UIWindowForCloud.h"
#include "platform/consent/GetCountryISO.h"

namespace skarn {
namespace {

// The binding is tested before its members, since it can be null; both scenes must be present for
// the world to count as loaded.
bool HasWorld() { return GameHost::Bind() && GameHost::Bind()->Battle && GameHost::Bind()->Lobby; }
LobbyRuler& Ruler() { return GameHost::LobbyRuler(); }
UIService& UI() { return *App::Instance().UI; }

// The overrides are private, so they can be reached only through the GameLink interface.
class LiveGameLink : public GameLink {
  Ref<Node> BattlePrefab(int beastID) override { return &App::Instance().BeastElements->GetBattlePrefab(beastID); }

  std::string CountryCode(bool byLocale) override {
    const GetCountryISO& country = *App::Instance().GetNativeInfo;
    return byLocale ? country.CountryISOCodeByLocale : country.CountryISOCode;
  }

  void ShowNotice(Notice notice) override {
    const int width = int(notice.Size.x), height = int(notice.Size.y);
    // This popup takes OnClose once, while the window below needs it twice, for the button and for
    // the back key, so that either way of closing runs it.
    if (notice.IsOverBlocker) {
      return UI().ShowOneButtonPopup(notice.Title, notice.Content, notice.Button, notice.OnClose, false, width, height);
    }
    UI().ShowPopupWindow({.WidthSize = width,
                          .HeightSize = height,
                          .Title = notice.Title,
                          .Content = notice.Content,
                          .RBttnText = notice.Button,
                          .LBActive = false,
                          .RBttnAction = notice.OnClose,
                          .BackAction = notice.OnClose});
  }

  void ShowCloudChoice(CloudChoice choice) override { GameHost::Lobby().CloudCheckWindow->Offer(choice); }
  void SetBlocker(bool shown) override { shown ? UI().CallBlocker() : UI().DismissBlocker(); }
  // A count and not a flag, so holds from several callers add up. Nothing in this class lowers it
  // again.
  void HoldBackKey() override { ++App::Instance().RequestWaitBackkey; }
  void ResumeGame() override { App::Instance().RequestResumeGame(); }
  bool IsGamePaused() override { return App::Instance().PauseRequests() > 0; }

  void ReloadBattleBeastStamina() override {
    // Without the world the request is dropped, not kept for later.
    if (HasWorld()) GameHost::ReloadBattleBeastStamina();
  }

  void TryLootEquipItem(int situation) override {
    if (HasWorld()) GameHost::TryLootEquipItem(situation);
  }

  void SetSpeedUpIcon(eSpeedUpAcquirePath path, bool shown) override {
    if (!HasWorld()) return;
    UISpeedUpBuffIconHandler& icon = *GameHost::Battle().SpeedUpIconHandler;
    // The icon is touched only when its state differs. GameData's buff tests set it each time they
    // are asked, so repeated calls with the same answer must not activate it again.
    if (icon.GetBuffIconActiveState(path) != shown) shown ? icon.ActiveBuffIcon(path) : icon.InActiveBuffIcon(path);
  }

  void SetGoldBuffIcon(bool shown) override {
    if (!HasWorld()) return;
    constexpr eBuffIconType type = eBuffIconType::Ads_RewardGoldBuff;
    UIBuffIconsHandler& icons = *GameHost::Battle().BuffIconHandler;
    // The same guard as for the speed-up icons: a call that changes nothing leaves the icon alone.
    if (icons.GetBuffIconActiveState(type) != shown) shown ? icons.ActiveBuffIcon(type) : icons.InActiveBuffIcon(type);
  }

  float LeftmostWreckMaxHP() override {
    const Wreck* wreck = GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck();
    // With no live wreck the search gives null, which becomes the 0 that the interface promises.
    return wreck ? wreck->Stat.MaxHP : 0;
  }

  int LobbyBeastCount() override { return int(Ruler().Babies.size()); }
  void RetimeLobbyBeasts() override { Ruler().SetSpiritUIAnimationSpeed(); }
  Rgba GradeColor(float share) override { return GameHost::Lobby().BeastGradeColors.Evaluate(share); }
  void SayCreateLevelUp(eLobbyStatus type) override { Ruler().LevelCreate->RequestSayLevelUp(type); }
  int RandomEquipItem(int minGrade) override { return UIEquipCooker::GetAllRandomEquipItemIgnoreStage(minGrade); }
  float BaseCookMinutes() override { return Ruler().EquipMaster->GetBaseCookTimeMin(); }

  std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>& exceptList) override {
    return Ruler().LevelInvent->SelectRandomInventItem(exceptList);
  }
};

}  // namespace

GameLink& GameLink::Live() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid while the game runs.
  static LiveGameLink live;
  return live;
}

}  // namespace skarn
