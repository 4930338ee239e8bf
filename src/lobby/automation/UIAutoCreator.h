#pragma once

#include "lobby/automation/UIAutoFunc.h"

namespace skarn {

// The switch that summons beasts by itself.
class UIAutoCreator : public UIAutoFunc {
 public:
  // Summons at a random place on the floor. Only `showWarning` checks that the lobby has room.
  static void SummonAnywhere(bool showWarning);

 private:
  eLobbyStatus Function() const override { return eLobbyStatus::AutoCreate; }
  bool& IsSwitchedOn() const override;
  void Act() override;
};

}  // namespace skarn
