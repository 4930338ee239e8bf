#include <algorithm>

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr float kFadeInSpeed = 8;

// Holds the back key and, on request, every widget, for as long as it lives.
class InputHold {
 public:
  explicit InputHold(bool needBlock) : app(&App::Instance()) {
    ++app->RequestWaitBackkey;
    if (!needBlock) return;
    for (Raycaster* raycaster : World::FindAll<Raycaster>()) {
      if (raycaster->Enabled()) blocked.emplace_back(raycaster);
      raycaster->SetEnabled(false);
    }
  }
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;
  ~InputHold() {
    // An ending that began meanwhile holds every widget itself, and gives them back when it is over.
    for (Raycaster* raycaster : blocked) {
      if (raycaster && !(app && app->IsEndingUnderWay())) raycaster->SetEnabled(true);
    }
    if (app) --app->RequestWaitBackkey;
  }

 private:
  Ref<App> app;
  std::vector<Ref<Raycaster>> blocked;
};

// Moves the alpha of a window's active graphics, and puts it back when it ends, however that happens.
// A second fader on one window takes over, or it would mistake a half-faded colour for the true one.
class Fader {
 public:
  explicit Fader(Node& target) : window(&target) {
    for (Fader* other : running) {
      if (other->window.Get() == &target) other->release();
    }
    running.push_back(this);
    if (!target.IsActive()) return;
    for (Graphic* graphic : target.GetAllInChildren<Graphic>()) {
      parts.push_back({graphic, graphic->Color.a, dynamic_cast<Image*>(graphic) != nullptr});
    }
  }
  Fader(const Fader&) = delete;
  Fader& operator=(const Fader&) = delete;
  ~Fader() {
    release();
    std::erase(running, this);
  }

  bool HasWindow() const { return window != nullptr; }

  // Closes a fraction of the way to `share` of the true alpha. True once every image is there.
  bool Step(float share, float fraction) {
    bool isComplete = true;
    for (const Part& part : parts) {
      if (!part.Shown) continue;
      float& alpha = part.Shown->Color.a;
      alpha = Lerp(alpha, part.Alpha * share, fraction);
      if (part.IsImage && std::abs(part.Alpha * share - alpha) > Time::RealDelta()) isComplete = false;
    }
    return isComplete;
  }

 private:
  struct Part {
    Ref<Graphic> Shown;
    float Alpha;
    bool IsImage;
  };

  void ApplyFinalColor() {
    for (const Part& part : parts) {
      if (part.Shown) part.Shown->Color.a = part.Alpha;
    }
  }
  void release() {
    ApplyFinalColor();
    parts.clear();
    window = nullptr;
  }

  static inline std::vector<Fader*> running;

  Ref<Node> window;
  std::vector<Part> parts;
};

Routine UIPlayFadeIn(Ref<Node> window, bool needBlock) {
  if (!window) co_return;
  const InputHold hold(needBlock);
  Fader fader(*window);
  window->SetActive(true);
  fader.Step(0, 1);
  for (bool isComplete = false; !isComplete;) {
    isComplete = fader.Step(1, Time::RealDelta() * kFadeInSpeed);
    co_await NextFrame();
  }
}

Routine UIPlayFadeOut(Ref<Node> window, float speed, bool needBlock) {
  if (!window) co_return;
  const InputHold hold(needBlock);
  Fader fader(*window);
  for (bool isComplete = false; !isComplete;) {
    isComplete = fader.Step(0, Time::RealDelta() * speed);
    co_await NextFrame();
  }
  if (fader.HasWindow()) window->SetActive(false);
}

Routine FadeThen(Routine fade, Ref<Node> window, Action onEnd) {
  {
    const Routine running = std::move(fade);
    co_await running;
  }
  if (window) Call(onEnd);
}

}  // namespace

Routine UIService::FadeInWindow(Node& window, float /*speed*/, bool needBlock) {
  return UIPlayFadeIn(&window, needBlock);
}

Routine UIService::FadeOutWindow(Node& window, float speed, bool needBlock) {
  return UIPlayFadeOut(&window, speed, needBlock);
}

RoutineHandle UIService::StartFadeIn(Node& window, Action onEnd, bool needBlock) {
  return StartRoutine(FadeThen(UIPlayFadeIn(&window, needBlock), &window, std::move(onEnd)));
}

RoutineHandle UIService::StartFadeOut(Node& window, Action onEnd, float speed, bool needBlock) {
  return StartRoutine(FadeThen(UIPlayFadeOut(&window, speed, needBlock), &window, std::move(onEnd)));
}

}  // namespace skarn
