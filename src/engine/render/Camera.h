#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera that looks along +z.
class Camera : public Component {
 public:
  float HalfHeight = 5;
  Rect Viewport{{0, 0}, {1, 1}};  // fractions of the screen; content writes ViewportMin and ViewportMax
  int Order = 0;                  // a higher one draws later
  std::uint32_t LayerMask = ~0u;  // content writes Layers or HiddenLayers, lists of layer numbers
  bool ClearsColor = true;
  Rgba Background = Rgba::Black();
  float Near = 0.3f, Far = 50;

  float Aspect() const;
  Rect VisibleArea() const;
  Vec3 ScreenToWorld(Vec2 screen) const;  // at the camera's own z
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToViewport(Vec3 world) const;
  bool Sees(int layer, float worldZ) const;

  // The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A way for content to write LayerMask.
  struct LayerList {
    std::uint32_t& mask;
    bool hides;

    void Load(const class Value& value);
    LayerList& operator=(const LayerList& other);
  };

  LayerList shownLayers{LayerMask, false}, hiddenLayers{LayerMask, true};
};

}  // namespace engine
