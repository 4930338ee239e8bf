#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace skarn {

struct CloudChoice;

// Sets the cloud's save beside the device's and lets the player keep one of them.
class UIWindowForCloud : public Component {
 public:
  Ref<Label> ServerInfo, ServerStage, ServerLevel, ServerMeat, ServerGold, ServerCandy;
  Ref<Label> LocalStage, LocalLevel, LocalMeat, LocalGold, LocalCandy;
  Ref<Button> SelectServer, SelectLocal;

  // Fades in behind the blocker, which it then dismisses.
  void Offer(const CloudChoice& choice);

  void Declare(Fields& fields) override;
};

}  // namespace skarn
