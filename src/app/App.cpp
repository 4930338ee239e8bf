/*
 * Holds the application's life cycle: creation, pausing, language, user settings, the back key and
 * the way to the background and back. OnCreate registers the listeners, and the first change of
 * the active scene afterwards begins the start-up through activated. Pauses are counted, so game
 * time runs again only when the count returns to zero. Going to the background saves and waits for
 * the writes, then adds a pause of its own, and waking takes back just that one.
 */
#include "app/App.h"

#include <tuple>

#include "app/pages/Page.h"
#include "app/resources/Assets.h"
#include "app/scenes/LoadingCurtain.h"
#include "app/sound/SoundSystem.h"
#include "app/text/Localize.h"
#include "app/time/AppTimer.h"
#include "app/ui/UIBlocker.h"
#include "app/ui/UIService.h"
#include "app/ui/UIWindowElement.h"
#include "app/widgets/UITabMenu.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/cloud/CloudService.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/ads/ADService.h"
#include "platform/consent/GetCountryISO.h"
#include "platform/gameservice/GameService.h"
#include "platform/reminders/LocalNotification.h"

namespace skarn {

namespace {

constexpr float kPausedTimeScale = 1e-10f;  // not 0: speeds are divided by the scale
constexpr int kFullFrameRate = 60, kSavingFrameRate = 30;
constexpr int kLinkFailedText = 72000105;

struct Language {
  eLang Id;
  const char* OwnName;
  const char* Tag;
};
constexpr Language kLanguages[] = {
    {eLang::KR, "한국어", "ko"},      {eLang::EN, "English", "en"},   {eLang::JP, "日本語", "ja"},
    {eLang::ZhHant, "繁體", "zh-TW"}, {eLang::DE, "Deutsch", "de"},   {eLang::FR, "Français", "fr"},
    {eLang::ZhHans, "简体", "zh-CN"}, {eLang::ES, "Español", "es"},   {eLang::RU, "Русский", "ru"},
    {eLang::PT, "Português", "pt"},   {eLang::ID, "Indonesia", "id"}, {eLang::TH, "ภาษาไทย", "th"},
    {eLang::IT, "Italiano", "it"},    {eLang::VI, "tiếng Việt", "vi"}};

}  // namespace

REGISTER_COMPONENT(App);

App::App()
    : GameService(std::make_unique<skarn::GameService>()), CloudService(std::make_unique<skarn::CloudService>()) {}

App::~App() = default;

void App::Declare(Fields& fields) {
  FIELDS(UI, Sound, ADs, LocalNoti, GetNativeInfo, AppTimer, LoadingCurtain, LoadingCurtainCanvasScaler);
  FIELDS(BattleCamera, LobbyCamera);
}

App& App::Instance() {
  if (!Exists()) Fail("App이 구동되지 않음.");
  return *instance;
}

// Searches the world until an instance is found, then answers from the cached reference. Finding
// two stops the program even here, where the caller only asks.
bool App::Exists() {
  if (instance) return true;
  const std::vector<App*> running = World::FindAll<App>();
  if (running.size() > 1) Fail("App 은 하나만 구동 될 수 있습니다.");
  if (!running.empty()) instance = running.front();
  return !running.empty();
}

void App::EditorMain(EditorApp* editor) {
  Assets::LoadLevelAdditive(sceneName, [editor](Node&) {
    // Set before the scene becomes active, because that change starts the start-up, which reads
    // Editor at its end to decide whether main runs.
    Instance().Editor = editor;
    Scenes::SetActive(sceneName);
  });
}

void App::OnCreate() {
  PhoneInfo::InitializePlatform();
  UI->PopupWindow->Owner().SetActive(false);
  UI->MakeBlackOutScreen();
  // Holds the back key: pollBackKey ignores it while this count is above zero.
  ++RequestWaitBackkey;
  PhoneInfo::InitializeScreenInfo();
  BattleCamera->SetEnabled(false);
  Application::SetTargetFrameRate(kFullFrameRate);
  // Fires once only, so later scene changes do not run the start-up again.
  sceneListener = Scenes::OnActiveChanged().AddOnce([this](const std::string&, const std::string&) { activated(); });
  backgroundListener = Application::OnBackground().Add([this](bool isPaused) { OnApplicationPause(isPaused); });
  linkListener =
      Application::OnLinkFailed().Add([this](const std::string&) { UI->ShowSplash(Localize::Word(kLinkFailedText)); });
  UI->DismissBlocker();
}

void App::OnDestroy() {
  // The listeners capture this object and must be gone before it is. The page is dropped here too,
  // while the application's members still exist.
  Scenes::OnActiveChanged().Remove(sceneListener);
  Application::OnBackground().Remove(backgroundListener);
  Application::OnLinkFailed().Remove(linkListener);
  CurrentPage.reset();
}

Camera* App::GetSceneCamera(std::string_view scene) const {
  return scene == "SubScene_Battle" ? BattleCamera : LobbyCamera;
}

void App::RequestPauseGame() {
  ++requestPauseGame;
  PauseApp();
}

void App::RequestResumeGame() {
  // The floor keeps a surplus resume from reaching -1, after which the next pause would bring the
  // count to 0 and leave time running.
  requestPauseGame = std::max(requestPauseGame - 1, 0);
  ResumeApp();
}

void App::PauseApp() {
  // Only the first of several nested pauses touches the time scale; the second finds a count of 2
  // and changes nothing.
  if (requestPauseGame == 1) Time::SetScale(kPausedTimeScale);
}

void App::ResumeApp() {
  // The running time scale is not remembered but set again through the speed buff. With two pauses
  // open, the first resume leaves a count of 1 and time stays stopped.
  if (requestPauseGame == 0) GameData::Instance().SetGameSpeedBuff(true);
}

// The second test also reports a pause when the scale was brought near zero without a request.
bool App::IsPaused() const { return requestPauseGame > 0 || Time::Scale() < 0.01f; }

DateTime App::CurrentTime() const { return Time::UtcNow(); }

TimeSpan App::LeaveTime() const { return CurrentTime() - UserProperty::LastSavedTime; }

const OrderedMap<eLang, std::string>& App::LanguageWord() {
  static const auto names = [] {
    OrderedMap<eLang, std::string> map;
    for (const Language& language : kLanguages) map.Add(language.Id, language.OwnName);
    return map;
  }();
  return names;
}

// Gathers every word of the language into one text so that the font faces can be opened for it.
// Listeners are told last, when Lang, the font language and the faces are already in place.
// Records without a word in this language add nothing.
void App::ChangeLanguage(eLang lang) {
  Lang.emplace(lang);
  for (const Language& language : kLanguages) {
    if (language.Id == lang) Fonts::SetLanguage(language.Tag);
  }
  std::string texts;
  for (const auto& [id, record] : GameData::Instance().LocalizeDic) {
    if (const std::string* word = record.Word.Find(lang)) texts += *word;
  }
  Fonts::OpenFaces(texts);
  onChangeLang.Say(lang);
}

// Each step builds on the one before: the saved values are loaded over the initial ones, the
// status values are reloaded after that, and the settings are applied last.
void App::InitializeUserProperty() {
  UserProperty::InitializeUserProperty();
  UserProperty::LoadUserProperty();
  GameData::Instance().ReloadStatusValues();
  ApplyUserSetting();
}

void App::ApplyUserSetting() {
  UserProperty::Options = PhoneInfo::OptionData();
  // While an ad is being processed the volumes are left as they are; the frame rate and sleep
  // setting are still applied.
  if (!ADs->IsProcessAD()) {
    Sound->Bgm.SetVolumn(UserProperty::BGM);
    Sound->Fx.SetVolumn(UserProperty::SFX);
  }
  // A Frame value of 1 means 60 frames a second, and any other value means 30.
  Application::SetTargetFrameRate(UserProperty::Frame == 1 ? kFullFrameRate : kSavingFrameRate);
  Application::SetPreventSleep(UserProperty::PreventSleep);
}

void App::pollBackKey() {
  if (!Input::KeyReleased(Key::Escape) || RequestWaitBackkey > 0 || UI->Blocker->IsActive()) return;
  // One press runs one entry, the topmost, so stacked windows close one at a time.
  if (BackKeyExecute.Count() > 0) return BackKeyExecute.PopAndRun();
  if (CurrentScene == eScene::World) {
    UITabMenu& mainMenu = *GameHost::Lobby().MainMenu;
    // In the world the key first leads back to tab 0. Only a press made there saves and offers to
    // quit.
    if (!mainMenu.IsSelectedTabIndex(0)) return mainMenu.RequestActiveTab(0);
    UserProperty::SaveData(true);
  } else if (CurrentScene != eScene::Title) {
    // Outside the world and the title the key does nothing unless something was put on the stack.
    return;
  }
  UI->ShowGameExitWindow([] {});
}

void App::OnApplicationPause(bool isPaused) {
  if (isPaused) DataFolder::AwaitBehind();  // the consent's markers come before any page
  // There is no page until main has run, so nothing below applies during the start-up.
  if (!CurrentPage) return;
  if (isPaused) {
    const bool isInWorld = CurrentScene == eScene::World;
    // During the tutorial this save is skipped, but the page is still told and pending writes are
    // still awaited.
    if (isInWorld && !UserProperty::IsOnTutorial()) UserProperty::SaveData(true);
    CurrentPage->OnApplicationFocusOut();
    // A program in the background may be ended at any moment, and closing and quitting pass through here.
    std::ignore = UserProperty::AwaitSave();
    DataFolder::AwaitBehind();  // and what was asked as the world saved and its page left
    if (!isInWorld) return;
    // Marks the pause as the background's own, for the wake-up branch to undo.
    isPausedByBackground = true;
    RequestPauseGame();
    LocalNoti->RegisterNotification();
  } else if (CurrentScene != eScene::Initialize) {
    // Reading and clearing the mark in one step lets a wake-up resume at most once. If a window
    // had already paused the game, the count goes from 2 to 1 and the game stays paused.
    if (std::exchange(isPausedByBackground, false)) RequestResumeGame();
    LocalNoti->CancelAllRegisterNotifications();
    ApplyUserSetting();
    CurrentPage->OnApplicationWakeUp();
  }
}

}  // namespace skarn
