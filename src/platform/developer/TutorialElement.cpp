/*
 * Copies a button, shows the copy in place and passes its clicks on. PrepareDummy must come before
 * either Show method, since they use the node it makes.
 */
#include "platform/developer/TutorialElement.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(TutorialElement);

void TutorialElement::Declare(Fields& fields) { FIELDS(Links); }
void TutorialElement::Link::Declare(Fields& fields) { FIELDS(Origin, HideObj, Dummy); }

// Origin decides the place even when Dummy supplies the copy, so one of them must be set.
Vec3 TutorialElement::Link::Place() const { return (Origin ? Origin : Dummy)->Owner().Position(); }

void TutorialElement::Link::PrepareDummy(Node& parent, std::function<bool()> condition) {
  const bool hides = !Dummy && HideObj;
  // Switched off just while cloning, so the copy starts with it hidden.
  if (hides) HideObj->SetActive(false);
  dummyObj = &(Dummy ? Dummy : Origin)->Owner().Clone(&parent);
  if (hides) HideObj->SetActive(true);

  dummyObj->SetLocalScale(1);
  dummyObj->SetPosition(Place());
  Target = dummyObj->Get<Button>();
  if (Target && condition) {
    // The condition is asked at each click, and Origin may be gone by then.
    Target->OnClick.Add([origin = Origin, condition] {
      if (condition() && origin) origin->OnClick();
    });
  }
  dummyObj->SetActive(false);
}

Vec2 TutorialElement::Link::ShowDummy() {
  dummyObj->SetPosition(Place());
  dummyObj->SetActive(true);
  return dummyObj->Position();
}

Vec2 TutorialElement::Link::ShowDummyWithSize() {
  dummyObj->SetSize(Origin->Owner().Size());
  return ShowDummy();
}

void TutorialElement::Link::ClearDummy() {
  if (!dummyObj) return;
  dummyObj->SetActive(false);
  dummyObj->Destroy();
}

}  // namespace skarn
