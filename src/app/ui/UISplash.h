#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/pools/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace skarn {

// One toast.
class UISplashElement : public Component {
 public:
  float BaseHeight = 0;
  Ref<Label> Text;
  Ref<Image> Icon;

  void SetContent(const std::string& text, Sprite icon);
  void PushUp();

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  int pushUpRequestCount = 0;
};

// The stack of toasts: the newest at the bottom, each gone after a time that grows with its length.
class UISplash : public Component {
 public:
  Ref<UISplashElement> RefSplashObj;

  void Initialize();
  void ShowSplash(const std::string& spText, Sprite icon = {});
  bool IsActive() const { return !activeList.empty(); }
  std::vector<std::string> ShownTexts() const;  // oldest first

  void Declare(Fields& fields) override;

 private:
  struct Shown {
    Ref<UISplashElement> Toast;
    RoutineHandle Timer;
  };

  Routine live(Ref<UISplashElement> toast, float lifeTime);
  void remove(UISplashElement& toast);

  Vec3 basePos{};
  std::vector<Shown> activeList;
  ObjectPool<Ref<UISplashElement>> splashPool;
};

}  // namespace skarn
