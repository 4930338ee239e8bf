/*
 * Works out each frame from the two boxes whether the terms can be accepted, and handles Escape
 * itself. Accepting records the consent and destroys the window.
 */
#include "platform/consent/UIAgreementKR.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/device/PhoneInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UIAgreementKR);

void UIAgreementKR::Declare(Fields& fields) {
  FIELDS(AgreeFinal, CheckToggleA, CheckToggleB, WindowObj, OkayColor, DisableColor);
}

void UIAgreementKR::OnStart() {
  AgreeFinal->OnClick.Add([this] { agree(); });
}

void UIAgreementKR::OnFrame() {
  const bool mayAgree = CheckToggleA->IsOn() && CheckToggleB->IsOn();
  // Set anew each frame, so unticking a box disables the button again.
  AgreeFinal->SetEnabled(mayAgree);
  AgreeFinal->Face()->Color = mayAgree ? OkayColor : DisableColor;

  // The application does not serve the back key yet.
  if (!Input::KeyPressed(Key::Escape)) return;
  App& app = App::Instance();
  // The terms are hidden while the exit window is up, so Escape then goes to the top entry of the
  // back key stack.
  if (!WindowObj->ActiveSelf()) return app.BackKeyExecute.PopAndRun();
  WindowObj->SetActive(false);
  // Captures the node alone, not this component, to bring the terms back.
  app.UI->ShowGameExitWindow([window = WindowObj] { window->SetActive(true); });
}

void UIAgreementKR::agree() {
  App::Instance().IsAgreedKR = true;
  PhoneInfo::SetKRAgreementAccepted(true);
  Owner().SetActive(false);
  Owner().Destroy();
}

}  // namespace skarn
