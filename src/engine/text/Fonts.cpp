#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/ShapeCache.h"
#include "engine/text/TextStyle.h"

namespace engine {
namespace {

// All text is shaped unhinted at this size, so that layout does not depend on the window.
constexpr int kShapingPixels = 64;
constexpr float kUnitsPerEm = kShapingPixels * PANGO_SCALE;
constexpr float kWidestLine = 10000;  // ems; Pango's units overflow not far beyond

struct Faces {
  std::string_view TagPrefix;
  const char* Families;
};
constexpr Faces kFaces[] = {
    {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"},
    {"zh-TW", "Noto Sans CJK TC"}, {"zh-Hant", "Noto Sans CJK TC"},
    {"zh", "Noto Sans CJK SC"},    {"th", "M PLUS 2,Noto Sans Thai"},
    {"ru", "Noto Sans"},           {"", "M PLUS 2"},
};
constexpr const char* kFallbackFamilies = ",Noto Sans,Noto Sans Thai,Noto Sans CJK SC,Noto Sans Symbols2";

std::string language = "en";
int revision = 0;
// Enough for every number that a long battle shows within a few seconds of showing it again; some 100 KiB.
constexpr std::size_t kShapesKept = 512;
ShapeCache shapes(kShapesKept);

template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

// Made on first use: reading the system's fonts takes a while.
struct Shaper {
  Owned<PangoContext> Context{pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref};
  std::vector<Owned<PangoFont>> UsedFaces;

  Shaper() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(Context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(Context.get(), FALSE);
  }

  static Shaper& Instance() {
    static Shaper shaper;
    return shaper;
  }

  std::uint32_t NumberOf(PangoFont* face) {
    auto found = std::ranges::find(UsedFaces, face, &Owned<PangoFont>::get);
    if (found == UsedFaces.end()) found = UsedFaces.emplace(found, g_object_ref(face), g_object_unref);
    return std::uint32_t(found - UsedFaces.begin());
  }
};

void ChooseFont(PangoLayout* layout, const TextStyle& style) {
  const bool isBold = style.Style == FontStyle::Bold || style.Style == FontStyle::BoldAndItalic;
  const bool isItalic = style.Style == FontStyle::Italic || style.Style == FontStyle::BoldAndItalic;
  // The default family stands for that of the language.
  const std::string chosen = style.Font == TextStyle().Font ? "" : style.Font + ",";
  const Faces* faces =
      std::ranges::find_if(kFaces, [](const Faces& row) { return language.starts_with(row.TagPrefix); });
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, (chosen + faces->Families + kFallbackFamilies).c_str());
  pango_font_description_set_style(font, isItalic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
  pango_font_description_set_weight(font, isBold ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_SEMIBOLD);
  pango_font_description_set_absolute_size(font, kUnitsPerEm);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

void SetBreakRules(PangoLayout* layout, const std::string& text) {
  PangoAttrList* rules = pango_attr_list_new();
  pango_attr_list_insert(rules, pango_attr_insert_hyphens_new(FALSE));
  // Korean reads best broken at spaces, though Unicode allows a break after any syllable.
  for (std::size_t start = 0; language.starts_with("ko") && start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
    word->start_index = guint(start);
    word->end_index = guint(end);
    pango_attr_list_insert(rules, word);
    start = end + 1;
  }
  pango_layout_set_attributes(layout, rules);
  pango_attr_list_unref(rules);
}

ShapedText::Line ReadLine(const PangoLayoutLine& source, const char* text) {
  ShapedText::Line line;
  int pen = 0;
  for (const GSList* link = source.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      const int byte = run.item->offset + run.glyphs->log_clusters[i];
      const Vec2 position(pen + glyph.geometry.x_offset, -glyph.geometry.y_offset);
      pen += glyph.geometry.width;
      if (glyph.glyph == PANGO_GLYPH_EMPTY || text[byte] == ' ') continue;
      if (!run.item->analysis.font) continue;
      const std::uint32_t index = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : glyph.glyph;
      line.Glyphs.push_back(
          {{Shaper::Instance().NumberOf(run.item->analysis.font), index}, position / kUnitsPerEm, byte});
    }
  }
  line.Width = float(pen) / kUnitsPerEm;
  return line;
}

// `wrapUnits` is the line width in Pango's units, or -1.
ShapedText ShapeNow(const std::string& utf8, const TextStyle& style, int wrapUnits) {
  PangoContext* context = Shaper::Instance().Context.get();
  pango_context_set_language(context, pango_language_from_string(language.c_str()));
  const Owned<PangoLayout> owner(pango_layout_new(context), g_object_unref);
  PangoLayout* layout = owner.get();
  ChooseFont(layout, style);
  SetBreakRules(layout, utf8);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout, wrapUnits);
  pango_layout_set_text(layout, utf8.c_str(), -1);

  ShapedText shaped;
  shaped.MissingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  const char* text = pango_layout_get_text(layout);
  for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
    const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
    shaped.Lines.push_back(ReadLine(line, text));
    if (line.is_paragraph_start) continue;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, nullptr);
    shaped.BreaksWord |= !breaks[g_utf8_pointer_to_offset(text, text + line.start_index)].is_line_break;
  }
  return shaped;
}

}  // namespace

