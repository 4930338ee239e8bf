/*
 * Gives each sprite under the pivot a twin that draws the same picture as an enlarged silhouette.
 * Initialize adds the twins and settles the drawing order; after that each twin reads its source
 * and the shared style whenever it is drawn, so a change of picture, flip or alpha shows without
 * further calls.
 */
#include "actors/pawn/PawnOutline.h"

#include "app/App.h"
#include "app/resources/FXElements.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace skarn {

namespace {

constexpr int kOutlineOrder = 1;

// Sits beside its source and follows it only when drawn, so that an outline never makes a rig pose itself.
class OutlineCopy : public Drawable {
 public:
  Ref<SpriteView> Source;
  Ref<PawnOutline> Style;

  Rect LocalBounds() const override {
    if (!Source || !Style) return {};
    const Rect area = Source->LocalBounds();
    return {area.Min * Style->Width, area.Max * Style->Width};
  }

  void Draw(DrawList& list, const Affine& world) override {
    if (!Source || !Style || !Source->Enabled() || !Source->Picture) return;
    const Vec2 scale = Vec2(Source->FlipX ? -1 : 1, Source->FlipY ? -1 : 1) * Style->Width;
    Affine placed = world * Affine{{scale.x, 0}, {0, scale.y}};
    // Added after the scale and flip, so the shift stays in world units and a flipped sprite does
    // not reverse it.
    placed.Origin += Style->AdjustOutline;
    list.Add(Source->Picture, Source->Picture.Bounds(), placed, Color.WithAlpha(Source->Color.a), Material);
  }
};

}  // namespace

void PawnOutline::Initialize() {
  const Node* pivot = Owner().FindChild("Pivot");
  if (!pivot) return;
  if (App::Exists()) OutlineMat = App::Instance().FXElements->PawnOutLineFX;
  // Set after the shared look is copied in, because that copy replaces the whole of OutlineMat.
  OutlineMat.IlluminCol = OutColor;
  OutlineMat.Silhouette = true;

  for (SpriteView* source : pivot->GetAllInChildren<SpriteView>(Search::All)) {
    // A source of order 0 moves to 2 while the outlines take 1, so one sprite's outline does not
    // cover its neighbour.
    source->Order += kOutlineOrder + 1;
    auto& copy = source->Owner().Add<OutlineCopy>();
    copy.Source = source;
    copy.Style = this;
    copy.Sorting = source->Sorting;
    copy.Order = kOutlineOrder;
    copy.Material = OutlineMat;
  }
}

}  // namespace skarn
