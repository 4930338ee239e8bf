#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Batcher.h"
#include "engine/render/PageHandOver.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudget = 80 << 20;  // bytes; what the current frame draws is kept even beyond it
constexpr long kFramesOfDisuse = 3600;
constexpr int kSmallestMipmap = 2;  // the bake pads sprites for this level

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 multiplyIn;
layout(location = 2) in vec3 addIn;
layout(location = 3) in vec3 modeIn;
out vec2 uv;
out vec4 multiply;
flat out vec3 add;
flat out vec3 mode;
void main() {
  gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  multiply = multiplyIn;
  add = addIn;
  mode = modeIn;
})";

// The bias keeps art that is baked at twice its size on the sharp level. Batches that never leave that level sample
// without mipmaps (Batcher.h), so that a software rasteriser need not choose a level for each pixel.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 multiply;
flat in vec3 add;
flat in vec3 mode;  // saturation, cover, solid
out vec4 result;
void main() {
  vec4 texel = max(texture(atlas, uv, -0.8), mode.z);
  vec3 color = texel.rgb * multiply.rgb + add * texel.a;
  color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, mode.x);
  result = vec4(clamp(color, 0.0, texel.a), texel.a * mode.y) * multiply.a;
})";

// The same for batches whose polygons only multiply (Batcher::Batch::IsPlain): with no flat inputs to read, software
// GL shades a pixel in about a sixth less time.
constexpr const char* kPlainFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 multiply;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, uv, -0.8);
  result = vec4(min(texel.rgb * multiply.rgb, texel.a), texel.a) * multiply.a;
})";

// And for batches that draw their texels as they are (Batcher::Batch::IsUntinted), where a multiply by white would
// change no bit. With no tint to interpolate, software GL drew the title in about 5 % less processor time a frame.
constexpr const char* kUntintedFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, uv, -0.8);
  result = vec4(min(texel.rgb, texel.a), texel.a);
})";

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  char log[200] = "";
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  throw std::runtime_error(std::string("the sprite shader was refused: ") + log);
}

GLuint MakeSampler(GLint minification) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Sharp art drawn through the mipmap sampler costs the rasteriser more for each pixel, and one change of state fewer
// saves the calling thread about as much as this many pixels cost; larger sharp runs keep their own call. pixels
constexpr float kMostSharpPixelsInAMipmappedCall = 1500;

enum class Shader { Untinted, Plain, Whole };  // each draws what the one before it draws, and more

// One draw call: a run of batches, `Indices` of them from where the run starts.
struct Call {
  const Texture* Source = nullptr;
  Shader Uses = Shader::Whole;
  bool NeedsMipmaps = false, IsOpaque = false;
  std::size_t Indices = 0;
  float SharpPixels = 0;  // of its batches that would draw through the sharp sampler on their own
};

Shader ShaderOf(const Batcher::Batch& batch) {
  return batch.IsUntinted() ? Shader::Untinted : batch.IsPlain() ? Shader::Plain : Shader::Whole;
}

float SharpPixelsOf(const Batcher::Batch& batch, std::span<const Vertex> vertices) {
  if (batch.NeedsMipmaps) return 0;
  float twice = 0;
  for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
    const Vec2 a = vertices[batch.Indices[i]].Position, b = vertices[batch.Indices[i + 1]].Position,
               c = vertices[batch.Indices[i + 2]].Position;
    twice += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  }
  return twice / 2;
}

// Batches that follow one another and draw one page (plain colour joins either neighbour) share a call, through the
// shader and sampler that the most demanding of them needs. Untinted art comes out the same to the bit through the
// plain shader, and sharp polygons through the mipmap sampler, since the level bias keeps them on the first level
// (kSharpestFootprint); the whole shader may round plain art a step apart, so it keeps to batches of its own.
Call CallFrom(std::span<const Batcher::Batch> batches, std::span<const Vertex> vertices, std::size_t first,
              std::size_t& end) {
  const Batcher::Batch& opening = batches[first];
  Call call{.Source = opening.Source,
            .Uses = ShaderOf(opening),
            .NeedsMipmaps = opening.NeedsMipmaps,
            .IsOpaque = opening.IsOpaque,
            .Indices = opening.Indices.size(),
            .SharpPixels = SharpPixelsOf(opening, vertices)};
  for (end = first + 1; end < batches.size(); ++end) {
    const Batcher::Batch& next = batches[end];
    const Shader shader = ShaderOf(next);
    if (next.IsOpaque != call.IsOpaque || (next.Source && call.Source && next.Source != call.Source) ||
        (shader == Shader::Whole) != (call.Uses == Shader::Whole)) {
      break;
    }
    const float sharpPixels = call.SharpPixels + SharpPixelsOf(next, vertices);
    const bool needsMipmaps = call.NeedsMipmaps || next.NeedsMipmaps;
    if (needsMipmaps && sharpPixels > kMostSharpPixelsInAMipmappedCall) break;
    if (next.Source) call.Source = next.Source;
    call.Uses = std::max(call.Uses, shader);
    call.NeedsMipmaps = needsMipmaps;
    call.SharpPixels = sharpPixels;
    call.Indices += next.Indices.size();
  }
  return call;
}

}  // namespace

