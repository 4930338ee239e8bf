/*
 * Averages the frame rate over an interval and passes the text to a printer that Initialize() has
 * chosen, either the console or the node's label.
 */
#include "platform/developer/CheckFrameRate.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(CheckFrameRate);
REGISTER_COMPONENT(CP_CheckFrameRate);

void CheckFrameRate::Declare(Fields& fields) { FIELDS(FPSOnConsole, timeInterval); }

void CheckFrameRate::OnCreate() {
  if (Initialize()) timeLeft = timeInterval;
}

void CheckFrameRate::OnFrame() {
  // A frame without real time would divide by zero below.
  if (Time::RealDelta() <= 0) return;
  // The interval runs in game time, so at a scale of 0 frames are still gathered but nothing is
  // printed.
  timeLeft -= Time::Delta();
  accum += 1 / Time::RealDelta();  // the time scale over the frame's game time, but also at a scale of 0
  frames += 1;
  if (timeLeft > 0) return;

  // This is the mean of the rates: frames of 10 and 30 ms give (100 + 33.33) / 2 = 66.67, not the
  // 50 of 2 frames in 40 ms.
  fpsString = Format("{0:f2}", accum / frames);
  Call(printPlace, fpsString);
  accum = frames = 0;
  timeLeft = timeInterval;
}

bool CP_CheckFrameRate::Initialize() {
  if (FPSOnConsole) {
    printPlace = [this](const std::string& fps) { PrintFPSOnConsole(fps); };
    return true;
  }
  printPlace = [this](const std::string& fps) { PrintFPSOnScreen(fps); };
  label = &Owner().Require<Label>();
  label->Text = "FPS Checker";
  return true;
}

void CP_CheckFrameRate::PrintFPSOnScreen(const std::string& fps) { label->Text = fps; }

}  // namespace skarn
