#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace skarn {

// One picture of the ending. Its three phases run one after another, on real time.
class EndingCut : public Component {
 public:
  virtual Routine PrepareScene();
  virtual Routine PlayScene();
  virtual Routine ClearScene();
};

// Plays its cuts in order and then hands the screen back to the world.
class Ending : public Component {
 public:
  Ref<Canvas> CanvasScaler;
  std::vector<Ref<EndingCut>> Cuts;
  Ref<EndingCut> CurrentCut;
  int CurrentIndex = -1, LastIndex = 0;

  void Initialize();
  void PlayNextScene();
  static void FinishEnding();

  void Declare(Fields& fields) override;

 private:
  Routine StartCut();
};

}  // namespace skarn
