#pragma once

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"
#include "projectiles/ProjectileAttr.h"

namespace engine {
class ParticleEffect;
}

namespace skarn {

class ProjectileJudge;
class ProjectileMove;
class ProjectilePerform;
class ProjectileRes;

// Runs one shot: it flies, acts, stops, and is cleared once its particles have died away.
//
// It sits on the template's root beside exactly one mover, one hit test and one hit effect. Shots are drawn pointing
// along +x. FX must not lie below ProjectileObj if it is to outlast the body; either may be absent.
class ProjectilePlayer : public Component {
 public:
  Ref<Node> ProjectileObj;  // the body, shown only in flight
  Ref<ParticleEffect> FX;

  // The three components beside this one, found by Initialize.
  Ref<ProjectileMove> OnMove;
  Ref<ProjectileJudge> OnJudge;
  Ref<ProjectilePerform> OnPerform;

  void Initialize(ProjectileRes& res, ProjectileAttrPtr attr, Node* parent = nullptr);
  void Play(float startDelay = 0);
  Routine IsFXPlaying();  // ends in the first frame in which it is not

  void Hide();           // the body and the particles, at once
  void ForceInActive();  // with no event and no callback
  void DestroyForce();
  void forceClear();  // ends the shot without finishing its act, and hands the object back now
  void StopAllBehaviors();

  Vec3 Position() const { return Owner().Position(); }
  const Broadcaster<>& OnFinish() const { return onFinishMIC.Broadcaster(); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

 private:
  void launch();
  void stopShowing();
  void stop();
  void clear();
  float effectTailTime() const;

  ProjectileRes* resource = nullptr;
  ProjectileAttrPtr attribute;
  Broadcaster<>::MIC onFinishMIC;
};

}  // namespace skarn
