/*
 * Reads and writes PNG through libpng's simplified interface and copies blocks of pixels between
 * bitmaps. Both readers open an image their own way and share FinishReading, and a failure to
 * read, encode or write is thrown as a runtime_error.
 */
#include "engine/render/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

Bitmap FinishReading(png_image& image) {
  // Set between the begin and finish calls: libpng then converts whatever the source holds to four
  // bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(int(image.width), int(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Pixels.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  return bitmap;
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);
  return FinishReading(image);
}

Bitmap Bitmap::LoadPng(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path + ": " + image.message);
  return FinishReading(image);
}

std::string Bitmap::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(Width),
                  .height = png_uint_32(Height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound to allocate by; the write replaces it with the true length, to which the string
  // is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  file << ToPng() << std::flush;
  // Checked after the flush, so a file that did not open and a write that failed both end up here.
  if (!file) throw std::runtime_error("cannot write " + path);
}

// Nothing is clipped: the whole of `other` must fit at x, y.
void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.Height; ++row) std::copy_n(&other.At(0, row), other.Width, &At(x, y + row));
}

// The rectangle must lie within this bitmap, since rows are copied without a check.
Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  for (int row = 0; row < height; ++row) std::copy_n(&At(x, y + row), width, &part.At(0, row));
  return part;
}

}  // namespace engine
