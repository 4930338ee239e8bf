#pragma once

#include <vector>

#include "engine/resource/Value.h"

namespace engine {

class Component;
class Node;

// Builds a tree from its description in two steps, so that fields can refer to any node of it and templates to
// each other. What does not fit is reported, and the rest is still built. The description must outlive the builder.
class NodeBuilder {
 public:
  void Build(Node& node, const Value& description);
  void SetFields();

 private:
  void BuildRig(Node& node, const Value& description);
  void BuildChild(Node& parent, const Value& description, const std::vector<Node*>& parts);
  void AddComponent(Node& node, const Value& description);

  std::vector<std::pair<Component*, const Value*>> unset;
};

}  // namespace engine
