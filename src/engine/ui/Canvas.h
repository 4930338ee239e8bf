#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Camera;

// The root of a tree of widgets. It keeps its node sized and placed so that it fills its camera's view at
// PlaneDistance, and its graphics draw in tree order as one thing that sorts with sprites and particles.
// A canvas inside another one places nothing: it only gives its subtree a sorting and a raycaster of its own.
class Canvas : public Component {
 public:
  Canvas() : Component(Shown{}) {}

  Vec2 ReferenceSize{360, 640};
  float Match = 0;  // 0 keeps the reference width, 1 the reference height
  float PlaneDistance = 20;
  SortLayer Sorting = SortLayer::Default;
  int Order = 0;

  // With no camera it is an overlay in screen space, drawn after every camera. Content writes Camera.
  Camera* GetCamera() const { return camera; }
  void SetCamera(Camera* value);

  // The outermost canvas at or above a node, whose camera shows the node's widgets.
  static Canvas* HostOf(const Node& node);

  void Fit();            // now, after moving its camera; otherwise it follows at the end of the frame
  static void FitAll();  // the engine's step
  static std::vector<Canvas*> AllEnabled();  // those on active nodes, in no particular order

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place();

  Ref<Camera> camera;
  const Node* knownParent = nullptr;  // for which isNested holds
  bool isNested = false;
  int slot = -1;
};

// Lets the graphics of the canvas on its node be touched while it is enabled.
class Raycaster : public Component {};

// Clips all that is drawn or touched below its node to the node's rectangle, sprites and particles too.
class Clipper : public Component {
 public:
  Clipper() : Component(Shown{}) {}
};

}  // namespace engine
