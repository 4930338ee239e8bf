#pragma once

#include <optional>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// Carries the save to the cloud and back, with the game paused and blocked until the player has heard the outcome.
class UICloudService : public Component {
 public:
  void UploadCloudData() { StartRoutine(upload()); }
  void DownloadCloudData() { StartRoutine(download()); }

 private:
  Routine upload();
  Routine download();

  std::optional<bool> syncSucceeded;  // empty until the cloud has answered
};

}  // namespace skarn
