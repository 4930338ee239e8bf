#include "engine/render/PageHandOver.h"

#include <exception>

#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"

namespace engine {

// Pages are learnt before any rows are taken, which may run out of memory: a frame handed over after a failure here
// still has every page of it known.
void PageHandOver::Collect(const Polygons& polygons) {
  Painted.clear();
  // Neighbours mostly share a page, and a page is seen to once; the rest ask it nothing. Loading a page decodes it
  // again; this way the decoded picture lives only for a moment on either thread.
  std::exception_ptr failure;
  const Texture* last = nullptr;
  polygons.ForEachTexture([&](const Texture* page) {
    if (page != last) Learn(page, failure);
    last = page;
  });
  last = nullptr;
  polygons.ForEachTexture([&](const Texture* page) {
    if (page != last) Take(page);
    last = page;
  });
  if (failure) std::rethrow_exception(failure);
}

void PageHandOver::Take(const Texture* page) {
  if (!page || page->ChangedTop >= page->ChangedBottom) return;
  const int top = page->ChangedTop, height = page->ChangedBottom - top;
  Painted.push_back({page, top, page->Painted.Cropped(0, top, page->Painted.Width, height)});
  page->ChangedTop = page->ChangedBottom = 0;
}

// A page that cannot be read counts as opaque nowhere, for good: the frames handed with it are batched on the drawing
// thread, which reads what is known of it while this thread goes on, so it is written once only. The first failure
// is thrown once every page has been seen to and the rows taken.
void PageHandOver::Learn(const Texture* page, std::exception_ptr& failure) {
  if (!page || !page->HasMipmaps() || page->Opaque.IsKnown()) return;
  try {
    page->Opaque = OpaqueCells(Bitmap::LoadPng(page->File));
  } catch (...) {
    page->Opaque = OpaqueCells::Nowhere();
    if (!failure) failure = std::current_exception();
  }
}

}  // namespace engine
