#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// Writes the end of the device's id on its node's label.
class UIOptionUserID : public Component {
 public:
  static std::string ShortForm(std::string id);

 private:
  void OnCreate() override;
};

}  // namespace skarn
