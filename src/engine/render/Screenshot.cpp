#include "engine/render/Screenshot.h"

#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/system/Application.h"
#include "engine/system/Window.h"

namespace engine {
namespace {

struct OffScreen {
  const Window Context{Window::OffScreen()};
  GlDevice Device;
};

// Never closed: that would unload the driver, whose lasting allocations a leak checker could then no longer tell from
// ours.
GlDevice& OffScreenDevice() {
  static auto* const offScreen = new OffScreen;
  return offScreen->Device;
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
