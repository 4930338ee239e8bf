#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// Prints the frames per real second once in every interval of game time.
class CheckFrameRate : public Component {
 public:
  using PrintFPS = std::function<void(const std::string&)>;

  bool FPSOnConsole = false;

  void Declare(Fields& fields) override;

 protected:
  virtual bool Initialize() { return true; }

  PrintFPS printPlace;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float timeInterval = 1;
  float accum = 0, frames = 0, timeLeft = 0;
  std::string fpsString;
};

// The meter on the label of its own node.
class CP_CheckFrameRate : public CheckFrameRate {
 public:
  void PrintFPSOnScreen(const std::string& fps);
  void PrintFPSOnConsole(const std::string&) {}  // the game keeps no log

 private:
  bool Initialize() override;

  Ref<Label> label;
};

}  // namespace skarn
