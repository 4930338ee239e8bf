#include "engine/render/Screenshot.h"

#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/system/Application.h"
#include "engine/system/Window.h"

namespace engine {
namespace {

GlDevice& OffScreenDevice() {
  static const Window context{Window::OffScreen()};
  static GlDevice device;
  return device;
}

}  // namespace

Bitmap Screenshot::Take(float scale) {
  const int width = RoundToInt(kScreenSize.x * scale), height = RoundToInt(kScreenSize.y * scale);
  return Of(Renderer().Compose(Vec2(width, height)), width, height);
}

void Screenshot::Save(const std::string& pngFile, float scale) { Take(scale).SavePng(pngFile); }

Bitmap Screenshot::Of(const Batcher& batcher, int width, int height) {
  return OffScreenDevice().Capture(batcher, width, height);
}

std::size_t Screenshot::TextureBytes() { return OffScreenDevice().TextureBytes(); }

}  // namespace engine
