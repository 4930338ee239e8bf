#pragma once

#include <deque>

#include "app/time/AppTimer.h"
#include "engine/scene/Node.h"

namespace skarn {

// The battle's reminder of the ending's lasting bonus: two pages in turn, for as long as the world is open.
class UIEndingBonus : public Component, public ITimer {
 public:
  static constexpr float BONUS_TEXT_SHOWN_TIME = 2.7f, BONUS_CONTENT_SHOWN_TIME = 5;  // game seconds

  void Initialize();
  void PlayEndingBonusUI();  // does nothing while it runs
  void OnTimer(float fCurrent, float fElapsed) override;

  void Declare(Fields& fields) override;

  Ref<Node> m_kBindEndingBounsTextGameOjbect, m_kBindEndingBonusContentObject;

 private:
  struct EndingBonusData {
    Ref<Node> m_kActiveObject, m_kInActiveObject;
    float m_fActiveTime = 0;
  };

  void SetShowEndingBonusInfo();

  std::deque<EndingBonusData> m_queueEndingBonusShowData;  // its front is shown
};

}  // namespace skarn
