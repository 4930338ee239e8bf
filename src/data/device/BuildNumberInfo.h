#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// Shows the version of the build, when that is known.
class BuildNumberInfo : public Component {
 public:
  Ref<Label> BuildVersionText;

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
};

}  // namespace skarn
