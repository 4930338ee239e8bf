/*
 * Splits the screen between the lobby camera below and the battle camera above, and turns that
 * split into world coordinates. `Initialize` depends on its order: the lobby is measured first,
 * its top edge then decides the battle viewport's share of the screen, and the battle camera is
 * moved last because its height needs both results. The getters at the end read the live camera,
 * so their answers follow its zoom and movement.
 */
#include "battle/GameScreen.h"

#include "app/App.h"
#include "battle/GameHost.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "lobby/SubScene_Lobby.h"

namespace skarn {

namespace {
Camera& BattleCamera() { return *App::Instance().BattleCamera; }
}  // namespace

// The lobby has not been measured yet, so this leaves the camera at size 0 until `Initialize`.
void GameScreen::InitializeDefaultBattleCamera() { placeBattleViewportAbove(LobbyHeightRate); }

void GameScreen::Initialize() {
  InitializeLobbySpace();
  InitializeSafeAreaBattleCamera();
  InitializeBattleSpace();
}

void GameScreen::InitializeLobbySpace() {
  const Camera& camera = *App::Instance().LobbyCamera;
  const SubScene_Lobby& lobby = GameHost::Lobby();
  ScreenRate = kScreenSize.x / kScreenSize.y;
  LobbyScreenSize = camera.HalfHeight;
  LobbyWorldWidth = 2 * LobbyScreenSize * ScreenRate;
  LobbyScreenWorldRate = LobbyWorldWidth / kScreenSize.x;
  // Left and right are counted from x = 0, so they hold for a lobby camera centred there.
  LobbyOffsetLeft = -LobbyWorldWidth / 2;
  LobbyOffsetRight = LobbyWorldWidth / 2;
  LobbyOffsetTop = lobby.LobbyTop->Position().y;
  LobbyOffsetBottom = camera.Owner().Position().y - LobbyScreenSize;
  LobbyOffsetLeftTop = {LobbyOffsetLeft, LobbyOffsetTop};
  LobbyOffsetRightTop = {LobbyOffsetRight, LobbyOffsetTop};
  LobbyWorldOffsetFloorTop = lobby.Floor->Position().y;
  LobbyWorldOffsetFloorBottom = lobby.MainMenuTop->Position().y;
  LobbyOffsetCenter = {0, (LobbyWorldOffsetFloorBottom + LobbyOffsetTop) / 2};
}

void GameScreen::InitializeSafeAreaBattleCamera() {
  // With the lobby camera at height 0, a half height of 10 and a lobby top at 3.5, the share is
  // (3.5 + 10) / 20 = 0.675.
  placeBattleViewportAbove((LobbyOffsetTop - LobbyOffsetBottom) / (2 * LobbyScreenSize));
}

// A world unit has the same size on screen in both parts.
void GameScreen::placeBattleViewportAbove(float lobbyShare) {
  battleAreaHeight = 1 - lobbyShare;
  BattleCamera().Viewport = {{0, lobbyShare}, {1, 1}};
  BattleCamera().HalfHeight = LobbyScreenSize * battleAreaHeight;
}

void GameScreen::InitializeBattleSpace() {
  BattleCameraT = &BattleCamera().Owner();
  Vec3 position = BattleCameraT->Position();
  position.y = LobbyOffsetTop + BattleScreenSize();
  BattleCameraT->SetPosition(position);
}

float GameScreen::BattleScreenSize() const { return BattleCamera().HalfHeight; }
// Dividing by the battle's share extends the view to the height of the whole screen, which is what
// `ScreenRate` relates to a width. A half height of 3.25 at a share of 0.325 stands for 20 units
// of full height.
float GameScreen::BattleWorldWidth() const { return ScreenRate * (BattleScreenSize() / battleAreaHeight * 2); }
float GameScreen::GetBattleViewOffsetLeft() const { return BattleCameraT->Position().x - BattleWorldWidth() / 2; }
float GameScreen::GetBattleViewOffsetRight() const { return BattleCameraT->Position().x + BattleWorldWidth() / 2; }

}  // namespace skarn
