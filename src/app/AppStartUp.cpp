/*
 * Takes the application from its first active scene to the title page. operateSystem loads the
 * registries, then the tables, then settles the folder notice and the agreements, each step
 * waiting for the one before. Where the player has to act, the routine polls a flag frame by
 * frame: isCorrectTable, IsAgreedKR or IsAgreedEU. When it is done, main starts the back key,
 * loads the user's data and opens the title page.
 */
#include "actors/bosses/BossElements.h"
#include "actors/spawning/SpawnTemplateElements.h"
#include "actors/troops/TroopPredefinedData.h"
#include "app/App.h"
#include "app/pages/TitlePage.h"
#include "app/resources/Assets.h"
#include "app/resources/BeastElements.h"
#include "app/resources/FXElements.h"
#include "app/resources/ResourceLinker.h"
#include "app/resources/UIElements.h"
#include "app/scenes/LoadingCurtain.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "app/ui/UISplash.h"
#include "battle/map/MapElements.h"
#include "data/GameData.h"
#include "data/device/BuildInfo.h"
#include "data/device/PhoneInfo.h"
#include "data/save/SaveStore.h"
#include "engine/input/Input.h"
#include "platform/consent/GetCountryISO.h"
#include "platform/reminders/LocalNotification.h"
#include "projectiles/ProjectilePlayerElements.h"

