/*
 * Runs the creator's stack of summons and its touches. Refill loops without end, filling the gauge
 * and adding to the stack in UserProperty, while a tap goes through RequestSummon to SummonBeast,
 * which spends from that stack and sends a beast down in a cage. The pointer handlers share a
 * phase that tells a tap from a drag when the pointer goes up. Initialize caches the stack limit
 * and the refill time before it starts Refill, which works from both.
 */
#include "lobby/creator/UIBeastCreator.h"

#include "app/App.h"
#include "app/scenes/Scene_World.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/creator/ItemBeastCage.h"

namespace skarn {
namespace {

constexpr float kHeightAboveFence = 3.25f;
constexpr float kSummonMargin = 3;
constexpr float kLiftedScale = 1.1f;
constexpr int kLobbyFullText = 51300010;
constexpr int kMoreRoomHintText = 50609112;
constexpr int kLastHintedSpaceLevel = 2;

}  // namespace

REGISTER_COMPONENT(UIBeastCreator);

void UIBeastCreator::Initialize() {
  ReloadBeastStackCountUI();
  ReloadMaxStackInfo();
  ReloadCreateTimeInfo();
  // The resting size: a drag enlarges it and the pointer's release restores it.
  scale = Owner().LocalScale();
  StartRoutine(Refill());
  InitializeDrag();

  const GameScreen& screen = GameHost::GameScreen();
  const float fenceBottom = LobbyScene().LobbyFence.Min.y;
  // With a Radius of 5.5, the creator stays about 3.99 inside LobbyOffsetRight on either side of
  // 0, 3.19 above the fence's bottom and 4.07 below the top of the floor.
  const float reach = screen.LobbyOffsetRight - 0.725f * Radius;
  DragLimit = {{-reach, fenceBottom + 0.58f * Radius}, {reach, screen.LobbyWorldOffsetFloorTop - 0.74f * Radius}};
  const Vec3 position = Owner().Position();
  Owner().SetPosition({position.x, fenceBottom + kHeightAboveFence, position.z});
  Ruler().RequestBeastGetawayFromCreator();
}

bool UIBeastCreator::SpendStack(bool showWarning) {
  // An empty stack refuses without a message; only a full lobby is explained.
  if (UserProperty::CreatorStack.Value() <= 0) return false;
  if (showWarning && !GameData::Instance().HasEmptyRoomLobby()) {
    UIService& ui = *App::Instance().UI;
    ui.ShowSplash(Localize::Word(kLobbyFullText));
    if (UserProperty::LobbyFuncLevel[eLobbyStatus::Space].Value() <= kLastHintedSpaceLevel) {
      ui.ShowSplash(Localize::Word(kMoreRoomHintText));
    }
    return false;
  }
  // Reached after the checks, so a refusal changes neither the stack nor the summon count.
  UserProperty::CreatorStack.Add(-1);
  UserProperty::BeastSummonCount.Add(1);
  ReloadBeastStackCountUI();
  return true;
}

void UIBeastCreator::SummonBeast(float x, float y, bool showWarning, bool forceSummon) {
  if (!forceSummon && !SpendStack(showWarning)) return;
  BeastSpirit& beast = Ruler().RequestBeastSummon({x, y});
  beast.SelfData->HoldLocked();  // until it lands, so that no union takes it
  beast.Owner().SetActive(false);
  // The cage enters at the beast's own x because its fall changes only y.
  GameHost::BeastUncageFXPool().PopObj({x, LobbyScene().BeastRenderLimitY() - 1}).DropCage(beast, {x, y});
  // Listeners normally hear this while the cage is still falling; only cheat mode has delivered
  // the beast by now.
  onSummonBeastMIC.Say();
}

void UIBeastCreator::RequestSummon(Vec2 spawnPos) {
  SummonBeast(spawnPos.x, spawnPos.y, true, false);
  // SummonBeast reports no result, so the animation and the sound also follow a refused summon.
  Animator->SetTrigger("SummonBeast");
  PlayUISound(Format("Lobby_BeastCreateEmpty{0}", Random::Range(1, 4)));
}

void UIBeastCreator::ReloadBeastStackCountUI() {
  StackCount->Text = std::to_string(UserProperty::CreatorStack.Value());
}

void UIBeastCreator::ReloadMaxStackInfo() {
  cachedMaxStack = GameData::Instance().CreatorMaxStack();
  MaxCount->Text = std::to_string(cachedMaxStack);
}

// Refill reads this copy each frame, so a new time counts in the middle of a fill: with 6 of 10
// seconds done, a change to 5 completes it on the next frame.
void UIBeastCreator::ReloadCreateTimeInfo() { cachedCreateTime = GameData::Instance().CreatorTime(); }

// Holds until ReloadCreateTimeInfo overwrites it.
void UIBeastCreator::SetOverClockCreateTime() { cachedCreateTime = GameData::OverClockCreateTime; }

void UIBeastCreator::RefillForTimeAway() {
  UserProperty::AddBeastStackForSleepTime();
  ReloadBeastStackCountUI();
}

// The timer starts full, so a stack that is short gains one at once.
Routine UIBeastCreator::Refill() {
  Gauge->SetValue(1);
  for (float timer = cachedCreateTime;; timer = 0) {
    while (timer < cachedCreateTime) {
      co_await NextFrame();
      if (!IsGamePaused()) timer += Time::RealDelta();
      Gauge->SetValue(timer / cachedCreateTime);
    }
    // The stack may have filled up during the wait, for instance through RefillForTimeAway; then
    // nothing is added.
    if (UserProperty::CreatorStack.Value() < cachedMaxStack) UserProperty::AddBeastStack(1);
    ReloadBeastStackCountUI();
    while (UserProperty::CreatorStack.Value() >= cachedMaxStack || IsGamePaused()) co_await NextFrame();

    // Reached once the stack is short and the game is not paused, so with a full stack the next
    // fill starts only after a summon.
    Gauge->SetValue(0);
    // With no pointer held no touch can be under way, so a leftover phase is cleared; a touch in
    // progress keeps its own.
    if (!Input::PointerHeld()) phase = Phase::TouchReady;
    co_await NextFrame();
  }
}

void UIBeastCreator::OnPointerDownDelegate(const PointerEvent& event) {
  // The phase is left alone, normally at TouchReady, so the drag handlers ignore this touch and
  // its release summons nothing.
  if (Ruler().IsOnClickBeast) return;
  firstTouchPos = event.Position;
  phase = Phase::TouchDown;
}

void UIBeastCreator::OnPointerBeginDragDelegate(const PointerEvent& event) {
  if (phase == Phase::TouchReady) return;
  dragStartPos = event.Position;
  phase = Phase::Drag;
  Owner().SetLocalScale(scale * kLiftedScale);
  GameHost::Bind()->RequestNoTouchGuide(eNoTouchRequestor::Creator);
}

void UIBeastCreator::OnPointerDragDelegate(const PointerEvent& event) {
  if (phase == Phase::TouchReady) return;
  // The drag starts from where the finger first came down and eases in the distance moved before
  // the drag was recognised, so the creator does not jump. At 60 events a second a gap of 30
  // shrinks to 25, and in the end the creator follows the pointer itself.
  firstTouchPos = Lerp(firstTouchPos, dragStartPos, 10 * Time::RealDelta());
  const Vec2 target = LobbyPointAt(firstTouchPos + (event.Position - dragStartPos));
  Owner().SetPosition({Clamp(target.x, DragLimit.Min.x, DragLimit.Max.x),
                       Clamp(target.y, DragLimit.Min.y, DragLimit.Max.y), Owner().Position().z});
}

void UIBeastCreator::OnPointerUpDelegate(const PointerEvent&) {
  // Still TouchDown means that no drag began, so this was a tap. The exchange resets the phase in
  // either case.
  if (std::exchange(phase, Phase::TouchReady) == Phase::TouchDown) {
    RequestSummon(LobbyScene().GetRandomPosInsideFence(kSummonMargin));
  } else {
    Owner().SetLocalScale(scale);
    Ruler().RequestBeastGetawayFromCreator();
  }
}

void UIBeastCreator::Declare(Fields& fields) {
  UIEventTrigger::Declare(fields);
  FIELDS(Animator, Gauge, StackCount, MaxCount);
}

}  // namespace skarn
