/*
 * Runs the upload and the download as coroutines that pause the game, raise the blocker and
 * connect before doing anything else. Their waits are polled in real time and have a limit, so a
 * silent cloud still leads to an outcome. An upload saves on the device first, hands that save
 * over and waits for the callback; a download asks repeatedly for the copy. Closing an outcome's
 * popup is what dismisses the blocker and lets the game go on.
 */
#include "platform/cloud/UICloudService.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "data/cloud/CloudService.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {
namespace {

// Real seconds.
constexpr float kBeat = 0.5f, kInitializeLimit = 2, kSyncLimit = 15, kReadInterval = 1;
// With a read each second, a download gives up after about 6 seconds.
constexpr int kMaxReads = 6;
// The cloud's answer that it holds no copy, as opposed to an empty string, which means no answer
// yet.
constexpr const char* kNoCopy = "Empty";
constexpr int kOkayText = 10;

struct Outcome {
  int Title, Content;  // text ids
  int Width, Height;
  const char* Code = "";
};

constexpr Outcome kUploaded{77000100, 77000101, 165, 110};
// The upload failures share one text, so the code formatted into it is what tells them apart.
constexpr Outcome kUploadNotReady{82000930, 82000936, 165, 115, "NO_INITIALIZED"};
constexpr Outcome kUploadNotSaved{82000930, 82000936, 165, 115, "SAVE_FAILED"};
constexpr Outcome kUploadRefused{82000930, 82000936, 165, 115, "SYNC_FAILED"};
constexpr Outcome kUploadTimedOut{82000930, 82000936, 165, 115, "TIME_OUT"};
constexpr Outcome kDownloadNotReady{82000980, 82000936, 165, 115, "NO_INITIALIZED"};
constexpr Outcome kDownloadUnanswered{82000980, 82000982, 165, 110};
constexpr Outcome kDownloadNoCopy{82000980, 82000981, 160, 120};

CloudService& Cloud() { return *App::Instance().CloudService; }

// The popup closes after the calling coroutine has ended, so the handler keeps its own copy of the
// function pointer and nothing of the caller's.
void Tell(const Outcome& outcome, void (*resume)()) {
  const auto onClose = [resume] {
    App::Instance().UI->DismissBlocker();
    resume();
  };
  App::Instance().UI->ShowOneButtonPopup(Localize::Word(outcome.Title),
                                         Format(Localize::Word(outcome.Content), outcome.Code),
                                         Localize::Word(kOkayText), onClose, false, outcome.Width, outcome.Height);
}

void EndUpload(const Outcome& outcome) {
  Tell(outcome, [] { App::Instance().RequestResumeGame(); });
}

void AbandonDownload(const Outcome& outcome) { Tell(outcome, UserProperty::OnCancelCloudDownload); }

Routine PauseAndConnect() {
  App::Instance().RequestPauseGame();
  App::Instance().UI->CallBlocker(true);
  Cloud().Initialize();
  co_await WaitReal(kBeat);
  // Ends on a finished start or after 2 seconds alike, so the callers have to check IsInitialize
  // themselves.
  for (float waited = 0; Cloud().IsInitProcess() && waited < kInitializeLimit; waited += Time::RealDelta()) {
    co_await NextFrame();
  }
}

}  // namespace

REGISTER_COMPONENT(UICloudService);

Routine UICloudService::upload() {
  co_await PauseAndConnect();
  if (!Cloud().IsInitialize) co_return EndUpload(kUploadNotReady);
  // Must come before the metadata is read below, so that the upload describes the save just
  // written. AwaitSave() is reached only if the save was started.
  if (!UserProperty::SaveData(true) || !UserProperty::AwaitSave()) co_return EndUpload(kUploadNotSaved);

  syncSucceeded.reset();
  // The old answer is cleared and the handler set before the synchronisation starts, so even an
  // answer given during that call is kept.
  Cloud().onSyncFinished = WhileAlive(this, [this](bool isSuccess) { syncSucceeded = isSuccess; });
  Cloud().SetDataToCloudServices(UserProperty::GetSaveDataMetaForCloud());
  Cloud().SynchroniseManually();
  for (float waited = 0; !syncSucceeded.has_value() && waited < kSyncLimit; waited += Time::RealDelta()) {
    co_await NextFrame();
  }
  co_await WaitReal(kBeat);
  // Removed only after the extra beat, so an answer arriving in that half second still counts, and
  // a later one cannot touch the next upload.
  Cloud().onSyncFinished = nullptr;

  if (!syncSucceeded.has_value()) co_return EndUpload(kUploadTimedOut);
  EndUpload(*syncSucceeded ? kUploaded : kUploadRefused);
}

Routine UICloudService::download() {
  UserProperty::SetDisableSave();
  co_await PauseAndConnect();
  if (!Cloud().IsInitialize) co_return AbandonDownload(kDownloadNotReady);

  std::string copy;
  for (int reads = 0; copy.empty() && reads < kMaxReads; ++reads) {
    // The pause follows a successful read too, so the shortest download still waits a second here.
    copy = Cloud().ReadDataFromCloudServices();
    co_await WaitReal(kReadInterval);
  }
  if (copy.empty()) co_return AbandonDownload(kDownloadUnanswered);
  if (copy == kNoCopy) co_return AbandonDownload(kDownloadNoCopy);

  co_await WaitReal(kBeat);
  // On success no popup is shown here, and the blocker and the pause are still in place when the
  // copy is handed over.
  UserProperty::LoadUserPropertyFromCloud(copy);
}

}  // namespace skarn