namespace skarn {

namespace {

constexpr float kRetryDelay = 1;

template <class T>
T* RequireElement(const std::string& name) {
  T* element = Assets::GetElement<T>(name);
  // Stops with the registry's name here instead of failing later on a null pointer.
  if (!element) Fail("missing registry '" + name + "'");
  return element;
}

const std::vector<TemplateRef>& Linked(const std::string& linker) {
  return RequireElement<ResourceLinker>(linker)->LinkList;
}

// Fills the dictionaries under the ID that each template's name yields, so renaming a template can
// change its key. A troop template must also carry TroopPredefinedData, whose values are stored
// beside the template.
void LinkCityTemplates(GameData& db) {
  for (const TemplateRef& wreck : Linked("WreckResourceLinker"))
    db.WreckDic.Add(ResourceLinker::IdOf(wreck.Name()), wreck);
  for (const TemplateRef& bollard : Linked("BollardResourceLinker")) {
    db.BollardDic.Add(ResourceLinker::IdOf(bollard.Name()), bollard);
  }
  for (const TemplateRef& prop : Linked("ProbResourceLinker")) db.ProbDic.Add(ResourceLinker::IdOf(prop.Name()), prop);
  for (const TemplateRef& troop : Linked("TroopResourceLinker")) {
    const auto& kind = troop->Require<TroopPredefinedData>();
    db.TroopDBDic.Add(ResourceLinker::IdOf(troop.Name()),
                      {kind.Size, kind.Role, kind.FireType, kind.OntTimeShootCount, kind.CoverageRegion, troop.Get()});
  }
}

}  // namespace

void App::activated() {
  StartRoutine(Then(operateSystem(), [this] {
    // When a tool drives the application, main is skipped, and with it the back key polling, the
    // user's data and the title page.
    if (!Editor) main();
  }));
}

Routine App::operateSystem() {
  LocalNoti->CancelAllRegisterNotifications();
  BuildInfo::Initiaize();
  Sound->Creation();
  co_await InitializeElements();

  UI->Initialize();
  co_await NextFrame();
  UI->MakeBlackOutScreen();
  co_await NextFrame();

  loadGameData();
  co_await WaitReal(0.1);
  // Kept apart because isCorrectTable turns true once a retry succeeds, and the extra frame after
  // the loop is meant only for a start that had failed. The black screen is lifted so that the
  // popup can be seen.
  const bool tablesFailed = !isCorrectTable;
  if (tablesFailed) UI->ClearBlackOutScreen();
  co_await NextFrame();
  while (!isCorrectTable) {
    pollBackKey();  // the data-check popup answers the back key before the game listens for it
    co_await NextFrame();
  }
  if (tablesFailed) co_await NextFrame();

  co_await TellOfAnUnreadableFolder();
  co_await ProcessAgreements();
  co_await NextFrame();

  UI->MakeBlackOutScreen();
  LoadingCurtain->Initialize();
  co_await NextFrame();
  LoadingCurtain->FinishInitialize();
  co_await NextFrame();
  co_await NextFrame();
}

Routine App::InitializeElements() {
  co_await NextFrame();
  GameData& db = GameData::Instance();
  LinkCityTemplates(db);

  // All registries are fetched before the first is initialised, so a missing one stops the start
  // before any InitializeElement has run.
  FXElements = RequireElement<skarn::FXElements>("FXElements");
  UIElements = RequireElement<skarn::UIElements>("UIElements");
  BeastElements = RequireElement<skarn::BeastElements>("BeastElements");
  BossElements = RequireElement<skarn::BossElements>("BossElements");
  MapElements = RequireElement<skarn::MapElements>("MapElements");
  SpawnElements = RequireElement<SpawnTemplateElements>("SpawnTemplateElements");
  ProjectilePlayerElements = RequireElement<skarn::ProjectilePlayerElements>("ProjectilePlayerElements");

  BeastElements->InitializeElement();
  BossElements->InitializeElement(db.BossDic);
  MapElements->InitializeElement();
  SpawnElements->InitializeElement();
  UIElements->InitializeElement();
  co_await NextFrame();
}

void App::loadGameData() {
  isCorrectTable = GameData::Instance().ParseTables();
  // Runs after the parse because it reads the words from the tables, and before the popup, even
  // when the parse failed. A retry comes back through this method and sets the language again.
  ChangeLanguage(PhoneInfo::Language());
  if (!isCorrectTable) UI->ShowCheckDataPopup([this] { retryUnderBlocker([this] { loadGameData(); }); });
}

void App::retryUnderBlocker(Action retry) {
  // The blocker stays up for the whole second of delay, and pollBackKey ignores the back key
  // meanwhile. It is dismissed before the retry, which may raise a popup of its own.
  UI->CallBlocker(true);
  CallLater(kRetryDelay, [this, retry] {
    UI->DismissBlocker();
    retry();
  });
}

// Before the consent, which a folder that cannot be read would ask again with no word of why.
Routine App::TellOfAnUnreadableFolder() {
  // Shared between this routine and the closing callback, so the flag lives as long as either of
  // them needs it.
  const auto isOpen = std::make_shared<bool>(true);
  if (!SaveStore::TellIfFolderUnreadable([isOpen] { *isOpen = false; })) co_return;
  UI->ClearBlackOutScreen();
  while (*isOpen) {
    // The back key closes it as any notice, though the start-up holds the key from the game.
    if (Input::KeyReleased(Key::Escape) && BackKeyExecute.Count() > 0) BackKeyExecute.PopAndRun();
    co_await NextFrame();
  }
  UI->MakeBlackOutScreen();
}

Routine App::ProcessAgreements() {
  if (!PhoneInfo::IsKRAgreementAccepted()) {
    // Only a Korean system is asked; any other counts as agreed at once. After the answer, the
    // result splash must be gone before the next agreement may open.
    IsAgreedKR = !Localize::IsSystemKorean();
    if (!IsAgreedKR) {
      showAgreement(*UIElements->AgreementKR);
      while (!IsAgreedKR) co_await NextFrame();
      UI->ShowPushConsentResult(true);
      while (UI->Splash->IsActive()) co_await NextFrame();
    }
  }

  if (PhoneInfo::IsEUAgreementAccepted()) co_return;
  while (!GetNativeInfo->IsCountrySettled()) co_await NextFrame();
  co_await Wait(0.1);
  // Asked only once the country is settled. Outside the EU this gives consent without a window,
  // and the wait below ends at once.
  IsAgreedEU = !PhoneInfo::IsEUCountry();
  if (!IsAgreedEU) showAgreement(*UIElements->AgreementEU);
  while (!IsAgreedEU) co_await NextFrame();
}

void App::showAgreement(const Node& window) {
  // The window would stay hidden behind the black screen. It is a fresh copy placed under the
  // application's node, so the template is left untouched.
  UI->ClearBlackOutScreen();
  window.Clone(&Owner()).SetActive(true);
  UI->SetUIRatio();
}

void App::main() {
  StartRoutine(EveryFrame([this] { Guarded([this] { pollBackKey(); }); }));
  // The user's data is loaded before the title page is built.
  InitializeUserProperty();
  CurrentPage = std::make_unique<TitlePage>(*this);
}

}  // namespace skarn
