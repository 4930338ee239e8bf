/*
 * Fits a second camera to the area marked by two anchors, then decides every late frame whether it
 * may draw.
 */
#include "menus/library/UIBossLibraryCamera.h"

#include "app/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIBossLibraryCamera);

void UIBossLibraryCamera::Declare(Fields& fields) { FIELDS(LibCamera, AnchorLeftTop, AnchorBottom); }

void UIBossLibraryCamera::Initialize() {
  const Camera& lobby = *App::Instance().LobbyCamera;
  const Vec3 leftTop = AnchorLeftTop->Position(), bottom = AnchorBottom->Position();
  const Vec2 corner = lobby.WorldToViewport(leftTop);
  LibCamera->Viewport = {{corner.x, lobby.WorldToViewport(bottom).y}, {1 - corner.x, corner.y}};
  // Anchors at heights 4 and -2 give a half height of 3 around a middle of 1, so the view spans
  // exactly from one to the other.
  LibCamera->HalfHeight = (leftTop.y - bottom.y) / 2;

  Vec3 middle = lobby.Owner().Position();
  middle.y = (leftTop.y + bottom.y) / 2;
  LibCamera->Owner().SetPosition(middle);
}

// The baseline is taken at enabling; a count above it later means a window has opened.
void UIBossLibraryCamera::OnEnable() { idleBackActions = App::Instance().BackKeyExecute.Count(); }

void UIBossLibraryCamera::OnLateFrame() {
  const App& app = App::Instance();
  LibCamera->SetEnabled(app.BackKeyExecute.Count() <= idleBackActions && !app.IsEndingUnderWay());
}

}  // namespace skarn
