#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/system/Heap.h"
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
    if (found == UsedFaces.end()) {
      found = UsedFaces.emplace(found, g_object_ref(face), g_object_unref);
      HandBackPagesRead(face);
    }
    return std::uint32_t(found - UsedFaces.begin());
  }

  // Opening a face reads its tables through mappings of the whole font file, for shaping and again for the outlines,
  // and the system maps 64 KB around each page read: some 2 MB of a CJK file, which every other language opens for
  // one mark ("●"), and which would count as the program's memory to the end. Most of it is read only as the face
  // opens; what shaping reads again comes back from the file cache.
  static void HandBackPagesRead(PangoFont* face) {
    if (!PANGO_IS_FC_FONT(face)) return;
    FcChar8* file = nullptr;
    if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(face)), FC_FILE, 0, &file) != FcResultMatch) return;
    HandBackFilePages(reinterpret_cast<const char*>(file));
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
Owned<PangoLayout> LayOut(const std::string& utf8, const TextStyle& style, int wrapUnits) {
  PangoContext* context = Shaper::Instance().Context.get();
  pango_context_set_language(context, pango_language_from_string(language.c_str()));
  Owned<PangoLayout> owner(pango_layout_new(context), g_object_unref);
  PangoLayout* layout = owner.get();
  ChooseFont(layout, style);
  SetBreakRules(layout, utf8);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_width(layout, wrapUnits);
  pango_layout_set_text(layout, utf8.c_str(), -1);
  return owner;
}

