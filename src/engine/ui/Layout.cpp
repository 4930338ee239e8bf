#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Errors.h"
#include "engine/core/Roster.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A layout that resizes itself disturbs the one around it; this many levels settle within a frame.
constexpr int kMostPasses = 4;
// So that a fitted label never wraps or shrinks over a rounding error.
constexpr float kFitSlack = 0.05f;

Roster<Layout> layouts;
Roster<SizeFitter> fitters;

// The share of the spare room that goes to the left and above.
Vec2 LeadOf(TextAlign align) { return Vec2(int(align) % 3, int(align) / 3) * 0.5f; }

float Total(const std::vector<float>& lengths, float spacing) {
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), spacing * float(lengths.size() - 1));
}

}  // namespace

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(SizeFitter);

void Layout::OnEnable() {
  layouts.Join(*this, slot);
  arrangedSize = Vec2(-1);
}

void Layout::OnDisable() { layouts.Leave(slot); }

void Layout::ArrangeAll() {
  fitters.ForEach([](SizeFitter& fitter) { Guarded([&] { fitter.Fit(); }); });
  bool changed = true;
  for (int pass = 0; changed && pass < kMostPasses; ++pass) {
    changed = false;
    layouts.ForEach([&](Layout& layout) {
      if (!layout.IsStale()) return;
      layout.Place();
      changed = true;
    });
  }
}

void Layout::Arrange() {
  for (const Node* child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* fitter = child->Get<SizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
    if (auto* inner = child->Get<Layout>(); inner && inner->Enabled()) inner->Arrange();
  }
  Place();
}

bool Layout::IsStale() const {
  auto cell = cells.begin();
  for (const Node* child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    if (cell == cells.end() || cell->Child != child || cell->Size != child->Size()) return true;
    ++cell;
  }
  return cell != cells.end() || Owner().Size() != arrangedSize;
}

// Every flow is a table: a column is as wide as its widest cell, and a row as high as its highest.
void Layout::Place() {
  Node& owner = Owner();
  cells.clear();
  for (Node* child : owner.Children()) {
    if (child->ActiveSelf()) cells.push_back({child, child->Size()});
  }
  const std::size_t wanted = Direction == Flow::Row ? cells.size() : Direction == Flow::Grid ? std::max(Columns, 1) : 1;
  const std::size_t columns = std::max<std::size_t>(wanted, 1);
  std::vector<float> widths(columns), heights((cells.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    widths[i % columns] = std::max(widths[i % columns], cells[i].Size.x);
    heights[i / columns] = std::max(heights[i / columns], cells[i].Size.y);
  }
  // A grid that is not yet one row full keeps the places that it will have.
  for (std::size_t i = cells.size(); i > 0 && i < columns; ++i) widths[i] = widths[0];

  const Vec2 table(Total(widths, Spacing.x), Total(heights, Spacing.y)), needed = table + Padding * 2.0f;
  if (FitToContent)
    owner.SetSize(Direction == Flow::Row ? Vec2(needed.x, owner.Size().y) : Vec2(owner.Size().x, needed.y));
  arrangedSize = owner.Size();

  const Vec2 lead = LeadOf(Align), inset = Padding + (arrangedSize - needed) * lead;
  const Rect area = owner.LocalRect();
  Vec2 pen = inset;  // from the top left corner, y down
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Node& child = *cells[i].Child;
    const Vec2 room(widths[i % columns], heights[i / columns]), corner = pen + (room - child.Size()) * lead;
    const Rect own = child.LocalRect();
    child.SetLocalPosition(
        {area.Min.x + corner.x - own.Min.x, area.Max.y - corner.y - own.Max.y, child.LocalPosition().z});
    pen = (i + 1) % columns ? Vec2(pen.x + room.x + Spacing.x, pen.y) : Vec2(inset.x, pen.y + room.y + Spacing.y);
  }
}

void Layout::Declare(Fields& fields) { FIELDS(Direction, Columns, Spacing, Padding, Align, FitToContent); }

void SizeFitter::OnEnable() { fitters.Join(*this, slot); }
void SizeFitter::OnDisable() { fitters.Leave(slot); }

void SizeFitter::Fit() {
  if (!Source) Source = &Owner().Require<Label>();
  const Vec2 size = Owner().Size(), text = Width ? Source->SizeWithin(0) : Source->PreferredSize();
  const Vec2 fitted(Width ? text.x + Padding.x + kFitSlack : size.x, Height ? text.y + Padding.y : size.y);
  if (Distance(fitted, size) > kFitSlack / 2) Owner().SetSize(fitted);
}

void SizeFitter::Declare(Fields& fields) { FIELDS(Source, Width, Height, Padding); }

}  // namespace engine
