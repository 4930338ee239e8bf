/*
 * Plays the ending as a chain: PlayNextScene picks a cut, and StartCut runs its phases and calls
 * PlayNextScene again. Initialize has to come first, as it sets the index at which the chain
 * stops.
 */
#include "menus/ending/Ending.h"

#include "app/App.h"
#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace skarn {

REGISTER_COMPONENT(Ending);

Routine EndingCut::PrepareScene() { co_await NextFrame(); }
Routine EndingCut::PlayScene() { co_await NextFrame(); }
Routine EndingCut::ClearScene() { co_await NextFrame(); }

void Ending::Declare(Fields& fields) { FIELDS(CanvasScaler, Cuts); }

void Ending::Initialize() {
  LastIndex = static_cast<int>(Cuts.size());
  CanvasScaler->Match = PhoneInfo::ScreenMatchValue();
  for (const Ref<EndingCut>& cut : Cuts) cut->Owner().SetActive(false);
}

void Ending::PlayNextScene() {
  // The index starts at -1. With six cuts, the seventh call reaches 6 and returns before the last
  // cut is hidden, so its picture stays up.
  if (++CurrentIndex == LastIndex) return FinishEnding();
  if (CurrentCut) CurrentCut->Owner().SetActive(false);
  CurrentCut = Cuts[CurrentIndex];
  StartRoutine(StartCut());
}

void Ending::FinishEnding() { App::Instance().FinishEnding(); }

Routine Ending::StartCut() {
  CurrentCut->Owner().SetActive(true);
  co_await CurrentCut->PrepareScene();
  co_await CurrentCut->PlayScene();
  co_await CurrentCut->ClearScene();
  PlayNextScene();
}

}  // namespace skarn
