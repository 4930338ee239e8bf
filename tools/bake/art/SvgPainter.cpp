/*
 * Turns a drawing into sprites by rendering it with librsvg onto cairo surfaces. Paint() picks a
 * method by data-kind and runs it on a new Painter for each variant, all adding to one Picture. A
 * Painter reads attributes from the document's tree but renders the text from SourceOf(), where
 * absent elements are gone and groups have prefixed ids. Each sprite goes from an area in drawing
 * units to a pixel bitmap, which is then cropped to its ink and measured back in drawing units.
 */
#include "bake/art/SvgPainter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <optional>

#include "bake/art/AtlasPacker.h"
#include "bake/art/SvgDocument.h"

namespace bake {
namespace {

using engine::Bitmap;
using engine::Rect;
using engine::Vec2;

constexpr int kClearMargin = 2;  // pixels kept around the ink, so that its edge fades out when filtered
constexpr float kInkSlack = 8;   // pixels; the renderer's own bounds leave out mitres and smoothing

// The fallback is for an absent attribute only; a malformed one still fails.
Vec2 PointOf(SvgElement element, const char* attribute, Vec2 fallback) {
  if (!element.Has(attribute)) return fallback;
  const auto numbers = element.Numbers(attribute, 2);
  return {numbers[0], numbers[1]};
}

Rect RectOf(SvgElement element, const char* attribute) {
  const auto n = element.Numbers(attribute, 4);
  if (n[2] <= 0 || n[3] <= 0) element.Fail(fmt::format("{} needs a width and a height", attribute));
  // The attribute holds a corner and a size: "10 20 30 40" gives Min 10, 20 and Max 40, 60.
  return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

// The pixels that hold ink, or nothing for a clear bitmap.
std::optional<Rect> InkOf(const Bitmap& bitmap) {
  // The bounds start inside out, so a clear bitmap leaves left >= right. Right and bottom are
  // exclusive: a lone pixel at x = 3 gives 3 to 4.
  int left = bitmap.Width, right = 0, top = bitmap.Height, bottom = 0;
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (left >= right) return std::nullopt;
  return Rect{Vec2(left, top), Vec2(right, bottom)};
}

// Paints one variant of a drawing.
class Painter {
 public:
  Painter(const SvgDocument& document, const std::string& variant)
      : root(document.Root()), variant(variant), suffix(variant.empty() ? "" : "@" + variant) {
    view = RectOf(root, "viewBox");
    // The viewport passed to librsvg starts at 0 0 and has the viewBox's size, so that drawing
    // units and viewport units are the same.
    if (view.Min != Vec2(0)) root.Fail("the viewBox must start at 0 0");
    const std::string source = document.SourceOf(variant);
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
    Raise(root, error);
  }

  // The empty id selects the whole document, and passing the view as the box keeps the sprite's
  // size whatever the ink covers.
  void PaintWhole(Picture& picture) { picture.Sprites.push_back(PaintSprite(root, "", view)); }

  void PaintSheet(Picture& picture) {
    for (SvgElement group : Groups()) {
      // A data-box fixes the sprite's box; without one it shrinks to the ink.
      const auto box = group.Has("data-box") ? std::optional(RectOf(group, "data-box")) : std::nullopt;
      picture.Sprites.push_back(PaintSprite(group, group.Text("id"), box));
    }
  }

  void PaintRig(Picture& picture) {
    if (root.Text("data-portrait") == "1") PaintWhole(picture);
    const Vec2 origin = PointOf(root, "data-pivot", view.Center());
    PaintedRig rig{suffix};
    for (SvgElement group : Groups()) {
      // The reference is used only within this round, as the next emplace_back may move the
      // sprites.
      const PaintedSprite& sprite = picture.Sprites.emplace_back(PaintSprite(group, group.Text("id"), std::nullopt));
      const Vec2 offset = (sprite.Pivot - origin) / sprite.Unit;
      // SVG's y axis points down, so y is negated. A pivot at 150, 80 with the origin at 100, 100
      // and a unit of 100 gives 0.5, 0.2.
      rig.Parts.push_back({group.Text("id"), ParentOf(group), {offset.x, -offset.y}});
    }
    picture.Rigs.push_back(std::move(rig));
  }

 private:
  static void Raise(SvgElement element, GError* error) {
    if (!error) return;
    // The message is copied and the error freed first, because Fail() throws.
    const std::string reason = error->message;
    g_error_free(error);
    element.Fail(reason);
  }

  std::vector<SvgElement> Groups() const {
    static const std::set<std::string> kDrawn = {"g",       "path", "rect",    "circle",  "use",
                                                 "ellipse", "line", "polygon", "polyline"};
    std::vector<SvgElement> groups;
    std::set<std::string> ids;
    for (SvgElement child : root.Children()) {
      // The variant is tested before the id, so two groups may share an id if they do not exist in
      // the same variant. Definitions and styles are passed over.
      if (!kDrawn.contains(child.Tag()) || !child.ExistsIn(variant)) continue;
      if (child.Tag() != "g" || !child.Has("id")) child.Fail("in a rig or a sheet, draw only inside a <g id>");
      if (!ids.insert(child.Text("id")).second) child.Fail("another group has the id " + child.Text("id"));
      groups.push_back(child);
    }
    return groups;
  }

  // The nearest ancestor that exists in this variant.
  std::string ParentOf(SvgElement group) const {
    const auto siblings = root.Children();
    std::string nearest;
    for (std::size_t depth = 0; group.Has("data-parent"); ++depth) {
      // A chain without a repeat cannot have more steps than there are siblings.
      if (depth > siblings.size()) group.Fail("data-parent leads in a circle");
      const std::string id = group.Text("data-parent");
      std::optional<SvgElement> parent;
      for (SvgElement other : siblings) {
        // Several elements may share the id; one that exists in this variant is preferred to one
        // that does not.
        if (other.Text("id") == id && (!parent || other.ExistsIn(variant))) parent = other;
      }
      if (!parent) group.Fail(fmt::format("data-parent names '{}', which is no part", id));
      // The walk goes on to the top after the answer is found, so that a wrong name or a circle
      // further up is still reported.
      if (nearest.empty() && parent->ExistsIn(variant)) nearest = id;
      group = *parent;
    }
    return nearest;
  }

  PaintedSprite PaintSprite(SvgElement element, const std::string& id, std::optional<Rect> box) {
    const std::string layer = id.empty() ? "" : "#" + (SvgDocument::kLayerPrefix + id);
    // The element's own density comes before the root's, which defaults to 1.
    const float density = element.Positive("data-density", root.Positive("data-density", 1));
    const Rect area = box ? *box : AreaAround(element, layer, density);
    const Vec2 pixels = glm::max(glm::round(area.Size() * density), Vec2(1));
    // Uses the real ratio of area to pixels, not the density, because rounding may have changed
    // it: 10.4 units at density 2 are 20.8 pixels, rendered as 21.
    const auto toUnits = [&](const Rect& rect) {
      return Rect{area.Min + rect.Min * area.Size() / pixels, area.Min + rect.Max * area.Size() / pixels};
    };
    // Checked before Render() allocates the bitmap.
    if (std::max(pixels.x, pixels.y) > kLargestSprite) {
      element.Fail(fmt::format("{} x {} pixels is over the limit of {}; lower data-density or split the picture",
                               pixels.x, pixels.y, kLargestSprite));
    }

    PaintedSprite sprite{id.empty() ? suffix : suffix + "#" + id};
    sprite.Unit = element.Positive("data-unit", root.Positive("data-unit", 100));
    if (element.Has("data-slice")) std::ranges::copy(element.Numbers("data-slice", 4), sprite.Slice.begin());
    const Bitmap whole = Render(element, layer, area, pixels);
    const std::optional<Rect> ink = InkOf(whole);
    const Vec2 anchor = PointOf(element, "data-pivot", area.Center());
    // Without a box or ink, the sprite shrinks to a point at its pivot and its pixels stay unset.
    sprite.Box = box ? *box : ink ? toUnits(*ink) : Rect{anchor, anchor};
    sprite.Pivot = PointOf(element, "data-pivot", sprite.Box.Center());
    if (ink) {
      // The margin is cut off at the bitmap's edge: ink from 1 to 9 in a width of 10 grows to -1
      // and 11, and is kept as 0 to 10.
      const Rect kept = Rect{ink->Min - Vec2(kClearMargin), ink->Max + Vec2(kClearMargin)}.Intersection({{}, pixels});
      sprite.Ink = toUnits(kept);
      sprite.Pixels = whole.Cropped(int(kept.Min.x), int(kept.Min.y), int(kept.Width()), int(kept.Height()));
    }
    const Vec2 borders(sprite.Slice[0] + sprite.Slice[2], sprite.Slice[1] + sprite.Slice[3]);
    // The slack absorbs rounding in the conversion from pixels to units.
    if (borders.x > sprite.Box.Width() + 0.01f || borders.y > sprite.Box.Height() + 0.01f) {
      element.Fail("the data-slice borders are larger than the sprite");
    }
    return sprite;
  }

  // Room for all that a group draws, on the pixel grid.
  Rect AreaAround(SvgElement element, const std::string& layer, float density) {
    const RsvgRectangle viewport{0, 0, view.Width(), view.Height()};
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), layer.c_str(), &viewport, &ink, &logical, &error);
    Raise(element, error);
    // Edges are moved outwards to whole pixels. At density 2, ink starting at 10.3 gives 20.6 - 8
    // = 12.6, floored to 12, so the area starts at 6.
    return {glm::floor(Vec2(ink.x, ink.y) * density - kInkSlack) / density,
            glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * density + kInkSlack) / density};
  }

