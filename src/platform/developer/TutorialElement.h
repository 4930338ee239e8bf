#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace skarn {

// Holds named links, each of which can put a stand-in for a real button above a guide's mask.
class TutorialElement : public Component {
 public:
  class Link {
   public:
    Ref<Button> Origin;
    Ref<Node> HideObj;  // hidden in the copy
    Ref<Button> Dummy;  // copied in place of Origin when it is set
    Ref<Button> Target;

    // Makes the hidden stand-in. A click on it clicks Origin whenever `condition` holds.
    void PrepareDummy(Node& parent, std::function<bool()> condition);
    Vec2 ShowDummy();
    Vec2 ShowDummyWithSize();
    void ClearDummy();

    void Declare(Fields& fields);

   private:
    Vec3 Place() const;

    Ref<Node> dummyObj;
  };

  OrderedMap<std::string, Link> Links;

  void Declare(Fields& fields) override;
};

}  // namespace skarn
