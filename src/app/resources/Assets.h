#pragma once

#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace skarn {

// Where each kind of resource lies. What is missing gives an empty result.
class Assets {
 public:
  static SoundClip GetMusic(std::string_view name);
  static SoundClip GetSFX(std::string_view name);
  static Sprite GetTexture(std::string_view name);
  static Node* GetObject(std::string_view path);

  template <class T>
  static T* GetEffect(const std::string& name) {
    return componentOf<T>("Effects/" + name);
  }
  template <class T>
  static T* GetElement(const std::string& name) {
    return componentOf<T>("Elements/" + name);
  }

  // Both finish in a later frame.
  static void LoadLevelAdditive(const std::string& sceneName, std::function<void(Node& root)> onCompleted);
  static void UnloadLevel(const std::string& sceneName, Action onCompleted);
  static inline std::string CurrentSceneName;  // the last one asked for

 private:
  template <class T>
  static T* componentOf(const std::string& path) {
    const Node* holder = GetObject(path);
    return holder ? holder->Get<T>() : nullptr;
  }
};

}  // namespace skarn
