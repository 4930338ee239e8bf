/*
 * Measures the field on which the lobby's beasts stand and judges places on it. LateInitialize
 * takes the fence from the scene's nodes and the screen's width, then the cell size from the
 * fence. The drawing and grid methods read those stored values, so they need it to have run first.
 * The checks on the creator and the floor's controls read live positions instead, so their answers
 * follow whatever is shown at the moment of the call.
 */
#include "lobby/SubScene_Lobby.h"

#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/balance/Tuning.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Random.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/touch/UILockButton.h"

namespace skarn {
namespace {

// Min is added to the lower left corner and Max to the upper right, so a positive Min and a
// negative Max both shrink the fence. With a half width of 20, x runs from -15 to 16, and on a 3:4
// screen from -9.5 to 10.5.
constexpr Rect kFenceMargin{{5, 1}, {-4, -4.5f}};
constexpr Rect kTabletFenceMargin{{5.5f, 0}, {-5.5f, -0.5f}};  // on top of the other
constexpr int kMostDraws = 100;
// About a beast's feet: its picture, as far as the floor's controls may hide it. Most kinds are 4 to 5 units across.
constexpr Rect kBeastBox{{-2, 0}, {2, 4.4f}};
constexpr float kMostHidden = 0.25f;  // of that box

// Two negative sides would multiply to a positive area, so a rect turned inside out has to count
// as empty.
float AreaOf(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0 ? rect.Width() * rect.Height() : 0; }

}  // namespace

void SubScene_Lobby::Initialize(float screenRate, float bottom) {
  LobbyAreaRect->SetAnchorMax({LobbyAreaRect->AnchorMax().x, screenRate});
  LobbyAreaRect->SetAnchorMin({LobbyAreaRect->AnchorMin().x, bottom});
  SetUIRatio();
}

void SubScene_Lobby::LateInitialize() {
  // The grid divides the fence's size, so the fence must be set first.
  SetLobbyFence();
  InitializeGrid();
  BeastCreator->Initialize();
  InitializeLaneSlots();
  Ruler().Initialize();
}

void SubScene_Lobby::InitializeLaneSlots() {
  LaneSlots.Clear();
  LaneSlots.Add(0, LaneSlotSample);
  for (int id = 1; id < Tuning::kLaneSlotCount; ++id) {
    // The copies are taken before any slot is initialized, so they start from the sample as the
    // scene holds it. The sample itself serves as slot 0.
    LaneSlots.Add(id, &GameObjectCreator::MakeBro(LaneSlotSample->Owner()).Require<UIBeastLaneSlot>());
  }
  for (const auto& [id, slot] : LaneSlots) slot->Initiailize(id);
  for (const RoleColor& entry : EquipRoleColors) RoleColorDic.Add(entry.Role, entry.Color);
}

void SubScene_Lobby::ActiveLockButton() {
  for (const auto& button : LockButtons) button->Initialize();
}

void SubScene_Lobby::SetLobbyFence() {
  const float halfWidth = GameHost::GameScreen().LobbyWorldWidth / 2;
  LobbyFence.Min = Vec2(-halfWidth, MainMenuTop->Position().y) + kFenceMargin.Min;
  LobbyFence.Max = Vec2(halfWidth, Floor->Position().y) + kFenceMargin.Max;
  if (PhoneInfo::ScreenType() == eScreenType::Wide3_4) {
    LobbyFence.Min += kTabletFenceMargin.Min;
    LobbyFence.Max += kTabletFenceMargin.Max;
  }
}

void SubScene_Lobby::InitializeGrid() {
  GridSpaceX = LobbyFence.Width() / kGridSize;
  GridSpaceY = LobbyFence.Height() / kGridSize;
}

Vec2 SubScene_Lobby::CreatorPos() const {
  return Vec2(BeastCreator->Owner().Position()) + Vec2(0, UIBeastCreator::PositionCorrectY);
}

float SubScene_Lobby::CreatorRadius() const { return UIBeastCreator::Radius; }

bool SubScene_Lobby::IsOutsideCreator(Vec2 pos) const { return Distance(pos, CreatorPos()) > CreatorRadius(); }

bool SubScene_Lobby::IsBehindControls(Vec2 pos) const {
  const Rect beast{pos + kBeastBox.Min, pos + kBeastBox.Max};
  // Overlaps are summed control by control. The box covers 4 x 4.4 = 17.6 square units, so a beast
  // counts as hidden once more than 4.4 of them are covered.
  float hidden = 0;
  for (const Ref<Node>& control : FloorControls) {
    if (control && control->IsActive()) hidden += AreaOf(beast.Intersection(control->WorldRect()));
  }
  return hidden > kMostHidden * AreaOf(beast);
}

bool SubScene_Lobby::IsFreeToStand(Vec2 pos) const {
  return IsInLobbyFence(pos) && IsOutsideCreator(pos) && !IsBehindControls(pos);
}

// Draws again until a point clears the creator and the controls. The number of draws is capped
// because a crowded floor may leave no such point, and the corner returned then takes no account
// of the margin or the controls.
Vec2 SubScene_Lobby::GetRandomPosInsideFence(float margin) const {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const float x = Random::Range(LobbyFence.Min.x + margin, LobbyFence.Max.x - margin);
    const float y = Random::Range(LobbyFence.Min.y + margin, LobbyFence.Max.y - margin);
    if (IsOutsideCreator({x, y}) && !IsBehindControls({x, y})) return {x, y};
  }
  return FarthestFenceCorner();
}

Vec2 SubScene_Lobby::FarthestFenceCorner() const {
  const Vec2 creator = CreatorPos(), middle = LobbyFence.Center();
  // Each axis takes the side away from the creator, and a tie goes to Max. In a fence from (-10,
  // -8) to (10, 8) with the creator at (2, -6), the result is (-10, 8).
  return {creator.x > middle.x ? LobbyFence.Min.x : LobbyFence.Max.x,
          creator.y > middle.y ? LobbyFence.Min.y : LobbyFence.Max.y};
}

int SubScene_Lobby::GetGridXFromPos(float x) const { return TruncateToInt((x - LobbyFence.Min.x) / GridSpaceX); }
int SubScene_Lobby::GetGridYFromPos(float y) const { return TruncateToInt((y - LobbyFence.Min.y) / GridSpaceY); }

Vec2 SubScene_Lobby::GetLobbyPosByGrid(int x, int y) const {
  // The half cell gives the cell's centre. With cells 2 wide, a point 7 from the left edge lies in
  // column 3, whose centre is (3 + 0.5) * 2 = 7 from that edge.
  return LobbyFence.Min + (Vec2(x, y) + 0.5f) * Vec2(GridSpaceX, GridSpaceY);
}

float SubScene_Lobby::BeastRenderLimitY() const { return GameHost::GameScreen().LobbyOffsetTop - 5; }
float SubScene_Lobby::SpiritIconRenderLimitY() const { return GameHost::GameScreen().LobbyOffsetTop - 3; }

}  // namespace skarn
