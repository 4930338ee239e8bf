#pragma once

#include <optional>
#include <utility>

#include "lobby/automation/UIAutoFunc.h"

namespace skarn {

class BeastSpirit;

// The switch that merges beasts by itself.
class UIAutoUnion : public UIAutoFunc {
 public:
  using Pair = std::pair<BeastSpirit*, BeastSpirit*>;

  // One attempt, whether or not the switch is on. The overclock's merges cost no meat.
  void ExecuteAutoUnion(bool showWarning, bool isOverClock);

  static std::optional<Pair> FindUnionableSpirits();  // of the lowest grade that has a pair
  static BeastSpirit* GetAnySpirit(int id);           // the oldest on the floor that is neither locked nor held
  static int GetNextBeastID(int id);                  // a kind, its mutant, the next kind...

 private:
  eLobbyStatus Function() const override { return eLobbyStatus::AutoUnion; }
  bool& IsSwitchedOn() const override;
  void Act() override { ExecuteAutoUnion(/*showWarning=*/true, /*isOverClock=*/false); }
};

}  // namespace skarn
