#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BackKey.h"
#include "app/events/Broadcaster.h"
#include "app/text/Localize.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class Raycaster;
template <class Key, class T>
class OrderedMap;
}  // namespace engine

namespace skarn {

class ADService;
class AppTimer;
class BeastElements;
class BossElements;
class CloudService;
class EditorApp;
class Ending;
class FXElements;
class GameService;
class GetCountryISO;
class LoadingCurtain;
class LocalNotification;
class MapElements;
class Page;
class ProjectilePlayerElements;
class SoundSystem;
class SpawnTemplateElements;
class UIElements;
class UIService;

enum class eScene { Lobby, Battle, World, Title, Initialize };
enum class eErrorTime { Passed, Ignored, Unknown };

// The application: it starts the game, and holds the services, registries, cameras, pause counter and back key.
class App : public Component {
 public:
  using Localize = skarn::Localize;
  using Page = skarn::Page;
  static constexpr const char* sceneName = "App";

  App();
  ~App() override;

  static App& Instance();  // fails unless exactly one is running
  static bool Exists();
  // Starts the application for a tool, which then drives it in place of the title page.
  static void EditorMain(EditorApp* editor);

  Ref<UIService> UI;
  Ref<SoundSystem> Sound;
  Ref<ADService> ADs;
  Ref<LocalNotification> LocalNoti;
  Ref<GetCountryISO> GetNativeInfo;
  Ref<skarn::AppTimer> AppTimer;
  Ref<skarn::LoadingCurtain> LoadingCurtain;
  Ref<Canvas> LoadingCurtainCanvasScaler;
  Ref<Camera> BattleCamera, LobbyCamera;
  const std::unique_ptr<skarn::GameService> GameService;
  const std::unique_ptr<skarn::CloudService> CloudService;
  Camera* GetSceneCamera(std::string_view scene) const;
  void StartEnding();  // does nothing while one is under way
  void FinishEnding();
  void RequestEndingPause();
  bool IsEndingUnderWay() const { return !AllRaycasters.empty(); }

  Ref<skarn::FXElements> FXElements;
  Ref<skarn::UIElements> UIElements;
  Ref<skarn::BeastElements> BeastElements;
  Ref<skarn::BossElements> BossElements;
  Ref<skarn::MapElements> MapElements;
  Ref<SpawnTemplateElements> SpawnElements;
  Ref<skarn::ProjectilePlayerElements> ProjectilePlayerElements;

  eScene CurrentScene = eScene::Initialize;  // World from the moment the loading curtain has opened
  std::unique_ptr<Page> CurrentPage;
  Action OnLobbyPageStarted;
  bool IsAgreedKR = false, IsAgreedEU = false;
  EditorApp* Editor = nullptr;
  Ref<skarn::Ending> Ending;
  std::vector<Ref<Raycaster>> AllRaycasters;  // those that the ending switched off

  BackKeyStack BackKeyExecute;
  BackKeyWait RequestWaitBackkey;

  // Pauses nest. The last resume restores the speed buffs.
  void RequestPauseGame();
  void RequestResumeGame();
  void PauseApp();
  void ResumeApp();
  bool IsPaused() const;
  int PauseRequests() const { return requestPauseGame; }

  DateTime CurrentTime() const;  // UTC
  TimeSpan LeaveTime() const;    // since the last save; negative when the clock was set back
  DateTime LastLootGoldTime;

  std::optional<Localize> Lang;  // empty until the tables have been read
  void ChangeLanguage(eLang lang);
  const Broadcaster<eLang>& OnChangeLang() const { return onChangeLang.Broadcaster(); }
  static const OrderedMap<eLang, std::string>& LanguageWord();  // each language's own name

  void InitializeUserProperty();
  void ApplyUserSetting();

  // Each warns with a popup and gives false when its check fails.
  void CheckEnvironment();
  bool CheckTime();
  bool CheckNetwork();
  bool CheckNetwork(const Action& onRetry);
  bool IsSafeTime() const;
  void ShowNetworkWarning(const Action& onRetry);
  eErrorTime TimeErrorCode = eErrorTime::Unknown;

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void activated();
  Routine operateSystem();
  Routine InitializeElements();
  Routine TellOfAnUnreadableFolder();
  Routine ProcessAgreements();
  void showAgreement(const Node& window);
  void loadGameData();
  void retryUnderBlocker(Action retry);
  void main();
  void pollBackKey();
  void OnApplicationPause(bool isPaused);

  static inline Ref<App> instance;

  Broadcaster<eLang>::MIC onChangeLang;
  int requestPauseGame = 0;
  int sceneListener = 0, backgroundListener = 0, linkListener = 0;
  bool isCorrectTable = false;
  bool isPausedByBackground = false;
};

}  // namespace skarn
