#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

// The split screen: the lobby below, the battle above. Positions and sizes are in world units.
class GameScreen {
 public:
  void InitializeDefaultBattleCamera();
  void Initialize();
  void InitializeBattleSpace();  // rests the battle view's bottom edge on the lobby's top

  float BattleScreenSize() const;  // half the view's height, which the zoom changes
  float BattleWorldWidth() const;
  Vec2 BattleOffsetLeftBottom() const { return LobbyOffsetLeftTop; }
  float GetBattleViewOffsetLeft() const;
  float GetBattleViewOffsetRight() const;

  float LobbyHeightRate = 0.675f;
  float ScreenRate = 0;       // width / height
  float LobbyScreenSize = 0;  // half the lobby camera's height
  float LobbyWorldWidth = 0;
  float LobbyScreenWorldRate = 0;  // world units a screen unit
  float LobbyOffsetLeft = 0, LobbyOffsetRight = 0, LobbyOffsetTop = 0, LobbyOffsetBottom = 0;
  float LobbyWorldOffsetFloorTop = 0, LobbyWorldOffsetFloorBottom = 0;
  Vec2 LobbyOffsetLeftTop{}, LobbyOffsetRightTop{}, LobbyOffsetCenter{};
  Ref<Node> BattleCameraT;

 private:
  void InitializeLobbySpace();
  void InitializeSafeAreaBattleCamera();
  void placeBattleViewportAbove(float lobbyShare);

  float battleAreaHeight = 1 - LobbyHeightRate;  // a share of the screen
};

}  // namespace skarn
