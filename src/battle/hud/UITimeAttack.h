#pragma once

#include <cstdint>
#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace skarn {

// The clock that shows while a time attack runs, and the toasts at its start and end.
class UITimeAttack : public Component {
 public:
  void ShowRecordStartUI(std::int64_t minStage, std::int64_t maxStage);
  void ShowRecordCancelUI();
  void ShowRecordFinishUI(std::int64_t minStage, std::int64_t maxStage, double seconds);
  void SetTimeAttackElapsedText(float elapsed);
  static std::string ClockText(float seconds);  // "59:59", "01:00:00", "1.01:00:00"

  bool IsRecording() const { return activeMaxStage != 0; }
  std::int64_t ActiveMinStage() const { return activeMinStage; }
  std::int64_t ActiveMaxStage() const { return activeMaxStage; }

  void Declare(Fields& fields) override;

  Ref<Button> TimeAttackIconBtn;
  Ref<Label> TimeAttackElapsedTime;

 private:
  void OnCreate() override;
  void showRun(std::int64_t minStage, std::int64_t maxStage);  // 0 and 0 for none
  static bool IsToastSeen();
  void toast(std::string text);
  Routine toastOnceShown(std::string text);

  std::int64_t activeMinStage = 0, activeMaxStage = 0;
  int shownSeconds = -1;  // the whole seconds that the clock's text shows
};

}  // namespace skarn