GlDevice::GlDevice()
    : program(LinkProgram(kFragmentShader)),
      plainProgram(LinkProgram(kPlainFragmentShader)),
      untintedProgram(LinkProgram(kUntintedFragmentShader)),
      sharpSampler(MakeSampler(GL_LINEAR)),
      mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)) {
  glUseProgram(program);
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeAttribute(0, 4, offsetof(Vertex, Position));
  DescribeAttribute(1, 4, offsetof(Vertex, Multiply));
  DescribeAttribute(2, 3, offsetof(Vertex, Add));
  DescribeAttribute(3, 3, offsetof(Vertex, Saturation));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

GlDevice::~GlDevice() {
  for (const auto& [texture, loaded] : textures) glDeleteTextures(1, &loaded.Name);
  glDeleteSamplers(1, &mipmapSampler);
  glDeleteSamplers(1, &sharpSampler);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(untintedProgram);
  glDeleteProgram(plainProgram);
  glDeleteProgram(program);
}

void GlDevice::Present(const Batcher& batcher, const Rect& area) {
  ++frame;
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(GLint(area.Min.x), GLint(area.Min.y), GLsizei(area.Width()), GLsizei(area.Height()));
  if (area.Size() != programsSize) {
    programsSize = area.Size();
    for (const GLuint each : {untintedProgram, plainProgram, program}) {
      glUseProgram(each);
      glUniform2f(glGetUniformLocation(each, "screenSize"), area.Width(), area.Height());
    }
  }
  Upload(GL_ARRAY_BUFFER, vertexCapacity, std::as_bytes(batcher.Vertices()));
  indices.clear();
  for (const auto& batch : batcher.Batches()) indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());
  Upload(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, std::as_bytes(std::span(indices)));
  // Known before any page loads, so that making room for one never drops another that this frame draws.
  for (const auto& batch : batcher.Batches()) {
    if (batch.Source) textures[batch.Source].LastFrame = frame;
  }
  // The rows handed over go up before any page loads: a page that fails to load loses this frame's picture, and must
  // not lose the rows too, which no later frame brings again.
  if (handed) {
    for (const PageHandOver::Rows& rows : handed->Painted) {
      Loaded& loaded = textures[rows.Page];
      if (loaded.Name == 0) Load(*rows.Page, loaded);
      glBindTexture(GL_TEXTURE_2D, loaded.Name);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.Top, rows.Pixels.Width, rows.Pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                      rows.Pixels.Pixels.data());
    }
  }
  std::size_t offset = 0;
  // Each change of state makes software GL look its shader up again before the next call, and copy its whole shader
  // state (some 33 KB) into the frame that it bins.
  bool isBlending = true;
  GLuint boundSampler = 0, usedProgram = 0;
  const std::span<const Batcher::Batch> batches = batcher.Batches();
  for (std::size_t first = 0, end = 0; first < batches.size(); first = end) {
    const Call call = CallFrom(batches, batcher.Vertices(), first, end);
    if (const GLuint wanted = call.Uses == Shader::Untinted ? untintedProgram
                              : call.Uses == Shader::Plain  ? plainProgram
                                                            : program;
        wanted != usedProgram) {
      glUseProgram(wanted);
      usedProgram = wanted;
    }
    if (call.IsOpaque == isBlending) {
      isBlending = !call.IsOpaque;
      isBlending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    if (call.Source) Bind(*call.Source);
    if (const GLuint sampler = call.NeedsMipmaps ? mipmapSampler : sharpSampler; sampler != boundSampler) {
      glBindSampler(0, sampler);
      boundSampler = sampler;
    }
    glDrawElements(GL_TRIANGLES, GLsizei(call.Indices), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
    offset += call.Indices * sizeof(std::uint32_t);
  }
  if (!isBlending) glEnable(GL_BLEND);
  DropUnusedTextures();
}

// Software GL gives a buffer new storage, cleared, at each glBufferData. The storage is kept from frame to frame
// instead, and grows only when a frame needs more; the frame before has been drawn by then, so nothing waits for it.
void GlDevice::Upload(unsigned target, std::size_t& capacity, std::span<const std::byte> data) {
  if (data.size() > capacity) {
    capacity = std::max(data.size(), capacity * 3 / 2);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, GLsizeiptr(data.size()), data.data());
}

Bitmap GlDevice::Capture(const Batcher& batcher, int width, int height) {
  Bitmap upsideDown(width, height), picture(width, height);
  GLuint framebuffer = 0, storage = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  const bool isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (isUsable) {
    Present(batcher, {{}, Vec2(width, height)});
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Pixels.data());
  }
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &storage);
  if (!isUsable) throw std::runtime_error("GL cannot draw a picture of that size");
  for (int y = 0; y < height; ++y) std::copy_n(&upsideDown.At(0, height - 1 - y), width, &picture.At(0, y));
  for (Pixel& pixel : picture.Pixels) pixel.a = 255;
  return picture;
}

