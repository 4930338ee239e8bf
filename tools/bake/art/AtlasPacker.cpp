/*
 * Packs painted sprites into pages and describes them in a JSON index. Paginate shares the
 * pictures out by area, Compose tries several page widths with Arrange and copies the pixels, and
 * PackAtlas joins the placements to the sprite entries. Cells point at sprites inside the caller's
 * pictures, which must stay in place until packing ends. Compose sorts and places the cells of the
 * page it is given, and the index is then written from those positions.
 */
#include "bake/art/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Bitmap;
using Json = nlohmann::json;

// Cells lie on a grid of 4 and repeat their edge pixels, so neighbours stay apart down to the quarter-size mipmap.
constexpr int kGrid = 4;
constexpr int kPadding = 4;
// 4080 + 16 = 4096.
constexpr int kLargestPage = kLargestSprite + 4 * kPadding;
constexpr long kPageArea = 1024 * 1024;  // pixels; a larger page stalls the frame that loads it

struct Cell {
  std::string Name;
  const PaintedSprite* Sprite;
  int X = 0, Y = 0;

  // Padding on both sides, rounded up to the grid: 10 pixels become 18, then 20.
  static int Padded(int pixels) { return (pixels + 2 * kPadding + kGrid - 1) / kGrid * kGrid; }
  int Width() const { return Padded(Sprite->Pixels.Width); }
  int Height() const { return Padded(Sprite->Pixels.Height); }
  long Area() const { return long(Width()) * Height(); }
};
using Page = std::vector<Cell>;

long AreaOf(const Page& cells) {
  long area = 0;
  for (const Cell& cell : cells) area += cell.Area();
  return area;
}

// Drops each cell where it comes to rest lowest. Returns the height used.
int Arrange(Page& cells, int width) {
  // The height used so far in each column of 4 pixels.
  std::vector<int> skyline(width / kGrid, 0);
  for (Cell& cell : cells) {
    const int span = cell.Width() / kGrid;
    // Stays so if the cell is wider than the page, so `width` must be at least that of the widest
    // cell.
    cell.Y = INT32_MAX;
    for (int x = 0; x + span <= int(skyline.size()); ++x) {
      // Next to a column of equal height, starting one column further left rests no higher, so
      // this start can be skipped.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
      if (y < cell.Y) cell.X = x * kGrid, cell.Y = y;
    }
    std::fill_n(skyline.begin() + cell.X / kGrid, span, cell.Y + cell.Height());
  }
  return std::ranges::max(skyline);
}

Bitmap Compose(Page& cells) {
  // Tall cells go first, and the stable sort keeps equal heights in their given order, so the
  // result is repeatable.
  std::ranges::stable_sort(cells, std::greater(), &Cell::Height);
  // For cells of 1,000,000 pixels in all, widths from 700 to 1400 are tried in steps of 32, unless
  // a cell is wider than 700. The smallest page wins.
  int narrowest = int(std::sqrt(AreaOf(cells)) * 0.7) / kGrid * kGrid;
  for (const Cell& cell : cells) narrowest = std::max(narrowest, cell.Width());
  int bestWidth = kLargestPage;
  long bestArea = INT64_MAX;
  for (int width = narrowest; width <= std::min(2 * narrowest, kLargestPage); width += 8 * kGrid) {
    const long height = Arrange(cells, width);
    if (height <= kLargestPage && height * width < bestArea) bestWidth = width, bestArea = height * width;
  }

  // Arrange runs again because the search left the cells placed for the last width it tried.
  Bitmap page(bestWidth, Arrange(cells, bestWidth));
  for (const Cell& cell : cells) {
    const Bitmap& source = cell.Sprite->Pixels;
    for (int y = 0; y < cell.Height(); ++y) {
      // Clamping repeats the edge pixels throughout the padding and the rounding.
      const int row = std::clamp(y - kPadding, 0, source.Height - 1);
      for (int x = 0, width = cell.Width(); x < width; ++x) {
        page.At(cell.X + x, cell.Y + y) = source.At(std::clamp(x - kPadding, 0, source.Width - 1), row);
      }
    }
  }
  return page;
}

std::vector<Page> Paginate(const std::map<std::string, Picture>& pictures) {
  std::vector<Page> pages;
  const auto place = [&](const Page& cells) {
    const long area = AreaOf(cells);
    auto page = std::ranges::find_if(pages, [&](const Page& other) { return AreaOf(other) + area <= kPageArea; });
    // A new page takes its cells whatever their area, so a single sprite above the limit gets a
    // page to itself.
    if (page == pages.end()) page = pages.emplace(page);
    page->insert(page->end(), cells.begin(), cells.end());
  };
  for (const auto& [name, picture] : pictures) {
    Page cells;
    for (const PaintedSprite& sprite : picture.Sprites) {
      if (!sprite.Pixels.IsEmpty()) cells.push_back({name + sprite.Suffix, &sprite});
    }
    // A picture too large for one page is split, and its sprites go wherever there is room.
    if (AreaOf(cells) > kPageArea) {
      for (const Cell& cell : cells) place({cell});
    } else if (!cells.empty()) {
      place(cells);
    }
  }
  return pages;
}

// Measured from the pivot, y up.
Json FromPivot(const engine::Rect& rect, engine::Vec2 pivot) {
  // The y axis flips, so the lower edge comes from Max.y: a box from (0, 0) to (10, 20) with pivot
  // (5, 20) gives -5, 0, 5, 20.
  return {rect.Min.x - pivot.x, pivot.y - rect.Max.y, rect.Max.x - pivot.x, pivot.y - rect.Min.y};
}

}  // namespace

Atlas PackAtlas(const std::map<std::string, Picture>& pictures) {
  Json sprites = Json::object(), rigs = Json::object(), sizes = Json::array();
  for (const auto& [name, picture] : pictures) {
    for (const PaintedSprite& sprite : picture.Sprites) {
      // Sprites without pixels get an entry too, but no page, ink or pixels.
      sprites[name + sprite.Suffix] = {
          {"box", FromPivot(sprite.Box, sprite.Pivot)}, {"slice", sprite.Slice}, {"unit", sprite.Unit}};
    }
    for (const PaintedRig& rig : picture.Rigs) {
      Json& parts = rigs[name + rig.Suffix] = Json::array();
      for (const auto& part : rig.Parts) {
        parts.push_back({{"id", part.Id}, {"parent", part.Parent}, {"at", {part.Position.x, part.Position.y}}});
      }
    }
  }

  Atlas atlas;
  for (Page& cells : Paginate(pictures)) {
    const Bitmap& page = atlas.Pages.emplace_back(Compose(cells));
    for (const Cell& cell : cells) {
      Json& entry = sprites[cell.Name];
      // The size of this page is added only after the loop, so the count so far is its index.
      entry["page"] = sizes.size();
      entry["ink"] = FromPivot(cell.Sprite->Ink, cell.Sprite->Pivot);
      entry["pixels"] = {cell.X + kPadding, cell.Y + kPadding, cell.Sprite->Pixels.Width, cell.Sprite->Pixels.Height};
    }
    sizes.push_back({page.Width, page.Height});
  }
  atlas.Index = Json{{"pages", sizes}, {"sprites", sprites}, {"rigs", rigs}}.dump();
  return atlas;
}

}  // namespace bake
