#pragma once

#include <cstdint>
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
    int Layer = 0;  // its node's, kept here since every camera asks

    // A null camera is the overlay pass. Widgets show only through their canvas's camera.
    bool IsSeenBy(const Camera* camera) const;
    void Draw(DrawList& list, const Rect& viewport) const;  // unless it is out of sight
  };

  // The result holds until the next call, and no longer than the frame.
  const std::vector<Entry>& Collect(const Node& root);

 private:
  // Members of one group are sorted among themselves. A member is an entry, or a group of its own.
  // The sort compares two ranks, each packed so that comparing it as a number compares its parts in turn: the
  // group and the layer, then the order and the depth, nearest first. Sequence breaks ties.
  struct Member {
    std::uint64_t Place;  // group, layer
    std::uint64_t Rank;   // order, depth
    int Sequence;
    int EntryIndex;  // -1 for a group, whose number is its Sequence

    int Group() const;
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
  void EnlistBefore(Member group, int entryIndex);
  int Enlist(std::uint64_t place, std::uint64_t rank, int entryIndex);
  void Emit(int group);

  std::vector<Entry> found, sorted;
  std::vector<Member> members;
  std::vector<unsigned> roles;  // of the node being visited, one for each of its components
};

}  // namespace engine