void GlDevice::Bind(const Texture& texture) {
  Loaded& loaded = textures[&texture];
  loaded.LastFrame = frame;
  if (loaded.Name == 0) Load(texture, loaded);
  glBindTexture(GL_TEXTURE_2D, loaded.Name);
  if (!handed && texture.ChangedTop < texture.ChangedBottom) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.ChangedTop, texture.Painted.Width,
                    texture.ChangedBottom - texture.ChangedTop, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.Painted.At(0, texture.ChangedTop));
    texture.ChangedTop = texture.ChangedBottom = 0;
  }
}

// With software GL a texture lives in the program's own memory, so the peak is the loaded pages, the new one and its
// decoded picture: room is made before the new page takes its place, and the picture goes once it is handed over.
void GlDevice::Load(const Texture& texture, Loaded& loaded) {
  const bool isBaked = !texture.File.empty();
  {
    // A painted page handed over starts blank: every row painted since it was made comes with the frames.
    const Bitmap baked = isBaked  ? Bitmap::LoadPng(texture.File)
                         : handed ? Bitmap(texture.Painted.Width, texture.Painted.Height)
                                  : Bitmap();
    const Bitmap& bitmap = isBaked || handed ? baked : texture.Painted;
    if (isBaked && !handed && !texture.Opaque.IsKnown()) texture.Opaque = OpaqueCells(baked);
    const std::size_t bytes = bitmap.Pixels.size() * sizeof(Pixel) * (isBaked ? 21 : 16) / 16;
    MakeRoomFor(bytes);
    glGenTextures(1, &loaded.Name);
    glBindTexture(GL_TEXTURE_2D, loaded.Name);
    glTexStorage2D(GL_TEXTURE_2D, isBaked ? kSmallestMipmap + 1 : 1, GL_RGBA8, bitmap.Width, bitmap.Height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
    loaded.Bytes = bytes;
  }
  if (isBaked) glGenerateMipmap(GL_TEXTURE_2D);
  textureBytes += loaded.Bytes;
}

// What is known of the page's opacity goes with it: it is found again when the page next loads. Drawing from a
// PageHandOver, the device leaves it to the main thread, which keeps it.
void GlDevice::Unload(const Texture& texture, const Loaded& loaded) {
  glDeleteTextures(1, &loaded.Name);
  if (!handed) texture.Opaque = {};
}

bool GlDevice::MayDrop(const Texture& texture) const { return !handed || texture.HasMipmaps(); }

void GlDevice::MakeRoomFor(std::size_t bytes) {
  while (textureBytes + bytes > kTextureBudget) {
    auto oldest = textures.end();
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
      const bool isIdle = entry->second.Name != 0 && entry->second.LastFrame < frame && MayDrop(*entry->first);
      if (isIdle && (oldest == textures.end() || entry->second.LastFrame < oldest->second.LastFrame)) oldest = entry;
    }
    if (oldest == textures.end()) return;
    Unload(*oldest->first, oldest->second);
    textureBytes -= oldest->second.Bytes;
    textures.erase(oldest);
  }
}

void GlDevice::DropUnusedTextures() {
  while (!textures.empty()) {
    auto oldest = textures.end();
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
      const bool isOlder = oldest == textures.end() || entry->second.LastFrame < oldest->second.LastFrame;
      if (isOlder && MayDrop(*entry->first)) oldest = entry;
    }
    if (oldest == textures.end()) return;
    const long idleFrames = frame - oldest->second.LastFrame;
    if (idleFrames <= (textureBytes > kTextureBudget ? 0 : kFramesOfDisuse)) return;
    Unload(*oldest->first, oldest->second);
    textureBytes -= oldest->second.Bytes;
    textures.erase(oldest);
  }
}

}  // namespace engine
