#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace skarn {

// Turns the copy of a boss's battle template that it is added to into a model for the library.
class UIBossLibraryModel : public Component {
 public:
  Ref<engine::Animator> Animator;  // left disabled
  Ref<Node> Pivot;

  // This component goes with the battle's at the end of the frame, so read its members at once.
  void Initialize();
  static void ChangeLayer(Node& root, int layer);
};

// Swallows the events of a boss's animations.
class UIBossLibraryModelPivot : public Component {
 public:
  void Declare(Fields& fields) override;
};

}  // namespace skarn
