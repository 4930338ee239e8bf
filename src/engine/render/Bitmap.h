#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Premultiplied pixels, top row first. The PNG form holds the same bytes, so nothing is converted on loading.
struct Bitmap {
  int Width = 0, Height = 0;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {}) : Width(width), Height(height), Pixels(width * height, fill) {}

  // These throw std::runtime_error on damaged data or a file that cannot be used.
  static Bitmap FromPng(std::string_view bytes);
  static Bitmap LoadPng(const std::string& path);
  std::string ToPng() const;
  void SavePng(const std::string& path) const;

  bool IsEmpty() const { return Pixels.empty(); }
  Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }
  void Paste(const Bitmap& other, int x, int y);  // `other` must fit
  Bitmap Cropped(int x, int y, int width, int height) const;
};

}  // namespace engine
