#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

// Helpers for maps that are put together from pieces.
namespace skarn {

// Hoists `source` beside its own node, unless another piece has already brought one of that name.
class MapState : public Component {
 public:
  void Declare(Fields& fields) override;

  Ref<Node> source;

 protected:
  void OnStart() override;
};

// Places its node against one side of the city, once.
class SideBoundaryInfo : public Component {
 public:
  void Declare(Fields& fields) override;

  bool isLeftSide = false;
  Ref<Node> cityRootObj, mapObj;

 protected:
  void OnStart() override;
};

}  // namespace skarn
