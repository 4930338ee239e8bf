#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Node;

// Authored object trees. A template is an ordinary node that is never active, built when first asked for:
// read its components, or Clone it into the scene.
class Templates {
 public:
  static Node* Find(std::string_view name);
  static Node& Get(std::string_view name);  // fails when it is missing
  // Leaves a template unbuilt until it is first asked for, as though it were built now (see Templates.cpp); false
  // when there is none of that name.
  static bool Defer(std::string_view name);
  static std::vector<std::string> Names();
  static void Reset();
};

// A scene is a template that is put into the world as a whole, beside those already there.
class Scenes {
 public:
  static Node& LoadNow(std::string_view name);
  // These two finish in a later frame.
  static void Load(std::string name, std::function<void(Node& root)> onLoaded);
  static void Unload(std::string name, Action onUnloaded);
  static Node* Root(std::string_view name);

  // Says OnActiveChanged (previous, current) in the next frame.
  static void SetActive(std::string name);
  static Signal<const std::string&, const std::string&>& OnActiveChanged();
  static void Reset();
};

}  // namespace engine
