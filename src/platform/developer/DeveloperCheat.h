#pragma once

#include <string>
#include <vector>

#include "data/Kinds.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace skarn {

// Keys that rewrite the player's progress; docs/developer.md lists them. Only a build with SKARNHOLT_CHEATS puts this
// in the world. Its toasts are fixed texts.
class DeveloperCheat : public Component {
 public:
  int UnionCalcTargetGrade = 10;

  // How often each item comes up in half a million picks.
  static std::string EquipPickReport(int minGrade);

  void Declare(Fields& fields) override;

 private:
  enum class Test { Down, Held };
  enum class With { Anything, Shift, Ctrl, Alt, RightShift, NoShift, Neither };
  struct Binding {
    With Modifier;
    Key Letter;
    Test When;
    Action Run;
  };

  void OnStart() override;
  void OnFrame() override;

  void BindProgress();
  void BindCounters();
  void BindTime();
  void BindEquipment();
  void BindInventions();
  void BindField();
  void Bind(With modifier, Key key, Test when, Action action);
  static bool Holds(With modifier);

  void SelectEquipment(int step);
  void SelectInvention(int step);
  void RaiseInvention(int levels);
  static Routine FastUnionEvent();

  static inline bool underOverclock = false;
  static inline float overClockRemainTime = 10;

  std::vector<Binding> bindings;  // those that hold in one frame run in this order
  std::vector<int> equipIDs;
  std::vector<eInvent> inventions;
  int equipIndex = 0, inventIndex = 0;
};

}  // namespace skarn
