/*
 * Two pages take turns: the front entry of a two-entry queue names the node to show, the node to
 * hide and how long that lasts. When its time is up, the entry moves to the back, so the queue
 * never runs empty. Initialize must come first, since it fills the queue and creates the
 * stopwatch.
 */
#include "menus/ending/UIEndingBonus.h"

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIEndingBonus);

void UIEndingBonus::Declare(Fields& fields) {
  FIELDS(m_kBindEndingBounsTextGameOjbect, m_kBindEndingBonusContentObject);
}

void UIEndingBonus::Initialize() {
  const Ref<Node> text = m_kBindEndingBounsTextGameOjbect, content = m_kBindEndingBonusContentObject;
  text->SetActive(false);
  content->SetActive(false);
  m_queueEndingBonusShowData = {{text, content, BONUS_TEXT_SHOWN_TIME}, {content, text, BONUS_CONTENT_SHOWN_TIME}};
  AppTimer::CreateStopWatch(*this);
}

void UIEndingBonus::PlayEndingBonusUI() {
  if (Watch->state != eAppTimerState::Start) SetShowEndingBonusInfo();
}

void UIEndingBonus::OnTimer(float, float fElapsed) {
  // The watch restarts with each page, so this is the current page's own time: 2.7 s, then 5 s.
  if (fElapsed < m_queueEndingBonusShowData.front().m_fActiveTime) return;
  m_queueEndingBonusShowData.push_back(m_queueEndingBonusShowData.front());
  m_queueEndingBonusShowData.pop_front();
  SetShowEndingBonusInfo();
}

void UIEndingBonus::SetShowEndingBonusInfo() {
  const EndingBonusData& page = m_queueEndingBonusShowData.front();
  page.m_kActiveObject->SetActive(true);
  page.m_kInActiveObject->SetActive(false);
  Watch->Reset();
  Watch->Start();
}

}  // namespace skarn
