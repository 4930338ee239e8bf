/*
 * Fills the cloud's and the device's columns through one shared formatter, then fades the window
 * in. The buttons get their handlers only once the fade has ended. A press runs the caller's
 * action for that side and then hides the window, which can be offered again later.
 */
#include "platform/cloud/UIWindowForCloud.h"

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "data/GameLink.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {
namespace {

constexpr int kServerInfoText = 82000973;

// The labels share one type, so a swapped pair would compile: every call must keep the order
// level, stage, meat, candy, gold.
void Show(const SaveSummary& summary, Label& level, Label& stage, Label& meat, Label& candy, Label& gold) {
  level.Text = Format("{0:##0}", summary.Level);
  // A stage of 1234 shows as 1234, while meat and candy get separators: 1,234.
  stage.Text = Format("{0:##0}", summary.Stage);
  meat.Text = Format("{0:#,##0}", summary.Meat);
  candy.Text = Format("{0:#,##0}", summary.Candy);
  gold.Text = Localize::Gold(summary.Gold);
}

}  // namespace

REGISTER_COMPONENT(UIWindowForCloud);

void UIWindowForCloud::Declare(Fields& fields) {
  FIELDS(ServerInfo, ServerStage, ServerLevel, ServerMeat, ServerGold, ServerCandy);
  FIELDS(LocalStage, LocalLevel, LocalMeat, LocalGold, LocalCandy, SelectServer, SelectLocal);
}

void UIWindowForCloud::Offer(const CloudChoice& choice) {
  ServerInfo->Text = Format(Localize::Word(kServerInfoText), choice.Device, Localize::DateLocalize(choice.UploadedAt));
  Show(choice.Server, *ServerLevel, *ServerStage, *ServerMeat, *ServerCandy, *ServerGold);
  Show(choice.Local, *LocalLevel, *LocalStage, *LocalMeat, *LocalCandy, *LocalGold);
  // The window is hidden, not destroyed, so handlers of an earlier offer would otherwise run as
  // well.
  SelectServer->OnClick.Clear();
  SelectLocal->OnClick.Clear();

  const auto closing = [this](const Action& chosen) {
    // Holds a copy of the action, because the press comes long after Offer() has returned and its
    // choice may be gone.
    return WhileAlive(this, [this, chosen] {
      chosen();
      Owner().SetActive(false);
    });
  };
  App::Instance().UI->StartFadeIn(Owner(),
                                  [this, onServer = closing(choice.OnServer), onLocal = closing(choice.OnLocal)] {
                                    App::Instance().UI->DismissBlocker();
                                    SelectServer->OnClick.Add(onServer);
                                    SelectLocal->OnClick.Add(onLocal);
                                  });
}

}  // namespace skarn
