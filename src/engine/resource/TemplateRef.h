#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine {

class Node;
class Value;

// A template that content names ("/Map_3000101"), built only when it is first followed: a registry of many
// templates costs nothing at start for those never used. Once that template is destroyed it follows the new one.
class TemplateRef {
 public:
  TemplateRef() = default;

  void Load(const Value& value);                    // fails at once when no template has that name
  const std::string& Name() const { return name; }  // empty when it names none
  explicit operator bool() const { return !name.empty(); }

  Node* Get() const;        // null when it names none
  Node& operator*() const;  // fails when it names none
  Node* operator->() const { return &**this; }

 private:
  std::string name;
  mutable Ref<Node> followed;
};

}  // namespace engine
