#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class ISupplyBoxItem;

enum class eSupplyBoxState { NotAppear, NotActive, Active, Touched, ArrivedFinishPos };

// The box that drifts in from the left, hovers about the camera and flies off. It moves on real time, so that a speed
// buff does not hurry it, and it looks for the tap itself, outside the widgets.
class BattleSupplyBox : public Component {
 public:
  void Initialize();
  // The fallback stands in for an item that needs the network; the items outlive the box.
  void prepareAppear(ISupplyBoxItem& item, ISupplyBoxItem* fallback);

  void Declare(Fields& fields) override;

  eSupplyBoxState SupplyBoxState = eSupplyBoxState::NotAppear;

 private:
  enum class eSupplyBoxMoveDir { Left, Right };

  void OnFrame() override;
  void move(float cameraX);
  void fly(eSupplyBoxMoveDir direction, float speed);
  bool isTapped() const;
  void open();

  Ref<Node> supplyBoxObj;
  ISupplyBoxItem* supplyBoxItemExecutor = nullptr;
  ISupplyBoxItem* subSupplyBoxItemExecutor = nullptr;
  float curStageMaxPosX = 0;
  float supplyBoxActivePosX = 0;  // of the camera
  float stayElapsedTime = 0;
  eSupplyBoxMoveDir moveDir = eSupplyBoxMoveDir::Right, escapeDir = eSupplyBoxMoveDir::Right;
};

}  // namespace skarn
