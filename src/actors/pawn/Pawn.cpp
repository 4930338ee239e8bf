/*
 * Drives an actor as a state machine. Initialize gathers its parts and InitializeState enters the
 * first state; from then on OnFrame runs the current state's Doing, while SetCurrentState exits
 * one state, enters the next and tells the subscribers. A state must be in StateList before it is
 * entered. Death is final unless the change is forced.
 */
#include "actors/pawn/Pawn.h"

#include <algorithm>

#include "actors/beasts/BattleBeastScaler.h"
#include "app/App.h"
#include "app/effects/GaugeBar.h"
#include "app/resources/FXElements.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteView.h"

namespace skarn {

void Pawn::Initialize() {
  bottomShadow = Owner().FindChild("BottomShadow");
  Animator = Owner().GetInChildren<engine::Animator>();
  // Comes before the gauge is added, so that no sprite of the gauge joins the list and takes the
  // pawn's tint.
  FindSpriteRenders(Owner());
  SetColl2D();
  InitializeMainGauge();
  if (coll) colliderOffset = Vec3(coll->Offset, 0);
}

void Pawn::FindSpriteRenders(const Node& target) {
  for (SpriteView* sprite : target.GetAllInChildren<SpriteView>(Search::All)) {
    const bool isKnown = std::find(spriteRenderers.begin(), spriteRenderers.end(), sprite) != spriteRenderers.end();
    if (!isKnown && &sprite->Owner() != &target) spriteRenderers.emplace_back(sprite);
  }
}

void Pawn::SetColl2D() { coll = Owner().GetInChildren<Collider>(); }

void Pawn::SetColl2D(Collider& col) { coll = &col; }

void Pawn::InitializeMainGauge() {
  Node& gauge = App::Instance().FXElements->GaugeBar->Clone(&Owner());
  gauge.SetLocalPosition({});
  gauge.SetLocalScale(BattleBeastScaler::GAUGE_DEFAULT_SCALE);
  gauge.SetLayerOfTree(Owner().Layer);
  MainGauge = &gauge.Require<GaugeBar>();
  MainGauge->SetValue(1);
}

void Pawn::SetActiveMainGaugeBar(bool isActive) { MainGauge->Owner().SetActive(isActive); }

void Pawn::InitializeState(ePawnState state) { enterState(state); }

void Pawn::SetCurrentState(ePawnState state, bool forced) {
  if (IsDead() && !forced) return;
  StateList[currentState].Exit();
  enterState(state);
}

// Enter may switch again, so what is said and bound afterwards is whichever state is current by then.
void Pawn::enterState(ePawnState state) {
  // Looked up before currentState changes, so a missing state fails with the old number still in
  // place.
  FSMState& next = StateList[state];
  currentState = state;
  next.Enter();
  // If the Enter of one state switches to another, the inner call announces the new state and this
  // line announces it again; the state passed through is not announced.
  onChangeStageMIC.Say(currentState);
  stateDoing = &StateList[currentState];
}

void Pawn::OnFrame() {
  if (stateDoing) stateDoing->Doing();
}

void Pawn::OnFinishAniState(ePawnState state) { onFinishAnimeMIC.Say(state); }

void Pawn::RegistSubscribeCanceler(Unsubscribe canceler) { cancelSubscribeList.Add(std::move(canceler)); }

void Pawn::OnDestroy() { cancelSubscribeList.Clear(); }

void Pawn::SetSpriteColor(Rgba color) {
  for (SpriteView* sprite : spriteRenderers) {
    if (sprite) sprite->Material.IlluminCol = color;
  }
}

void Pawn::SetFaceDir(Vec3 direction) { faceDir = direction; }

void Pawn::SetIconMode(bool addSortOrder) {
  Initialize();
  Owner().SetActive(true);
  if (auto* circle = Owner().Get<CircleCollider>()) circle->DestroyComponent();
  auto& group = Owner().Require<SortingGroup>();
  group.Sorting = SortLayer::UI;
  group.Order += addSortOrder ? 3 : 1;
  Animator = Owner().Get<engine::Animator>();
  SetFaceDir(Normalized(Vec3(1, -1, 0)));
  Animator->Play("Idle");
}

Action Pawn::SetFreeze() {
  // Scaled rather than stored: a speed of 2 becomes 0.00002, and the thaw brings it back to about
  // 2. A dead pawn is not thawed.
  Animator->Speed *= 0.00001f;
  return WhileAlive(this, [this] {
    if (!IsDead()) Animator->Speed *= 100000;
  });
}

Vec3 Pawn::BottomPos() {
  // Measured on the first call and then kept, with zero meaning not yet measured. A pawn at (10,
  // 4) with its shadow at (10, 1) keeps (0, 3), so at (20, 6) it gives (20, 3). It needs the
  // BottomShadow child.
  if (bottomPosAdjust == Vec3{}) bottomPosAdjust = Vec3(Vec2(Position() - bottomShadow->Position()), 0);
  return Position() - bottomPosAdjust;
}

}  // namespace skarn
