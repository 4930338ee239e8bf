/*
 * Declares the links that the scene roots share and passes ratio updates to the application's UI
 * service.
 */
#include "app/scenes/SubScene.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace skarn {

void SubScene::Declare(Fields& fields) { FIELDS(Canvas, CanvasRect, NoUseAreaGuideObj, UIBounds); }

void SubScene::SetUIRatio() { App::Instance().UI->SetUIRatio(); }

}  // namespace skarn
