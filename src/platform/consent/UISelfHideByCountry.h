#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace skarn {

// Its node is active only in the listed languages.
class UISelfHideByCountry : public Component {
 public:
  std::vector<eLang> AllowLang;

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;

  Subscriptions canceler;
};

}  // namespace skarn