void Fonts::SetLanguage(std::string_view tag) {
  if (tag == language) return;
  language = tag;
  ++revision;
  shapes.Clear();
}

int Fonts::Revision() { return revision; }

ShapedText Fonts::Shape(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  const int wrapUnits = wrapWidth > 0 && wrapWidth < kWidestLine ? int(wrapWidth * kUnitsPerEm) : -1;
  // Only texts that do not wrap are kept. A wrapped one is shaped at several widths as it is balanced, and its label
  // keeps what came of that; kept too, long texts had raised a whole game's peak memory by 0.4 MiB.
  if (wrapUnits >= 0) return ShapeNow(utf8, style, wrapUnits);
  const ShapeKey key{utf8, style.Font, style.Style};
  if (const ShapedText* known = shapes.Find(key)) return *known;
  return shapes.Keep(key, ShapeNow(utf8, style, -1));
}

GlyphImage Fonts::Paint(GlyphId glyph, float pixelsPerEm, float grow, float shift) {
  cairo_scaled_font_t* face =
      pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(Shaper::Instance().UsedFaces.at(glyph.Face).get()));
  const cairo_glyph_t shape{glyph.Index, 0, 0};
  cairo_text_extents_t ink{};
  cairo_scaled_font_glyph_extents(face, &shape, 1, &ink);
  const double scale = pixelsPerEm / kShapingPixels, margin = grow + 1;
  const int left = int(std::floor(ink.x_bearing * scale + shift - margin));
  const int right = int(std::ceil((ink.x_bearing + ink.width) * scale + shift + margin));
  const int top = int(std::floor(ink.y_bearing * scale - margin));
  const int bottom = int(std::ceil((ink.y_bearing + ink.height) * scale + margin));

  // White on clear reads the same in Cairo's byte order as in ours.
  GlyphImage image{Bitmap(right - left, bottom - top), Vec2(left, -bottom)};
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels.Pixels.data()),
                                          CAIRO_FORMAT_ARGB32, right - left, bottom - top, (right - left) * 4);
  cairo_t* cairo = cairo_create(surface);
  // The outline is taken at the shaping size, so that Cairo keeps no font per pixel size.
  cairo_set_scaled_font(cairo, face);
  cairo_glyph_path(cairo, &shape, 1);
  cairo_path_t* outline = cairo_copy_path(cairo);
  cairo_new_path(cairo);
  cairo_translate(cairo, double(shift) - left, -top);
  cairo_scale(cairo, scale, scale);
  cairo_append_path(cairo, outline);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_fill_preserve(cairo);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cairo, 2 * grow / scale);
  cairo_stroke(cairo);
  cairo_path_destroy(outline);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace engine
