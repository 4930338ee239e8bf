#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// The spinner: it turns in steps, also while the game is paused.
class UIBlockerIndicator : public Component {
 public:
  Ref<Node> Indicator;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnFrame() override;

  float timer = 0;
};

class UIBlocker : public Component {
 public:
  Ref<UIBlockerIndicator> Indicator;

  void ShowBlocker(bool useIndicator);
  void HideBlocker();
  bool IsActive() const { return isActive; }  // also while it is held out of sight
  void Hold(bool isHeld);

  void Declare(Fields& fields) override;

 private:
  bool isActive = false, isHeld = false;
};

class UIBlockMessage : public Component {
 public:
  Ref<Label> Message;

  void ShowMsg(std::string msg, int size = 8, float height = 0);
  void StopMsg();

  void Declare(Fields& fields) override;
};

}  // namespace skarn
