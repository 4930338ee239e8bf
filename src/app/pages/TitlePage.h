#pragma once

#include "app/pages/Page.h"
#include "app/scenes/SceneAsset.h"
#include "app/scenes/Scene_Title.h"

namespace skarn {

// Plays the intro and waits for the start tap.
class TitlePage : public Page {
 public:
  explicit TitlePage(App& owner);

 private:
  void bindMainGUI();
  Routine gameInfoInit();
  void LetsGameBegin();
  Routine StartIntroAnimation();
  void onStartTap();

  SceneAsset<Scene_Title> mainAsset{"Scene_Title"};
  Ref<Scene_Title> bind;
  RoutineHandle intro;
};

}  // namespace skarn
