#pragma once

#include <memory>

#include "app/events/Broadcaster.h"

namespace engine {
class Node;
}

namespace skarn {

// A tool's handle on an application started through App::EditorMain, which then skips its title page.
class EditorApp {
 public:
  enum class Types { Default };

  static std::unique_ptr<EditorApp> Default() { return std::make_unique<EditorApp>(); }

  Types Type = Types::Default;

  const Broadcaster<>& OnReady() const { return onReadyMIC.Broadcaster(); }
  const Broadcaster<Node*>& OnReadyTool() const { return onReadyToolMIC.Broadcaster(); }

  void Start() { onReadyMIC.Say(); }
  void StartTool(Node& scene) { onReadyToolMIC.Say(&scene); }

 private:
  Broadcaster<>::MIC onReadyMIC;
  Broadcaster<Node*>::MIC onReadyToolMIC;
};

}  // namespace skarn
