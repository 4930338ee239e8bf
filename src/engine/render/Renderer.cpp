/*
 * Records the world as polygons, camera by camera and then once more with no camera, and batches
 * them on request. The draw order is collected once a frame and replayed for each pass, with
 * IsSeenBy choosing the entries. Later passes are recorded after earlier ones, so the order of the
 * loops is the order of layering.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Scales, then shifts so that from.Min lands on to.Min: 540 x 960 onto 1080 x 1920 from the origin
// doubles each coordinate. `from` must have a size, since it divides.
Affine Mapping(const Rect& from, const Rect& to) {
  const Vec2 scale = to.Size() / from.Size();
  return {{scale.x, 0}, {0, scale.y}, 1, Vec3(to.Min - from.Min * scale, 0)};
}

}  // namespace

const Batcher& Renderer::Compose(Vec2 pixelSize, bool isStill) {
  Record(pixelSize, isStill).BatchInto(batcher);
  return batcher;
}

const Polygons& Renderer::Record(Vec2 pixelSize, bool isStill) {
  GlyphAtlas::Instance().Tidy();
  polygons.Begin(pixelSize);
  DrawList list(polygons, isStill);
  const Rect screen{{}, pixelSize};
  const auto& entries = order.Collect(World::Root());
  const auto drawThrough = [&](const Camera* camera, const Rect& area, const Rect& viewport) {
    list.WorldToPixels = Mapping(area, viewport);
    for (const DrawOrder::Entry& entry : entries) {
      if (entry.IsSeenBy(camera)) entry.Draw(list, viewport.Intersection(screen));
    }
  };

  // Viewports are fractions of the surface, and a clearing camera paints its own with a quad,
  // leaving the rest as it was.
  for (const Camera* camera : Camera::All()) {
    const Rect viewport{camera->Viewport.Min * pixelSize, camera->Viewport.Max * pixelSize};
    list.Clip = screen;
    if (camera->ClearsColor) list.AddQuad(nullptr, {}, viewport, {}, camera->Background.WithAlpha(1), {});
    drawThrough(camera, camera->VisibleArea(), viewport);
  }
  drawThrough(nullptr, {{}, kScreenSize}, screen);
  return polygons;
}

int Renderer::CountDrawCalls() { return int(Compose(kScreenSize).Batches().size()); }

}  // namespace engine
