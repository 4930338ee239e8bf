#include "engine/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// In ems, and the same for every face, so that a layout holds in every language. Capitals are centred in the line.
constexpr float kLineHeight = 1.2f, kBaseline = 0.96f;
constexpr float kFitTolerance = 1.002f;
constexpr int kFittingRounds = 6;
// Balancing narrows a text to somewhere between half its widest line and that line, to 1/128 of it.
constexpr float kNarrowestBalance = 0.5f;
constexpr int kBalancingRounds = 7;

// "RRGGBB" or "RRGGBBAA".
std::optional<Rgba> ParseColor(std::string_view digits) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
    return {};
  return digits.size() == 6 ? Rgba::Hex(value) : Rgba::Hex(value >> 8, float(value & 255) / 255);
}

// 0..1, y up.
Vec2 AnchorOf(TextAlign align) { return Vec2(int(align) % 3, 2 - int(align) / 3) * 0.5f; }

int Steps(float pixels) { return RoundToInt(pixels * GlyphAtlas::kStepsPerPixel); }

float WidestOf(const ShapedText& shaped) {
  float widest = 0;
  for (const ShapedText::Line& line : shaped.Lines) widest = std::max(widest, line.Width);
  return widest;
}

}  // namespace

// How glyphs get to the screen in one draw.
struct TextLayout::Pen {
  float PixelsPerEm;  // as painted
  bool IsSnapped;     // painted pixels fall exactly on the screen's
  Affine GlyphToPixels;
};

void TextLayout::Set(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
  if (fontRevision == Fonts::Revision() && newBox == box && newText == text && newStyle == style) return;
  fontRevision = Fonts::Revision();
  text = newText;
  style = newStyle;
  box = newBox;
  ReadMarkup();
  ShapeAt(style.FontSize);
  if (style.BestFit && style.MinSize < style.FontSize && Overflows()) Shrink();
  Balance();
}

void TextLayout::ReadMarkup() {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  plain.clear();
  colors.clear();
  std::vector<Rgba> open;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.starts_with(kOpen) ? rest.find('>') : rest.npos;
    if (const auto color =
            end == rest.npos ? std::nullopt : ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
      open.push_back(*color);
      rest.remove_prefix(end + 1);
    } else if (rest.starts_with(kClose)) {
      if (!open.empty()) open.pop_back();
      rest.remove_prefix(kClose.size());
    } else {
      plain += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    colors.push_back({int(plain.size()), open.empty() ? std::nullopt : std::optional(open.back())});
  }
}

void TextLayout::ShapeAt(float size) {
  fontSize = size;
  shaped = plain.empty() ? ShapedText() : Fonts::Shape(plain, style, style.Wrap ? box.x * kFitTolerance / size : 0);
  widestLine = WidestOf(shaped);
}

void TextLayout::Shrink() {
  if (!style.Wrap) {
    const float scale = std::min(box.x > 0 ? box.x / Size().x : 1, box.y > 0 ? box.y / InkHeight() : 1);
    fontSize = std::max(style.MinSize, fontSize * scale);
    return;
  }
  float fitting = style.MinSize, tooLarge = style.FontSize;
  for (int round = 0; round < kFittingRounds; ++round) {
    ShapeAt((fitting + tooLarge) / 2);
    (Overflows() ? tooLarge : fitting) = fontSize;
  }
  if (fontSize != fitting) ShapeAt(fitting);
}

