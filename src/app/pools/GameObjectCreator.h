#pragma once

#include <string>
#include <utility>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class GameObjectCreator {
 public:
  static Node& MakeEmptyGameObject(std::string name, Node* parent, Vec3 pos = {});

  // The copy keeps the original's size in the world, whatever the parent's scale; under a widget, its local size.
  static Node& Instantiate(const Node& original, Vec3 localPos, Node* parent = nullptr, const std::string& name = {});
  template <class T>
  static T* Instantiate(const Node& original, Vec3 localPos, Node* parent = nullptr, const std::string& name = {}) {
    return Instantiate(original, localPos, parent, name).Get<T>();
  }
  static Node& InstantiateBeast(int beastID, Vec3 localPos, Node* parent = nullptr, const std::string& name = {});

  // A sibling copy, for the rows and cells of a list.
  static Node& MakeBro(const Node& older, float size = 1);
};

class SceneObjectExtensions {
 public:
  template <class T>
  static T& CreateSimple(std::string name, Node* parent = nullptr) {
    return Node::Create(std::move(name), parent).Add<T>();
  }
  template <class T>
  static T& CreateSimple(Node* parent = nullptr) {
    return CreateSimple<T>(nameOf(typeid(T)), parent);
  }

 private:
  static std::string nameOf(const std::type_info& type);
};

}  // namespace skarn