ShapedText Read(PangoLayout* layout) {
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

ShapedText ShapeNow(const std::string& utf8, const TextStyle& style, int wrapUnits) {
  return Read(LayOut(utf8, style, wrapUnits).get());
}

// Numbers are most of what is shaped in play, and nearly each is a text not seen before ("4,152Qa"). One made of
// figures (digits and separators), perhaps with a word of Latin letters after them, is put together from pieces
// read from Pango's own layouts, with the same sums as ReadLine. What Pango does to such a text is what it does to
// pairs: the figures take the script of the word after them, which can change their glyphs ("7.K" in Japanese),
// and a figure's advance depends on what follows it (kerning: "1," is narrower than "1" and ","). So in front of
// each word, and in each face, a figure's piece is read from it shaped before the word, and its advance before
// each other figure from one text that holds every pair ("000102...,.,..."); each of these layouts must come out
// as its pieces put together, and anything that does not is shaped whole.
class Composer {
 public:
  // Nothing when the text is not such a number or a piece of it is not known to add up.
  std::optional<ShapedText> Compose(const std::string& text, const TextStyle& style) {
    if (text.empty() || !IsFigure(text[0])) return std::nullopt;
    const auto wordStart = std::ranges::find_if(text, IsLetter);
    if (!std::all_of(text.begin(), wordStart, IsFigure) || !std::all_of(wordStart, text.end(), IsLetter)) {
      return std::nullopt;
    }
    const std::string word(wordStart, text.end());
    const Context& context = ContextOf(word, style);
    const std::size_t figures = text.size() - word.size();
    line.clear();
    for (std::size_t i = 0; i < figures; ++i) {
      const Piece& piece = context.Figures[FigureIndex(text[i])];
      const int advance = i + 1 < figures ? context.AdvanceBefore[PairIndex(text[i], text[i + 1])] : piece.Advance;
      if (!piece.IsKnown || advance == kNotKnown) return std::nullopt;
      line.push_back({&piece, advance});
    }
    if (!word.empty()) {
      if (!context.Word.IsKnown) return std::nullopt;
      line.push_back({&context.Word, context.Word.Advance});
    }
    return Composed(line);
  }

  void Clear() { contexts.clear(); }

 private:
  static constexpr std::string_view kFigures = "0123456789,.";
  static constexpr int kNotKnown = std::numeric_limits<int>::min();

  // One glyph of a piece, in Pango's integer units from the start of the piece.
  struct Glyph {
    GlyphId Id;
    int X = 0, Y = 0, Byte = 0;

    bool operator==(const Glyph&) const = default;
  };
  struct Piece {
    std::vector<Glyph> Glyphs;
    int Advance = 0, Bytes = 0;
    bool IsKnown = false;  // read, and its layout came out as its pieces put together
  };
  struct Placed {
    const Piece* Source;
    int Advance;
  };
  // All in front of one word, in one face.
  struct Context {
    Piece Word;
    std::array<Piece, kFigures.size()> Figures;                        // each as it comes just before the word
    std::array<int, kFigures.size() * kFigures.size()> AdvanceBefore;  // a figure's, by the figure after it
  };

  static bool IsFigure(char c) { return kFigures.find(c) != std::string_view::npos; }
  static bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static std::size_t FigureIndex(char c) { return kFigures.find(c); }
  static std::size_t PairIndex(char a, char b) { return FigureIndex(a) * kFigures.size() + FigureIndex(b); }

  // The pieces that start at each of `starts` (the last one runs to the end) in a layout of one line of one run,
  // each glyph drawn and at or after the one before in the text.
  static bool ReadPieces(PangoLayout* layout, const std::vector<int>& starts, std::vector<Piece>& pieces) {
    pieces.assign(starts.size(), {});
    const GSList* lines = pango_layout_get_lines_readonly(layout);
    const auto* line = lines && !lines->next ? static_cast<const PangoLayoutLine*>(lines->data) : nullptr;
    const GSList* runs = line ? line->runs : nullptr;
    const auto* run = runs && !runs->next ? static_cast<const PangoGlyphItem*>(runs->data) : nullptr;
    if (!run || run->item->offset != 0 || !run->item->analysis.font) return false;
    const std::uint32_t face = Shaper::Instance().NumberOf(run->item->analysis.font);
    const int end = int(std::strlen(pango_layout_get_text(layout)));
    std::size_t at = 0;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
      const int byte = run->glyphs->log_clusters[i];
      if (glyph.glyph == PANGO_GLYPH_EMPTY || (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return false;
      while (at + 1 < starts.size() && byte >= starts[at + 1]) ++at;
      if (byte < starts[at]) return false;
      Piece& piece = pieces[at];
      piece.Glyphs.push_back(
          {{face, glyph.glyph}, piece.Advance + glyph.geometry.x_offset, glyph.geometry.y_offset, byte - starts[at]});
      piece.Advance += glyph.geometry.width;
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
      pieces[i].Bytes = (i + 1 < starts.size() ? starts[i + 1] : end) - starts[i];
    }
    return true;
  }

  // ReadLine's sums for one line, from the pieces' glyphs.
  static ShapedText Composed(const std::vector<Placed>& placed) {
    ShapedText shaped;
    ShapedText::Line& out = shaped.Lines.emplace_back();
    int pen = 0, byte = 0;
    for (const auto& [piece, advance] : placed) {
      for (const Glyph& glyph : piece->Glyphs) {
        const Vec2 position(pen + glyph.X, -glyph.Y);
        out.Glyphs.push_back({glyph.Id, position / kUnitsPerEm, byte + glyph.Byte});
      }
      pen += advance;
      byte += piece->Bytes;
    }
    out.Width = float(pen) / kUnitsPerEm;
    return shaped;
  }

  // Lays out `text`, which ends with the word, in pieces from `starts`; true if they put together what Pango gives.
  static bool Agrees(const std::string& text, const std::vector<int>& starts, const TextStyle& style,
                     std::vector<Piece>& read) {
    const Owned<PangoLayout> layout = LayOut(text, style, -1);
    if (!ReadPieces(layout.get(), starts, read)) return false;
    std::vector<Placed> placed;
    for (const Piece& piece : read) placed.push_back({&piece, piece.Advance});
    return Read(layout.get()) == Composed(placed);
  }

  const Context& ContextOf(const std::string& word, const TextStyle& style) {
    const ContextKey key{style.Font, style.Style, word};
    if (const auto found = contexts.find(key); found != contexts.end()) return found->second;
    // A new word comes as the numbers grow; one from long ago is read again if it comes back.
    if (contexts.size() >= kContextsKept) contexts.clear();
    Context& context = contexts[key];
    std::vector<Piece> read;
    context.AdvanceBefore.fill(kNotKnown);
    if (!word.empty() && Agrees(word, {0}, style, read)) {
      context.Word = read[0];
      context.Word.IsKnown = true;
    }
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
      if (!word.empty() && !context.Word.IsKnown) break;
      const std::string text = kFigures[i] + word;
      if (!Agrees(text, word.empty() ? std::vector{0} : std::vector{0, 1}, style, read)) continue;
      if (!word.empty() && !(read[1].Glyphs == context.Word.Glyphs)) continue;
      context.Figures[i] = read[0];
      context.Figures[i].IsKnown = true;
    }

    // Every pair of figures in one text, each figure a piece; a pair whose first figure shows its own piece's glyphs
    // there takes its advance from it, unless the pair's other showings differ.
    std::string pairs;
    std::vector<int> starts;
    for (const char first : kFigures) {
      for (const char second : kFigures) {
        for (const char figure : {first, second}) {
          starts.push_back(int(pairs.size()));
          pairs += figure;
        }
      }
    }
    if (!word.empty()) starts.push_back(int(pairs.size()));
    if (!Agrees(pairs + word, starts, style, read)) return context;
    // A figure whose glyphs are not its own piece's there is changed by the pair before it or the pair after it.
    std::array<bool, kFigures.size() * kFigures.size()> differs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const Piece& own = context.Figures[FigureIndex(pairs[i])];
      const bool isOwn = own.IsKnown && read[i].Glyphs == own.Glyphs;
      if (!isOwn && i > 0) differs[PairIndex(pairs[i - 1], pairs[i])] = true;
      if (i + 1 == pairs.size()) break;
      const std::size_t pair = PairIndex(pairs[i], pairs[i + 1]);
      int& advance = context.AdvanceBefore[pair];
      if (!isOwn || (advance != kNotKnown && advance != read[i].Advance)) differs[pair] = true;
      advance = read[i].Advance;
    }
    for (std::size_t pair = 0; pair < differs.size(); ++pair) {
      if (differs[pair]) context.AdvanceBefore[pair] = kNotKnown;
    }
    return context;
  }

  using ContextKey = std::tuple<std::string, FontStyle, std::string>;  // font, style and word
  static constexpr std::size_t kContextsKept = 16;

  std::map<ContextKey, Context> contexts;
  std::vector<Placed> line;  // kept for its capacity
};

