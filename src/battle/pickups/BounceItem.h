#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skarn {

// A thing that drops or hops by itself, for one that needs no pool.
class BounceItem : public Component {
 public:
  void StartDrop() { StartRoutine(Drop()); }
  void StartBounce() { StartRoutine(Bounce()); }

  Vec2 spreadMin{-2, 2}, spreadMax{2, 3};

 protected:
  virtual Routine AfterBounce() { co_await NextFrame(); }
  virtual void AfterDrop() {}

 private:
  Routine Drop();
  Routine Bounce();
};

}  // namespace skarn
