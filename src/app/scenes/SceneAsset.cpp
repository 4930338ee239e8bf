/*
 * Loads a scene, binds the component on its root, and unloads it behind the curtain. Callbacks
 * from Assets are turned into routines by a flag polled each frame. The private root serves as the
 * loaded state: set on arrival, and watched during unloading until it reads null.
 */
#include "app/scenes/SceneAsset.h"

#include <memory>

#include "app/App.h"
#include "app/resources/Assets.h"
#include "app/scenes/LoadingCurtain.h"
#include "app/scenes/SubScene.h"
#include "engine/ui/Canvas.h"

namespace skarn {

namespace {

// `onLoaded` runs as the scene arrives, unless the routine was stopped meanwhile.
Routine Load(std::string name, std::function<void(Node&)> onLoaded) {
  // The routine holds the sole lasting reference to the flag. If the routine is destroyed while
  // waiting, the weak pointer expires and a late arrival returns before calling onLoaded, whose
  // captured loader may be gone.
  const auto isDone = std::make_shared<bool>(false);
  Assets::LoadLevelAdditive(name, [onLoaded, waiter = std::weak_ptr(isDone)](Node& root) {
    const auto done = waiter.lock();
    if (!done) return;
    onLoaded(root);
    *done = true;
  });
  while (!*isDone) co_await NextFrame();
}

}  // namespace

Routine SceneLoader::GetLoadObservable() {
  if (Loaded()) Fail("Unload first!");
  Routine loading = Load(SceneName, [this](Node& loaded) { root = &loaded; });
  co_await loading;
  if (bindTo(*root)) co_return;
  // The root is cleared first, so that Loaded() is false again and another load may be tried after
  // the failure.
  std::exchange(root, nullptr)->Destroy();
  Fail("scene '" + SceneName + "' lacks its root component");
}

// The main scene has to be bound before the added levels load, and those come one at a time, in
// the given order. A failure in the main scene leaves the rest unloaded.
Routine SceneLoader::GetLoadObservableWithAddLevel(std::vector<std::string> addLevelNames) {
  co_await GetLoadObservable();
  for (const std::string& name : addLevelNames) {
    Routine loading = Load(name, [this, name](Node& subRoot) {
      SubSceneBindObj.Set(name, &subRoot);
      subRoot.Require<SubScene>().Canvas->SetCamera(App::Instance().GetSceneCamera(name));
      subRoot.SetActive(false);
    });
    co_await loading;
  }
}

Routine SceneLoader::GetUnloadObservable() {
  LoadingCurtain& curtain = *App::Instance().LoadingCurtain;
  co_await curtain.LoadScreenFadeIn();
  // No callback is needed, as the loop below watches root, which nothing here resets: it relies on
  // the handle turning null when the scene's node is destroyed.
  Assets::UnloadLevel(SceneName, {});
  while (Loaded()) co_await NextFrame();
  // Started on the curtain rather than awaited, so this routine ends now while the display goes on
  // until SetProcess receives 1 or more.
  curtain.StartRoutine(curtain.Loading());
}

}  // namespace skarn
