#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// The scene tree as a whole, and the phases of a frame that concern it.
class World {
 public:
  // The parent of every top-level node. Node::Parent() never gives it.
  static Node& Root();
  // The never-active parent of the templates.
  static Node& Shelf();

  // Every T on an active node. It walks the whole tree: not for every frame.
  template <class T>
  static std::vector<T*> FindAll() {
    return Root().GetAllInChildren<T>();
  }

  static void RunStarts();
  static void RunFrames();
  static void RunLateFrames();
  static void RunDestruction();
  // Destroys everything now, templates included.
  static void Clear();

 private:
  friend class Node;
  friend class Component;

  static void Enlist(Component& component);
  static void Delist(Component& component);
  static void Condemn(Node& node, float delay);
  static void Condemn(Component& component);
  static void DestroyNow(Node& node);
  static void Retire(Node& node);
};

}  // namespace engine
