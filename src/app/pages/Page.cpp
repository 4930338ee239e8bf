/*
 * Ends the current page while the new one is built, and ties routines to that end.
 */
#include "app/pages/Page.h"

#include "app/App.h"

namespace skarn {

Page::Page(App& owner) : app(owner) {
  // The old page still exists here and says this again in its destructor, so a lasting listener
  // hears it twice.
  if (app.CurrentPage) app.CurrentPage->onDisposedMIC.Say();
}

void Page::startTied(Routine routine) {
  OnDisposed().SubscribeOnce([running = StartFreeRoutine(std::move(routine))] { running.Stop(); });
}

}  // namespace skarn
