#include "engine/render/PageHandOver.h"

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

namespace engine {

void PageHandOver::Collect(const Batcher& batcher) {
  Painted.clear();
  for (const Batcher::Batch& batch : batcher.Batches()) {
    const Texture* page = batch.Source;
    if (!page || page->ChangedTop >= page->ChangedBottom) continue;
    const int top = page->ChangedTop, height = page->ChangedBottom - top;
    Painted.push_back({page, top, page->Painted.Cropped(0, top, page->Painted.Width, height)});
    page->ChangedTop = page->ChangedBottom = 0;
  }
  // Loading a page decodes it again; this way the decoded picture lives only for a moment on either thread.
  for (const Batcher::Batch& batch : batcher.Batches()) {
    const Texture* page = batch.Source;
    if (page && page->HasMipmaps() && !page->Opaque.IsKnown()) page->Opaque = OpaqueCells(Bitmap::LoadPng(page->File));
  }
}

}  // namespace engine
