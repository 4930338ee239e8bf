#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "battle/stage/StageChangeInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace skarn {

// The popups about a running time attack, whose stages the numbers give.
class UIStageSelectorPopup {
 public:
  static void ShowPopupRecordHelp(std::int64_t minStage, std::int64_t maxStage);
  static void ShowPopupStageMove(Action move, std::int64_t minStage, std::int64_t maxStage);
};

// The buttons that jump a hundred stages: back once stage 600 is cleared, forward once every stage is.
class UIStageSelector : public Component {
 public:
  static constexpr std::int64_t ACTIVE_CLEAR_STAGE = 600;

  void Initialize();
  void CheckMovableStage();

  void Declare(Fields& fields) override;

  Ref<Button> m_kForwardButton, m_kBackwardButton;

 private:
  static void TryMoveStage(eBattleStageState state);
};

}  // namespace skarn
