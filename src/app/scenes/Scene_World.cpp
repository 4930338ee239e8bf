/*
 * Ties the world scene's two halves together. The label getters and the touch guide request pass
 * straight to the lobby, while Initialize brings up cameras, lobby, battle and game screen in a
 * fixed order. Battle and Lobby must both be set before it runs.
 */
#include "app/scenes/Scene_World.h"

#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/touch/UINoneTouchGuide.h"
#include "platform/gameservice/CheckDependedGameService.h"

namespace skarn {

REGISTER_COMPONENT(Scene_World);

void Scene_World::Declare(Fields& fields) {
  FIELDS(BaseEnableColorGold, BaseEnableColorCandy, BaseEnableColorMeat, BaseDisableColor, BaseWarningColor);
  FIELDS(MeatColor, GoldColor, CandyColor, GoldSprite, CandySprite, GameServiceChecker);
}

Label& Scene_World::Gold() const { return *Lobby->Gold; }
Label& Scene_World::Candy() const { return *Lobby->Candy; }
Label& Scene_World::Meat() const { return *Lobby->Meat; }
Label& Scene_World::Level() const { return *Lobby->Level; }

void Scene_World::Initialize() {
  if (Lobby->NoUseAreaGuideObj) Lobby->NoUseAreaGuideObj->Destroy();
  if (Battle->NoUseAreaGuideObj) Battle->NoUseAreaGuideObj->Destroy();
  GameScreen& screen = GameHost::GameScreen();
  // Both canvases have been given their cameras before either half initializes.
  screen.InitializeDefaultBattleCamera();
  Battle->Canvas->SetCamera(App::Instance().BattleCamera);
  Lobby->Canvas->SetCamera(App::Instance().LobbyCamera);
  // The height rate is read before screen.Initialize() runs, so it must already hold its value
  // here.
  Lobby->Initialize(screen.LobbyHeightRate, 0);
  Battle->Initialize();
  screen.Initialize();
  Lobby->LateInitialize();
}

void Scene_World::RequestNoTouchGuide(eNoTouchRequestor requestor) {
  // The cast goes by number, so both enums must keep the same order, from Beast at 0 to Equip at
  // 3.
  Lobby->NoneTouchGuide->RequestGuide(static_cast<UINoneTouchGuide::Requestor>(requestor));
}

}  // namespace skarn
