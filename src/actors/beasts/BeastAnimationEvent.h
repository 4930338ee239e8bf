#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

class Beast;

// Receives the events of a beast's clips, each named like its method, and hands them to the Beast on or above its
// node. With no beast there (a model in a window) they do nothing.
class BeastAnimationEvent : public Component {
 public:
  Ref<Node> ContactorA, ContactorB;  // where blows and skills start
  Ref<Node> FootA, FootB;

  void EnableAutoFace();
  void DisableAutoFace();
  void Attack1HitEvent();
  void Attack2HitEvent();
  void SkillStartEvent1();
  void SkillStartEvent2();
  // A foot lands, and the beast stands until the next end.
  void BeastStepAStart();
  void BeastStepBStart();
  void BeastStepAEnd();
  void BeastStepBEnd();
  void BeastWingFlap();

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

 private:
  Beast* findBeast();
  void landStep(const Node& foot);

  Ref<Beast> receiver;
};

}  // namespace skarn
