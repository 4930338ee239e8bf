/*
 * Gives a handful of independent scene components their behaviour. TEMP_KeyboardInput draws
 * whenever it is asked to; the others act once, in OnStart.
 */
#include "platform/developer/SceneAids.h"

#include "battle/GameHost.h"
#include "battle/roster/BattleSkillTrySpotGenerator.h"
#include "data/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Fields.h"
#include "engine/system/EditMode.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {
namespace {

// Gives one upright bar in world coordinates for each spot: x = 3 becomes a bar from 2.95 to 3.05,
// between heights 20 and 50. The list is empty outside edit mode or before the battle host exists,
// so nothing is drawn then.
std::vector<Rect> TrySpotLines() {
  constexpr float kBottom = 20, kTop = 50, kHalfWidth = 0.05f;
  std::vector<Rect> lines;
  if (!EditMode::IsOn || !GameHost::IsInitialized()) return lines;
  for (const SkillTrySpotInfo& spot : GameHost::SkillTrySpotGenerator().SkillTrySpotInfos()) {
    lines.push_back({{spot.SpotPosX - kHalfWidth, kBottom}, {spot.SpotPosX + kHalfWidth, kTop}});
  }
  return lines;
}

}  // namespace

REGISTER_COMPONENT(TEMP_KeyboardInput);
REGISTER_COMPONENT(UIDebugGetImageOrigin);
REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(Test2);
REGISTER_COMPONENT(TestAnchor);
REGISTER_COMPONENT(MissingFontChanger);
REGISTER_COMPONENT(OnAppStartDestroyObject);

Rect TEMP_KeyboardInput::LocalBounds() const {
  // The bars are in world space but the bounds are wanted in the node's own, hence the inverse.
  // Draw ignores the node's transform for the same reason.
  const Affine toLocal = Owner().WorldTransform().Inverse();
  Rect bounds;
  for (const Rect& line : TrySpotLines()) bounds = bounds.Including(toLocal.Apply(line));
  return bounds;
}

void TEMP_KeyboardInput::Draw(DrawList& list, const Affine&) {
  for (const Rect& line : TrySpotLines()) list.Add({}, line, Affine(), Rgba::Hex(0xff00ff), Material);
}

void UIDebugGetImageOrigin::OnStart() { image = Owner().Get<Image>(); }

void Test::OnStart() {
  Plugin.SetAppID(Settings::Text("developer.ratingAppID"));
  Node& overlay = Templates::Get("RatingTestButton").Clone(&Owner());
  // The template must contain a Button. The callback uses `this`, so it is tied to the component's
  // life.
  overlay.GetInChildren<Button>()->OnClick.Add(WhileAlive(this, [this] { Plugin.ShowPopup(); }));
}

void Test2::OnStart() { StartRoutine(After(2, {})); }

void TestAnchor::OnStart() { Owner().SetAnchorMin(Owner().AnchorMin() + Vec2(2, 0)); }

void MissingFontChanger::Declare(Fields& fields) { FIELDS(ReplaceFont); }

void MissingFontChanger::OnStart() {
  if (!EditMode::IsOn) return;
  for (Label* label : Owner().GetAllInChildren<Label>(Search::All)) {
    // Labels that already name a font keep it, so running this again changes nothing.
    if (label->Style.Font.empty()) label->Style.Font = ReplaceFont;
  }
}

void OnAppStartDestroyObject::OnStart() { Owner().Destroy(); }

}  // namespace skarn
