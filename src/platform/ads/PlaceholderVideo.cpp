/*
 * Plays out a provider's signals with real-time timers, so it keeps running while the game is
 * paused. A load ends in either the loaded or the failed signal; a show uses up the loaded video
 * and runs play(), and both its end and the close button go through Close().
 */
#include "platform/ads/PlaceholderVideo.h"

#include <cmath>

#include "app/App.h"
#include "app/text/UIStringController.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(PlaceholderVideo);

void PlaceholderVideo::Declare(Fields& fields) {
  FIELDS(LoadSeconds, PlaySeconds, Screen, CloseButton, Progress, Countdown);
}

void PlaceholderVideo::StartProvider(const std::string& /*appID*/) {
  CloseButton->OnClick.Add([this] { Close(); });
}

void PlaceholderVideo::Load(const std::string& /*unitID*/, const std::string& /*testDevice*/) {
  if (isLoaded || loading.IsRunning()) return;
  loading = StartRoutine(AfterReal(LoadSeconds, [this] {
    // With LoadsToFail at 2, two loads fail and the third succeeds.
    isLoaded = LoadsToFail == 0;
    if (isLoaded) return OnLoaded();
    --LoadsToFail;
    OnFailedToLoad("scripted failure");
  }));
}

void PlaceholderVideo::Show() {
  // Failing to open gives no signal and keeps the video loaded, so the caller needs a time limit
  // of its own.
  if (!isLoaded || FailsToOpen) return;
  isLoaded = false;
  playing = StartRoutine(play());
}

Routine PlaceholderVideo::play() {
  Screen->SetActive(true);
  ++App::Instance().RequestWaitBackkey;
  OnOpening();
  OnStarted();
  for (float elapsed = 0; elapsed < PlaySeconds; elapsed += Time::RealDelta()) {
    Progress->SetValue(elapsed / PlaySeconds);
    Countdown->SetValue(std::ceil(PlaySeconds - elapsed));
    co_await NextFrame();
  }
  OnCompleted();
  OnRewarded("placeholder", 1);
  Close();
}

void PlaceholderVideo::Close() {
  // A second call must not lower the back key counter twice for the one raise in play().
  if (!Screen->ActiveSelf()) return;
  playing.Stop();
  Screen->SetActive(false);
  --App::Instance().RequestWaitBackkey;
  OnClosed();
}

}  // namespace skarn
