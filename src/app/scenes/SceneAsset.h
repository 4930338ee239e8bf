#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

namespace skarn {

// Loads and unloads one scene. The operations are routines: they do nothing until started, and must not outlive it.
class SceneLoader {
 public:
  explicit SceneLoader(std::string sceneName) : SceneName(std::move(sceneName)) {}
  virtual ~SceneLoader() = default;

  const std::string SceneName;
  OrderedMap<std::string, Ref<Node>> SubSceneBindObj;  // left inactive, with their cameras set

  bool Loaded() const { return root != nullptr; }
  Routine GetLoadObservable();
  Routine GetLoadObservableWithAddLevel(std::vector<std::string> addLevelNames);
  // Closes the curtain first, and leaves it showing its percentage.
  Routine GetUnloadObservable();

 private:
  virtual bool bindTo(Node& sceneRoot) = 0;

  Ref<Node> root;
};

// T is the component on the scene's root.
template <class T>
class SceneAsset : public SceneLoader {
 public:
  using SceneLoader::SceneLoader;

  Ref<T> Bind;

 private:
  bool bindTo(Node& sceneRoot) override {
    Bind = sceneRoot.Get<T>();
    return Bind != nullptr;
  }
};

}  // namespace skarn
