/*
 * Turns a beast's template into one that lives in the lobby, or into a still picture for the book.
 * A floor beast gets a touch circle, a gauge, a lock and its states; a book beast gets none of
 * these. A touch passes through OnPress, OnHeld on the frames it lasts and OnRelease, which share
 * the flags firstTouched, isDrag and touchForLock. Meanwhile OnLateFrame keeps the depth in step
 * with the height.
 */
#include "lobby/beasts/BeastSpirit.h"

#include <algorithm>

#include "app/App.h"
#include "app/Layers.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/effects/GaugeBar.h"
#include "app/resources/BeastElements.h"
#include "app/resources/UIElements.h"
#include "app/scenes/Scene_World.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteView.h"
#include "engine/system/Application.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/LobbyStates.h"
#include "lobby/lanes/UILane.h"
#include "menus/tutorial/UITutorial.h"

namespace skarn {
namespace {

constexpr float height = 0.36f;
constexpr float kGaugeWorldScale = 2;
constexpr float kLockHoldSeconds = 1;
constexpr int kFloorOrder = 1, kHeldOrder = 10, kBookOrder = -1;
constexpr float kDepthPerHeight = 0.001f;
constexpr float kStandOutDepth = 1;  // nearer than the whole floor, which spans less than a tenth of it
constexpr std::string_view kShadowName = "BottomShadow";

}  // namespace

void BeastSpirit::InitializeBeastSpirit(ePawnState startState) {
  Animator = &Owner().Require<engine::Animator>();
  // The gauge and the lock are added later, so that they keep their own colours.
  DressForLobby();

  circleColl = &Owner().Require<CircleCollider>();
  SetColl2D(*circleColl);
  circleColl->Offset.y += 0.1f;
  circleColl->Radius = 0.9f * height;
  circleColl->ByPicture = true;
  // Uses the offset as raised above, so it has to follow that line.
  touchAdjust = circleColl->Offset.y * LobbyRuler::BeastSize * 0.75f;
  circleColl->OnPress.Add([this] { OnPress(); });
  circleColl->OnDrag.Add([this] { OnHeld(); });
  circleColl->OnRelease.Add([this] { OnRelease(); });

  InitializeMainGauge();
  Node& gauge = MainGauge->Owner();
  gauge.SetLocalPosition(gauge.LocalPosition() - Vec3(0, 0.065f, 0));
  gauge.SetLayerOfTree(kLobbyLayer);
  MainGauge->SetGaugeColor({1, 0.92f, 0.016f, 1});
  SetStaminaGauge();

  lockObj = &App::Instance().UIElements->LockObj->Clone(&Owner());
  lockObj->SetLocalPosition({-0.1f, 0.065f, 0});
  DisplayLockInfo();

  Owner().FindChild("BottomShadow")->Require<SpriteView>().UnderGroup = true;
  // The template's own layer is kept before anything changes it, because ResetSortLayer restores
  // it after each drag.
  sortDefaultLayer = sortGroup->Sorting;
  ResetSortLayer();
  backgroundListener = Application::OnBackground().Add([this](bool paused) { OnApplicationPause(paused); });
  // The states must be added before the first one is entered.
  AddLobbyStates(*this);
  InitializeState(startState);
}

// Leaves the gauge, the lock and circleColl unset, so OnLateFrame passes this beast by. Methods
// that use the lock, such as DisplayLockInfo, must not be called on it.
void BeastSpirit::InitializeBookBeast() {
  Animator = &Owner().Require<engine::Animator>();
  Animator->SetEnabled(false);
  DressForLobby();
  sortGroup->Sorting = SortLayer::UI;
  sortGroup->Order = kBookOrder;
  Owner().Require<CircleCollider>().DestroyComponent();
}

void BeastSpirit::DressForLobby() {
  sortGroup = Owner().GetInChildren<SortingGroup>(Search::All);
  Pivot = Owner().FindDescendant("Pivot");
  Owner().SetLayerOfTree(kLobbyLayer);
  // Fills the list that the loop below and SetSpriteColor go through. Both skip the shadow, which
  // keeps its own material and colour.
  FindSpriteRenders(Owner());
  for (const auto& sprite : SpriteRenderers()) {
    if (sprite->Owner().Name() != kShadowName) sprite->Material = App::Instance().BeastElements->LobbyMaterial;
  }
  SetSpriteColor(kNeutralTint);
}

void BeastSpirit::OnEnable() {
  // SetMoveState does nothing on a hidden beast, so the animation is matched to the state again
  // here. Animator is still null if this runs before initialization.
  if (Animator) SetMoveState(CurrentState() == ePawnState::Lobby_Stroll);
}

void BeastSpirit::OnDestroy() {
  // The listener holds a pointer to this beast and must not outlive it.
  Application::OnBackground().Remove(backgroundListener);
  Beast::OnDestroy();
}

// All floor beasts share one sorting order, so depth lets the lower one stand in front. A press takes the nearest
// beast too.
void BeastSpirit::OnLateFrame() {
  if (!circleColl) return;
  const Vec3 position = Position();
  // A beast at height 5 gets depth 0.005 and one at height 10 gets 0.01, so the lower one is
  // nearer. Standing out takes off 1, which outweighs any such difference.
  const float depth = position.y * kDepthPerHeight - (isStandingOut ? kStandOutDepth : 0);
  if (position.z != depth) Owner().SetPosition({position.x, position.y, depth});
}

void BeastSpirit::OnApplicationPause(bool paused) {
  // A picked beast is in a slot, a queue, a machine or the hand, and has to stay there.
  if (!Owner().IsActive() || CurrentState() == ePawnState::Lobby_Picked) return;
  SetCurrentState(paused ? ePawnState::Lobby_Paused : ePawnState::Lobby_Idle);
}

int BeastSpirit::ID() const { return SelfData->ID; }

void BeastSpirit::SetBeastSize(float size) {
  Owner().SetLocalScale(size);
  // Undoes the beast's scale, so that gauges look equally large on all beasts. At size 4 the
  // gauge's scale is 0.5, which gives 2 in the world. The size must not be zero.
  if (MainGauge) MainGauge->Owner().SetLocalScale(kGaugeWorldScale / size);
}

void BeastSpirit::SetLobbyGrid() {
  SelfData->SetGrid(LobbyScene().GetGridXFromPos(Position().x), LobbyScene().GetGridYFromPos(Position().y));
}

void BeastSpirit::SetMoveState(bool isMove) {
  if (Owner().IsActive()) Animator->SetBool("IsMove", isMove);
}

void BeastSpirit::SetPace(float realSpeed) {
  Animator->RealTime = true;
  Animator->Speed = realSpeed;
}

void BeastSpirit::SetLivelyPace() { SetPace(Random::Range(0.95f, 1.05f)); }

// Moves the beast in front of the first sibling with a higher serial, or to the end if there is
// none. This yields a sorted row as long as the other beasts are already in order.
void BeastSpirit::TakeSerialPlace() {
  const std::vector<Node*>& siblings = Owner().Parent()->Children();
  const auto later = std::ranges::find_if(siblings, [&](const Node* sibling) {
    const auto* other = sibling->Get<BeastSpirit>();
    return other && other != this && other->SelfData && other->SelfData->Serial > SelfData->Serial;
  });
  const int index = int(later - siblings.begin());
  // Taking the beast out shifts later siblings down by one. With serials 4, 2, 5, 7 and this beast
  // first, the 5 is at index 2, so the beast goes to 1 and the row reads 2, 4, 5, 7.
  Owner().SetSiblingIndex(Owner().SiblingIndex() < index ? index - 1 : index);
}

void BeastSpirit::SetSortLayerToUI() {
  sortGroup->Sorting = SortLayer::UI;
  sortGroup->Order = kHeldOrder;
}

void BeastSpirit::ResetSortLayer() {
  sortGroup->Sorting = sortDefaultLayer;
  sortGroup->Order = kFloorOrder;
}

void BeastSpirit::DropOnLobby() {
  ResetSortLayer();
  SetCurrentState(ePawnState::Lobby_Idle);
}

void BeastSpirit::DisplayLockInfo() { lockObj->SetActive(SelfData->IsLock); }

void BeastSpirit::RecoveryStamina() {
  // Battle members do not recover here, and a full beast needs nothing.
  if (IsFullStamina || SelfData->IsBattleMember()) return;
  SelfData->SetStamina(SelfData->Stamina() + GameData::Instance().GetBeastLobbyRecovery(ID()));
  SetStaminaGauge();
}

void BeastSpirit::RecoveryFullStamina() {
  SelfData->SetStamina(GameData::Instance().GetBeastMaxStamina(ID()));
  SetStaminaGauge();
}

void BeastSpirit::SetSpriteColor(Rgba color) {
  for (const auto& sprite : SpriteRenderers()) {
    if (sprite->Owner().Name() != kShadowName) sprite->Color = color;
  }
}

void BeastSpirit::OnStepLand(float) { IsHoldMoving = true; }
void BeastSpirit::OnStepDepart() { IsHoldMoving = false; }

Vec2 BeastSpirit::TouchPoint() const { return LobbyPointer() - Vec2(0, touchAdjust); }

void BeastSpirit::OnPress() {
  // Since firstTouched stays false, the hold and the release of this touch are ignored as well.
  if (IsInMachine) return;
  BlendIn();
  Ruler().IsOnClickBeast = true;
  firstTouchPos = currentTouchWorldPos = TouchPoint();
  TouchTime = 0;
  firstTouched = true;
  isDrag = touchForLock = false;
  SetSortLayerToUI();
  GameHost::Bind()->RequestNoTouchGuide(eNoTouchRequestor::Beast);
  SetCurrentState(ePawnState::Lobby_Picked);
}

void BeastSpirit::OnHeld() {
  if (!firstTouched || touchForLock) return;
  const Vec2 pointer = TouchPoint();
  // The exchange stores the new point and yields the last one, so step is the distance travelled
  // since the previous call.
  const float step = Distance(pointer, std::exchange(currentTouchWorldPos, pointer));
  if (isDrag) return FollowPointer(pointer, step);

  // Tested before the lock, so a finger that moves off early drags the beast and does not lock it.
  // It also stands before the tutorial check, so dragging works before locking is available.
  if (Distance(firstTouchPos, pointer) > LockDragThreshold) return BeginDrag(pointer);
  if (UserProperty::Tutorial < int(eTutorial::BattleScreen)) return;

  if (IsFirmPress()) {
    ToggleLock();
    // Starting the drag at once also keeps a press that stays firm from toggling the lock again on
    // the next frame.
    BeginDrag(pointer);
  } else if (TouchTime < kLockHoldSeconds) {
    TouchTime += Time::RealDelta();
  } else {
    ToggleLock();
    // Ends this touch's part in OnHeld, or the lock would flip on each further frame. The beast
    // cannot be dragged until it is pressed anew.
    touchForLock = true;
  }
}

void BeastSpirit::BeginDrag(Vec2 pointer) {
  // Measured from the present point and not from the first touch, so the beast does not jump by
  // the distance already travelled.
  dragStartTouchPos = pointer;
  dragStartBeastPos = Vec2(Position());
  isDrag = true;
}

// The beast keeps its offset from the finger, which shrinks as the finger travels.
void BeastSpirit::FollowPointer(Vec2 pointer, float step) {
  const Vec2 position = dragStartBeastPos + (pointer - dragStartTouchPos);
  // The height is capped at the top alone. OnLateFrame replaces the zero depth afterwards.
  Owner().SetPosition({position.x, std::min(position.y, LobbyScene().BeastRenderLimitY()), 0});
  // Moving the start point towards the touch is what shrinks the offset. A step of 0.5 in a frame
  // of 0.02 seconds gives 0.5 * 0.02 * 10 = 0.1, so an offset of 1 becomes 0.9. A finger at rest
  // changes nothing.
  dragStartBeastPos = Lerp(dragStartBeastPos, dragStartTouchPos, step * Time::RealDelta() * 10);
}

void BeastSpirit::ToggleLock() {
  const bool isLock = SelfData->IsLock = !SelfData->IsLock;
  PlayUISound(isLock ? "Lobby_BeastLock" : "Lobby_BeastUnlock");
  (isLock ? GameHost::BeastLockFXPool() : GameHost::BeastUnlockFXPool()).PopObj(Vec2(Position()));
  DisplayLockInfo();
}

void BeastSpirit::OnRelease() {
  if (!firstTouched) return;
  Ruler().IsOnClickBeast = false;
  // The touch is closed before the drop is handled. The state is still Lobby_Picked from OnPress,
  // and this method leaves it so, because where the beast ends up is for the drop check to settle.
  firstTouched = touchForLock = isDrag = false;
  Ruler().BattleSlot->CheckBeastDropAction(*this);
}

}  // namespace skarn
