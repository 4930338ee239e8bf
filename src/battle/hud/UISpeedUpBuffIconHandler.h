#pragma once

#include <array>
#include <string>

#include "data/Kinds.h"
#include "engine/scene/Node.h"

namespace skarn {

class UIBuffSpeedUpRate : public Component {
 public:
  void SetSpeedText(const std::string& speedVal);
};

// The game-speed icon. Its number is one more than the boosts that are on, not the speed itself.
class UISpeedUpBuffIconHandler : public Component {
 public:
  void ActiveBuffIcon(eSpeedUpAcquirePath path) { setPath(path, true); }
  void InActiveBuffIcon(eSpeedUpAcquirePath path) { setPath(path, false); }
  bool GetBuffIconActiveState(eSpeedUpAcquirePath path) const { return activeBuffState.at(std::size_t(path)); }

  void Declare(Fields& fields) override;

  Ref<Node> SpeedUpBuffIconObj;

 protected:
  void OnCreate() override;

 private:
  void setPath(eSpeedUpAcquirePath path, bool isOn);
  void showBoosts();

  std::array<bool, 3> activeBuffState{};
};

}  // namespace skarn
