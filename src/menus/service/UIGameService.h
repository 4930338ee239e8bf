#pragma once

#include "app/Prelude.h"

namespace engine {
class PointerTrigger;
}

namespace skarn {

class GameService;
class UIAnimationEvent;

// The lobby's achievement and leaderboard buttons. They share both flags, so only one of them works at a time.
class UIGameService {
 public:
  bool RequestEvent = false;         // a button's animation is running
  bool RequestNetworkEvent = false;  // the game service has not answered yet

  void Initialize();
  void SetExistNetworkRequest() { RequestNetworkEvent = true; }
  void SetDismissNetworkRequest() { RequestNetworkEvent = false; }
  void SetExistUIRequest() { RequestEvent = true; }
  void SetDismissUIRequest() { RequestEvent = false; }

 private:
  using ShowList = void (GameService::*)();

  void wire(PointerTrigger& button, UIAnimationEvent& animation, ShowList show);
  void request(ShowList show);

  bool isBeastClick = false;  // the touch under way began on a beast
};

}  // namespace skarn