  Bitmap Render(SvgElement element, const std::string& layer, const Rect& area, Vec2 pixels) {
    Bitmap bitmap(int(pixels.x), int(pixels.y));
    // Cairo draws straight into the bitmap's memory, with rows packed at 4 bytes a pixel, so the
    // bitmap must outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.Width, bitmap.Height, bitmap.Width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Each axis has its own scale, so that a picture which fills its box has no half-covered last row.
    cairo_scale(cairo, double(pixels.x) / area.Width(), double(pixels.y) / area.Height());
    // Cairo applies the later transform to a point first: the area's corner moves to 0 0 and is
    // then scaled.
    cairo_translate(cairo, -area.Min.x, -area.Min.y);
    const RsvgRectangle viewport{0, 0, view.Width(), view.Height()};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), cairo, layer.empty() ? nullptr : layer.c_str(), &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // Raised only after both cairo objects are released, since it may throw.
    Raise(element, error);
    for (engine::Pixel& pixel : bitmap.Pixels) {
      // Cairo stores a pixel as one native 32-bit word with alpha on top, so shifts work in either
      // byte order: 0x80402010 becomes 0x40, 0x20, 0x10, 0x80. Colours stay multiplied by alpha.
      const auto argb = std::bit_cast<std::uint32_t>(pixel);
      pixel = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    }
    return bitmap;
  }

  // A view into the document, which must therefore outlive the Painter.
  SvgElement root;
  std::string variant, suffix;
  Rect view;
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle{nullptr, g_object_unref};
};

}  // namespace

Picture Paint(const SvgDocument& document) {
  static const std::map<std::string, void (Painter::*)(Picture&)> kKinds = {
      {"", &Painter::PaintWhole}, {"sheet", &Painter::PaintSheet}, {"rig", &Painter::PaintRig}};
  Picture picture;
  const std::string kind = document.Root().Text("data-kind");
  // A library yields no sprites and returns before Check().
  if (kind == "library") return picture;
  if (!kKinds.contains(kind)) document.Root().Fail("data-kind is rig, sheet or library, not " + kind);
  document.Check();
  for (const std::string& variant : document.Variants()) (Painter(document, variant).*kKinds.at(kind))(picture);
  return picture;
}

}  // namespace bake
