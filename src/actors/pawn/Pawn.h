#pragma once

#include <vector>

#include "actors/pawn/FSMState.h"
#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Collider;
class SpriteView;
}  // namespace engine

namespace skarn {

class GaugeBar;

// The base of every actor of the battle and the lobby: a state machine that runs once a frame, and the actor's
// animator, sprites, collider and gauge. Code adds it to a copy of the actor's template, which holds an Animator and
// a Collider on or below its root, and may have a child "BottomShadow".
class Pawn : public Component {
 public:
  Ref<engine::Animator> Animator;
  Ref<GaugeBar> MainGauge;
  FSMStateList StateList;
  float StateDuration = 0.45f;  // seconds

  virtual void Initialize();
  void FindSpriteRenders(const Node& target);  // adds those below `target`, each once
  void SetColl2D();
  void SetColl2D(Collider& col);
  void InitializeMainGauge();
  void SetActiveMainGaugeBar(bool isActive);

  void InitializeState(ePawnState state);  // the first one: nothing is exited
  // Exits and enters even when the state stays the same. A dead pawn ignores it unless forced.
  void SetCurrentState(ePawnState state, bool forced = false);
  ePawnState CurrentState() const { return currentState; }
  bool IsDead() const { return currentState == ePawnState::Battle_Death; }

  const Broadcaster<ePawnState>& OnChangeState() const { return onChangeStageMIC.Broadcaster(); }
  const Broadcaster<ePawnState>& OnFinishAnimeState() const { return onFinishAnimeMIC.Broadcaster(); }
  virtual void OnFinishAniState(ePawnState state);
  void RegistSubscribeCanceler(Unsubscribe canceler);  // runs when the pawn is destroyed

  virtual void SetSpriteColor(Rgba color);  // the additive tint
  virtual void SetFaceDir(Vec3 direction);
  virtual void SetIconMode(bool addSortOrder);  // makes it a picture for a window
  Action SetFreeze();                           // gives the action that thaws it

  Vec3 FaceDir() const { return faceDir; }
  Collider* Coll2D() const { return coll; }
  const std::vector<Ref<SpriteView>>& SpriteRenderers() const { return spriteRenderers; }
  Vec3 Position() const { return Owner().Position(); }
  Vec3 PosWithOffset() const { return Position() + colliderOffset; }
  Vec3 BottomPos();  // the shadow's point, at the pawn's depth

  // The first T on the chain of first children below `target`.
  template <class T>
  static T* FindComponent(const Node& target) {
    if (target.Children().empty()) return nullptr;
    const Node& child = *target.Children().front();
    T* match = child.Get<T>();
    return match ? match : FindComponent<T>(child);
  }

 protected:
  void OnDestroy() override;
  void OnFrame() override;

  Vec3 colliderOffset{};

 private:
  void enterState(ePawnState state);

  Broadcaster<ePawnState>::MIC onChangeStageMIC, onFinishAnimeMIC;
  std::vector<Ref<SpriteView>> spriteRenderers;
  Ref<Node> bottomShadow;
  Vec3 bottomPosAdjust{};
  ePawnState currentState = ePawnState::Battle_Spawn;
  Vec3 faceDir{};
  Subscriptions cancelSubscribeList;
  FSMState* stateDoing = nullptr;
  Ref<Collider> coll;
};

}  // namespace skarn
