/*
 * Runs the one supply box through a stage, from waiting unseen to being opened or flying away.
 * prepareAppear arms it with an item and a camera position; OnFrame shows it once the camera has
 * passed that position, then moves it and looks for a tap. SupplyBoxState drives all this, and in
 * any state but NotActive and Active a frame does nothing. A new call of Initialize or
 * prepareAppear takes the box back from whatever state it is in.
 */
#include "battle/supply/BattleSupplyBox.h"

#include "actors/wrecks/BattleWreckGenerator.h"
#include "actors/wrecks/Wreck.h"
#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/supply/SupplyBoxItems.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BattleSupplyBox);

namespace {
constexpr float DEFAULT_SCALE = 3;
constexpr float DEFAULT_MOVE_SPEED = 10.5f, kEscapeSpeed = 3 * DEFAULT_MOVE_SPEED;
constexpr float STAY_DURATION = 15;
constexpr float STAY_OFFSETX = 12;  // to each side of the camera
constexpr float boundRange = 3;     // of a tap
constexpr float kAltitude = 12.2f;
constexpr float kAppearBeforeWreck = 30, kEnterBehindCamera = 30;
constexpr float kGoneLeftX = -30, kGoneBeyondField = 20;
}  // namespace

void BattleSupplyBox::Declare(Fields& fields) { FIELDS(supplyBoxObj); }

void BattleSupplyBox::Initialize() {
  Owner().SetLocalScale(DEFAULT_SCALE);
  Owner().SetPosition({0, GameHost::GameScreen().BattleOffsetLeftBottom().y + kAltitude, 0});
  // Only supplyBoxObj is hidden; OnFrame still has to run on this component to watch the camera.
  supplyBoxObj->SetActive(false);
  SupplyBoxState = eSupplyBoxState::NotAppear;
}

void BattleSupplyBox::prepareAppear(ISupplyBoxItem& item, ISupplyBoxItem* fallback) {
  Initialize();
  supplyBoxItemExecutor = &item;
  subSupplyBoxItemExecutor = fallback;
  SupplyBoxState = eSupplyBoxState::NotActive;
  stayElapsedTime = 0;
  moveDir = eSupplyBoxMoveDir::Right;
  escapeDir = Random::Value() > 0.5f ? eSupplyBoxMoveDir::Right : eSupplyBoxMoveDir::Left;
  curStageMaxPosX = GameHost::RequestCurStageMaxMapWidth();
  // The wrecks of the new stage must stand before this, and there must be at least one. Range
  // leaves out its upper end, so the index stays below the count.
  const Ref<Wreck> wreck = GameHost::BattleWreckGenerator()[Random::Range(0, GameHost::CurStageWreckNum())];
  // For a wreck at x = 100 the box comes once the camera is past 70, and enters 30 behind the
  // camera, at about 40.
  supplyBoxActivePosX = wreck->Position().x - kAppearBeforeWreck;
}

void BattleSupplyBox::OnFrame() {
  if (SupplyBoxState != eSupplyBoxState::NotActive && SupplyBoxState != eSupplyBoxState::Active) return;
  const float cameraX = App::Instance().BattleCamera->Owner().Position().x;
  if (SupplyBoxState == eSupplyBoxState::Active) {
    if (!App::Instance().IsPaused()) move(cameraX);
    if (isTapped()) open();
  } else if (cameraX > supplyBoxActivePosX) {
    SupplyBoxState = eSupplyBoxState::Active;
    Owner().Translate({cameraX - kEnterBehindCamera - Owner().Position().x, 0, 0});
    supplyBoxObj->SetActive(true);
  }
}

void BattleSupplyBox::move(float cameraX) {
  stayElapsedTime += Time::RealDelta();
  // The 15 s include the flight in from behind the camera.
  if (stayElapsedTime < STAY_DURATION) {
    const float offset = Owner().Position().x - cameraX;
    // Between the two limits the direction is kept, so the box sweeps from 12 on one side of the
    // camera to 12 on the other, and follows as the camera moves.
    if (offset > STAY_OFFSETX) moveDir = eSupplyBoxMoveDir::Left;
    if (offset < -STAY_OFFSETX) moveDir = eSupplyBoxMoveDir::Right;
    return fly(moveDir, DEFAULT_MOVE_SPEED);
  }
  fly(escapeDir, kEscapeSpeed);
  const float x = Owner().Position().x;
  // To the left the edge is fixed at -30; to the right it lies 20 past the width of the map read
  // in prepareAppear.
  if (escapeDir == eSupplyBoxMoveDir::Left ? x < kGoneLeftX : x > curStageMaxPosX + kGoneBeyondField) {
    SupplyBoxState = eSupplyBoxState::ArrivedFinishPos;
    supplyBoxObj->SetActive(false);
  }
}

void BattleSupplyBox::fly(eSupplyBoxMoveDir direction, float speed) {
  Owner().Translate({(direction == eSupplyBoxMoveDir::Right ? speed : -speed) * Time::RealDelta(), 0, 0});
}

bool BattleSupplyBox::isTapped() const {
  if (!Input::PointerPressed()) return false;
  const Vec2 touch = App::Instance().BattleCamera->ScreenToWorld(Input::PointerPosition());
  return Distance(touch, Vec2(Owner().Position())) <= boundRange;
}

void BattleSupplyBox::open() {
  if (supplyBoxItemExecutor->NeedsNetwork() && !PhoneInfo::IsEnableNetwork()) {
    // The fallback was prepared along with the item, so it can be opened at once. It is moved out,
    // which leaves no second one behind.
    supplyBoxItemExecutor = std::exchange(subSupplyBoxItemExecutor, nullptr);
  }
  supplyBoxObj->SetActive(false);
  // Set before the item runs, so that later frames neither move the box nor open it again.
  SupplyBoxState = eSupplyBoxState::Touched;
  supplyBoxItemExecutor->ExecuteItem();
}

}  // namespace skarn