Composer numbers;

}  // namespace

void Fonts::SetLanguage(std::string_view tag) {
  if (tag == language) return;
  language = tag;
  ++revision;
  shapes.Clear();
  numbers.Clear();
}

int Fonts::Revision() { return revision; }

std::size_t Fonts::FacesOpen() { return Shaper::Instance().UsedFaces.size(); }

void Fonts::OpenFaces(std::string_view text) {
  // Each character once, in the order first met: a layout of the whole text would shape it all. A broken byte is
  // passed over.
  std::string characters;
  std::vector<gunichar> seen;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end;) {
    const gunichar character = g_utf8_get_char_validated(at, end - at);
    if (character == gunichar(-1) || character == gunichar(-2)) {
      ++at;
      continue;
    }
    const char* const next = g_utf8_next_char(at);
    const auto place = std::ranges::lower_bound(seen, character);
    if (!g_unichar_iscntrl(character) && (place == seen.end() || *place != character)) {
      seen.insert(place, character);
      characters.append(at, next);
    }
    at = next;
  }
  const Owned<PangoLayout> layout = LayOut(characters, TextStyle(), -1);
  for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
    for (const GSList* run = static_cast<const PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      if (PangoFont* face = static_cast<const PangoGlyphItem*>(run->data)->item->analysis.font) {
        Shaper::Instance().NumberOf(face);
      }
    }
  }
}

ShapedText Fonts::Shape(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  const int wrapUnits = wrapWidth > 0 && wrapWidth < kWidestLine ? int(wrapWidth * kUnitsPerEm) : -1;
  // Only texts that do not wrap are kept. A wrapped one is shaped at several widths as it is balanced, and its label
  // keeps what came of that; kept too, long texts had raised a whole game's peak memory by 0.4 MiB.
  if (wrapUnits >= 0) return ShapeNow(utf8, style, wrapUnits);
  const ShapeKey key{utf8, style.Font, style.Style};
  if (const ShapedText* known = shapes.Find(key)) return *known;
  if (std::optional<ShapedText> composed = numbers.Compose(utf8, style)) return shapes.Keep(key, *std::move(composed));
  return shapes.Keep(key, ShapeNow(utf8, style, -1));
}

ShapedText Fonts::ShapeAfresh(const std::string& utf8, const TextStyle& style) { return ShapeNow(utf8, style, -1); }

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
