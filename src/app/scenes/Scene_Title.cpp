/*
 * Registers the title scene's component and declares its six scene references in one call; it has
 * no other behaviour here.
 */
#include "app/scenes/Scene_Title.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(Scene_Title);

void Scene_Title::Declare(Fields& fields) { FIELDS(UICanvas, BlackMask, InitGO, IntroAni, StartButton, CopyRight); }

}  // namespace skarn
