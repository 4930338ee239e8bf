/*
 * Turns the SVG drawings into one atlas per folder, in two parallel rounds. The first paints each
 * drawing into a cached picture file; the second packs the pictures of each folder and writes
 * pages and index to the output. The second round knows the drawings only by their cache files, so
 * it must wait for the first to end. Painting and packing run only when the cache lacks their
 * result.
 */
#include <fmt/core.h>
#include <libxml/parser.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/BakeContext.h"
#include "bake/art/AtlasPacker.h"
#include "bake/art/SvgDocument.h"
#include "bake/art/SvgPainter.h"

namespace bake {
namespace {

// Part of every cache key: raise it when the painter or the packer changes its results.
constexpr std::string_view kVersion = "art 1\n";

// The cache files of a folder's pictures, by file name.
using Folder = std::map<std::string, fs::path>;

void Store(const fs::path& file, std::string_view bytes) {
  // The flush brings a failed write to light here, before Cached renames the file into place.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// Empty when the drawing has a fault.
fs::path PaintFile(BakeContext& context, const fs::path& name) {
  try {
    // The document is read on every bake because its source is part of the key; only painting is
    // saved.
    const SvgDocument document(context.Content / "art", name);
    return context.Cached(std::string(kVersion) + document.Source(), ".picture",
                          [&](const fs::path& file) { Store(file, Paint(document).Serialize()); });
  } catch (const ArtError& error) {
    context.Error(error.File, error.Line, error.what());
    return {};
  }
}

void WriteAtlas(BakeContext& context, const fs::path& name, const Folder& folder) {
  std::string key(kVersion);
  // The cache file names hold the hash of each drawing's source, so a changed, added or renamed
  // drawing gives a new key.
  for (const auto& [picture, file] : folder) key += fmt::format("{} {}\n", picture, file.filename().string());
  const auto pageKey = [&](std::size_t page) { return key + std::to_string(page); };

  Atlas atlas;
  const auto packed = [&]() -> const Atlas& {
    // A filled index marks the packing as done, so the index and all missing pages share one run.
    if (!atlas.Index.empty()) return atlas;
    std::map<std::string, Picture> pictures;
    for (const auto& [picture, file] : folder) pictures[picture] = Picture::Deserialize(ReadAll(file));
    return atlas = PackAtlas(pictures);
  };
  const std::string index =
      ReadAll(context.Cached(key, ".json", [&](const fs::path& file) { Store(file, packed().Index); }));
  // Counted from the index, since `atlas` is still empty when the index came from the cache.
  const std::size_t pages = nlohmann::json::parse(index).at("pages").size();
  for (std::size_t page = 0; page < pages; ++page) {
    context.Copy(
        context.Cached(pageKey(page), ".png", [&](const fs::path& file) { packed().Pages[page].SavePng(file); }),
        "Art" / name / fmt::format("page-{}.png", page));
  }
  context.Write("Art" / name / "atlas.json", index);
}

}  // namespace

void BakeArt(BakeContext& context) {
  // libxml2 wants this called once before several threads use it.
  xmlInitParser();
  std::vector<fs::path> names = context.Sources("art", ".svg");
  // art/ui/button.svg becomes ui/button, later grouped under the folder "ui".
  for (fs::path& name : names) name = name.lexically_relative(context.Content / "art").replace_extension();
  std::vector<fs::path> painted(names.size());
  // Each job fills only its own slot, so no lock is needed.
  context.Parallel(names.size(), [&](std::size_t i) { painted[i] = PaintFile(context, names[i]); });

  std::map<fs::path, Folder> byName;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A faulty drawing is left out, and the rest of its folder is still packed.
    if (!painted[i].empty()) byName[names[i].parent_path()][names[i].filename()] = painted[i];
  }
  const std::vector<std::pair<fs::path, Folder>> folders(byName.begin(), byName.end());
  context.Parallel(folders.size(), [&](std::size_t i) { WriteAtlas(context, folders[i].first, folders[i].second); });
}

}  // namespace bake
