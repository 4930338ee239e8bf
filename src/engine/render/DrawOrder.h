#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Camera;
class Canvas;

// All that is shown below a node, back to front. Cameras all look the same way, so one order serves them all.
class DrawOrder {
 public:
  struct Entry {
    Drawable* Item = nullptr;
    Affine World;
    std::optional<Rect> Clip;      // in the world
    const Canvas* Host = nullptr;  // the outermost canvas above it
    bool IsWidget = false;

    // A null camera is the overlay pass. Widgets show only through their canvas's camera.
    bool IsSeenBy(const Camera* camera) const;
    void Draw(DrawList& list, const Rect& viewport) const;  // unless it is out of sight
  };

  // The result holds until the next call, and no longer than the frame.
  const std::vector<Entry>& Collect(const Node& root);

 private:
  // Members of one group are sorted among themselves. A member is an entry, or a group of its own.
  struct Member {
    int Group;
    SortLayer Layer;
    int Order;
    float Depth;
    int Sequence;
    int EntryIndex;  // -1 for a group, whose number is its Sequence
  };
  struct Scope {
    Affine World;
    std::optional<Rect> Clip;
    const Canvas* Host = nullptr;
    int Group = -1, CanvasGroup = -1;
    bool HidesWidgets = false;
  };

  void Visit(const Node& node, Scope scope);
  void Enter(const Node& node, Scope& scope);
  template <class T>
  T* First(const Node& node, unsigned role) const;
  int Enlist(int group, SortLayer layer, int order, float depth, int entryIndex = -1);
  void Emit(int group);

  std::vector<Entry> found, sorted;
  std::vector<Member> members;
  std::vector<unsigned> roles;  // of the node being visited, one for each of its components
};

}  // namespace engine
