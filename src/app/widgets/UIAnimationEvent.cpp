/*
 * Starts the clip and passes its closing event, bound by name in Declare, on to OnFinish.
 */
#include "app/widgets/UIAnimationEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIAnimationEvent);

void UIAnimationEvent::Declare(Fields& fields) {
  FIELDS(Anim);
  fields.On("OnFinishAnimation", [this] { OnFinishAnimation(); });
}

void UIAnimationEvent::Play() { Anim->Play(); }

}  // namespace skarn
