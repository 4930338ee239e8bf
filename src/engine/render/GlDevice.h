#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Batcher;
struct PageHandOver;
struct Texture;

// The OpenGL ES 3 back-end. It lives inside the life of a current GL context.
class GlDevice {
 public:
  GlDevice();  // throws std::runtime_error if the shader is refused
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // Draws into `area` (pixels, y up) of the window, and blacks out the rest.
  void Present(const Batcher& batcher, const Rect& area);
  Bitmap Capture(const Batcher& batcher, int width, int height);
  std::size_t TextureBytes() const { return textureBytes; }
  // From now on the pages' painted rows come from `pages`, which must hold what each frame drawn needs until the next
  // call, and Present writes nothing to a Texture: so it may run on a thread other than the one that paints and
  // batches (PageHandOver). Painted pages are then never dropped, since their pixels are no longer read whole; a baked
  // page's opacity stays known when the page goes.
  void DrawFrom(const PageHandOver& pages) { handed = &pages; }

 private:
  struct Loaded {
    unsigned Name = 0;
    std::size_t Bytes = 0;
    long LastFrame = 0;
  };

  void Upload(unsigned target, std::size_t& capacity, std::span<const std::byte> data);
  void Bind(const Texture& texture);
  void Load(const Texture& texture, Loaded& loaded);
  void Unload(const Texture& texture, const Loaded& loaded);
  void DropUnusedTextures();
  void MakeRoomFor(std::size_t bytes);  // drops pages that the frame does not draw, the longest unused first
  bool MayDrop(const Texture& texture) const;

  unsigned program = 0, plainProgram = 0, untintedProgram = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  unsigned sharpSampler = 0, mipmapSampler = 0;
  std::size_t vertexCapacity = 0, indexCapacity = 0;  // bytes of the buffers' storage
  std::vector<std::uint32_t> indices;                 // the frame's, batch after batch
  Vec2 programsSize{};                                // the screen size that the programs were last given
  std::unordered_map<const Texture*, Loaded> textures;
  std::size_t textureBytes = 0;
  long frame = 0;
  const PageHandOver* handed = nullptr;
};

}  // namespace engine
