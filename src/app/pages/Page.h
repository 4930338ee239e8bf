#pragma once

#include "app/events/Broadcaster.h"
#include "engine/routine/Routine.h"

namespace skarn {

class App;

// The controller of one screen. Making a page ends the current one, with all that was tied to it.
class Page : public Entity {
 public:
  ~Page() override { onDisposedMIC.Say(); }

  const Broadcaster<>& OnDisposed() const { return onDisposedMIC.Broadcaster(); }
  virtual void OnApplicationFocusOut() {}
  virtual void OnApplicationWakeUp() {}

 protected:
  explicit Page(App& owner);

  void startTied(Routine routine);

  App& app;

 private:
  Broadcaster<>::MIC onDisposedMIC;
};

}  // namespace skarn
