/*
 * Lends out pooled icons for beasts that wait to return, and picks the panel's pose when it is
 * enabled. Initialize builds the pool, so it must run before the first Pop. An icon goes back
 * through Push, which hides it until it is lent again.
 */
#include "lobby/lanes/EscapePanel.h"

#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "app/resources/BeastElements.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UILaneESCElement);
REGISTER_COMPONENT(UILaneESCPool);
REGISTER_COMPONENT(UILaneESCAnimation);

void UILaneESCElement::Declare(Fields& fields) { FIELDS(Icon); }

void UILaneESCPool::Initialize() {
  constexpr int kFirstCount = 8;
  Sample->Owner().SetActive(false);
  pool = {kFirstCount, 1,
          [this] { return Ref(&GameObjectCreator::MakeBro(Sample->Owner()).Require<UILaneESCElement>()); }};
}

UILaneESCElement& UILaneESCPool::Pop(int beastID) {
  UILaneESCElement& element = *pool.Pop();
  element.Icon->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(beastID);
  element.Owner().SetActive(true);
  // A reused icon still has its old place among its siblings and could otherwise turn up in the
  // middle of the row.
  element.Owner().SetAsLastSibling();
  return element;
}

void UILaneESCPool::Push(UILaneESCElement& element) {
  element.Owner().SetActive(false);
  pool.Push(&element);
}

void UILaneESCPool::Declare(Fields& fields) { FIELDS(Sample); }

// These idle states stand apart from the Show and Hide that UILane plays when the queue starts and
// ends.
void UILaneESCAnimation::OnEnable() { ESCAnim->Play(UserProperty::BeastEscQueue.empty() ? "HideIdle" : "ShowIdle"); }

void UILaneESCAnimation::Declare(Fields& fields) { FIELDS(ESCAnim); }

}  // namespace skarn