// A paragraph that wraps is set as narrow as it can be on as many lines, so that its lines come out about even and no
// word stands alone on the last one. Only the legal breaks of the language are used, as at full width.
void TextLayout::Balance() {
  const auto paragraphs = std::ranges::count(plain, '\n') + 1;
  if (!style.Wrap || !style.Balance || !(box.x > 0) || LineCount() <= paragraphs || shaped.BreaksWord) return;
  const float fullWidth = box.x * kFitTolerance / fontSize;
  ShapedText joined;
  joined.MissingGlyphs = shaped.MissingGlyphs;
  for (std::size_t start = 0; start <= plain.size();) {
    const std::size_t end = std::min(plain.find('\n', start), plain.size());
    ShapedText paragraph = BalancedParagraph(plain.substr(start, end - start), fullWidth);
    for (ShapedText::Line& line : paragraph.Lines) {
      for (ShapedText::Glyph& glyph : line.Glyphs) glyph.Byte += int(start);
      joined.Lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  shaped = std::move(joined);
  widestLine = WidestOf(shaped);
}

ShapedText TextLayout::BalancedParagraph(const std::string& paragraph, float fullWidth) const {
  if (paragraph.empty()) return {{ShapedText::Line{}}};
  ShapedText best = Fonts::Shape(paragraph, style, fullWidth);
  const std::size_t lines = best.Lines.size();
  if (lines < 2) return best;
  float fits = WidestOf(best), tooNarrow = fits * kNarrowestBalance;
  for (int round = 0; round < kBalancingRounds; ++round) {
    const float width = (fits + tooNarrow) / 2;
    ShapedText tried = Fonts::Shape(paragraph, style, width);
    if (tried.Lines.size() != lines || tried.BreaksWord) {
      tooNarrow = width;
      continue;
    }
    fits = width;
    best = std::move(tried);
  }
  return best;
}

Vec2 TextLayout::Size() const {
  const float lines = shaped.Lines.empty() ? 0 : 1 + float(LineCount() - 1) * style.LineSpacing;
  return Vec2(widestLine, lines * kLineHeight) * fontSize;
}

// The air above the first line and below the last may stick out of the box.
float TextLayout::InkHeight() const { return Size().y - (kLineHeight - 1) * fontSize; }

int TextLayout::LineStart(int line) const {
  const auto& glyphs = shaped.Lines.at(line).Glyphs;
  return glyphs.empty() ? -1 : glyphs.front().Byte;
}

bool TextLayout::Overflows() const {
  const Vec2 room = box * kFitTolerance * kFitTolerance;
  return shaped.BreaksWord || (room.x > 0 && Size().x > room.x) || (room.y > 0 && InkHeight() > room.y);
}

Rect TextLayout::BoundsIn(const Rect& area) const {
  const Vec2 corner = area.Min + (area.Size() - Size()) * AnchorOf(style.Align);
  return {corner, corner + Size()};
}

Rgba TextLayout::ColorAt(int byte, Rgba plainColor) const {
  const auto next = std::ranges::upper_bound(colors, byte, {}, &ColorRun::Start);
  if (next == colors.begin() || !next[-1].Color) return plainColor;
  return next[-1].Color->WithAlpha(next[-1].Color->a * plainColor.a);
}

// Text at rest is painted at its true size. While it grows, shrinks or turns, it is stretched from one of a few
// sizes, which keeps animations from flooding the atlas.
TextLayout::Pen TextLayout::ChoosePen(const Affine& toPixels, bool isStill) {
  const Vec2 scale = Vec2(Length(toPixels.AxisX), Length(toPixels.AxisY));
  const float shown = std::max(scale.x, scale.y) * fontSize;
  const bool isSteady = isStill || drawnPixelsPerEm == 0 || std::abs(shown - drawnPixelsPerEm) < 0.002f;
  const bool isUpright = toPixels.AxisX.x > 0 && toPixels.AxisY.y > 0 &&
                         std::abs(scale.x - scale.y) + std::abs(toPixels.AxisX.y) < 0.01f * scale.x;
  drawnPixelsPerEm = shown;
  if (isSteady && isUpright && shown >= 1 && shown <= GlyphAtlas::kLargestEm) return {shown, true, {}};
  const float painted = Clamp(std::exp2(std::ceil(std::log2(shown) * 2) / 2), 8.0f, GlyphAtlas::kLargestEm);
  return {painted, false, {toPixels.AxisX * (fontSize / painted), toPixels.AxisY * (fontSize / painted)}};
}

void TextLayout::Draw(DrawList& list, const Rect& area, const Affine& world, Rgba color, const Look& look) {
  if (shaped.Lines.empty() || !(fontSize > 0)) return;
  const Affine toPixels = list.WorldToPixels * world;
  Pen pen = ChoosePen(toPixels, list.IsStill);
  const Rect bounds = BoundsIn(area);
  const float outline = Clamp(style.Outline / style.FontSize, 0.0f, 1.0f) * pen.PixelsPerEm;
  const Rect sight = Rect::Around(list.Clip.Center(), list.Clip.Size() + 4 * drawnPixelsPerEm);

  const auto drawGlyph = [&](const ShapedText::Glyph& glyph, Vec2 origin, bool isOutline) {
    if (!sight.Contains(origin)) return;
    int shift = 0;
    if (pen.IsSnapped) {
      const int steps = RoundToInt(origin.x * 2) * (GlyphAtlas::kStepsPerPixel / 2);
      origin = {std::floor(float(steps) / GlyphAtlas::kStepsPerPixel), std::round(origin.y)};
      shift = steps - Steps(origin.x);
    }
    pen.GlyphToPixels.Origin = Vec3(origin, 0);
    const auto& entry = GlyphAtlas::Instance().Get(
        {glyph.Id.Face, glyph.Id.Index, Steps(pen.PixelsPerEm), isOutline ? Steps(outline) : 0, shift});
    const Rgba fill = ColorAt(glyph.Byte, color);
    // The outline fades faster than the letters, through which it would otherwise show.
    const Rgba ink = isOutline ? style.OutlineColor.WithAlpha(style.OutlineColor.a * fill.a * fill.a) : fill;
    list.AddQuad(entry.Page, entry.Uv, entry.Area, pen.GlyphToPixels, ink, look);
  };
  for (const bool isOutline : {true, false}) {
    if (isOutline && outline <= 0) continue;
    float baseline = bounds.Max.y - kBaseline * fontSize;
    for (const ShapedText::Line& line : shaped.Lines) {
      const Vec2 start(bounds.Min.x + (widestLine - line.Width) * fontSize * AnchorOf(style.Align).x, baseline);
      for (const auto& glyph : line.Glyphs)
        drawGlyph(glyph, toPixels.Apply(start + glyph.Position * fontSize), isOutline);
      baseline -= kLineHeight * style.LineSpacing * fontSize;
    }
  }
}

}  // namespace engine
