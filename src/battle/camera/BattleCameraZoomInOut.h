#pragma once

#include "battle/camera/BehaviorScore.h"
#include "engine/render/Camera.h"

namespace skarn {

// Widens the battle view for attacks and narrows it for the walk. The bottom edge stays put.
class BattleCameraZoomInOut : public Component {
 public:
  void Initialize();
  void ListenToBehaviorState(const ScorePeriod& request);
  void ListenToStageChangeEvent();

 private:
  enum class eZoomState { ZoomIn, ZoomOut };

  Routine zoom();

  Ref<Camera> cameraScript;
  eZoomState zoomState = eZoomState::ZoomIn;
  float originCamSize = 0, limitZoomOutCamSize = 0, originPosY = 0;
};

// Enlarges the view on a very tall screen, so that it shows the usual width.
class BattleCameraSizeInitializer : public Component {
 public:
  void Initialize();
};

}  // namespace skarn
