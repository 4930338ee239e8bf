#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Ref.h"

namespace skarn {

class Beast;

// An event for each beast that tells of its arrival at the next map.
class BeastArriveNextMap {
 public:
  void Subscribe(Beast& beast, Broadcaster<>::Handler listener);  // does nothing for one already registered
  const Broadcaster<>* operator[](const Beast& beast) const;      // null for one that is not
  void UnregisterBeast(const Beast& beast);
  void ArriveNextMap(const Beast& beast) const;

 private:
  struct Entry {
    Ref<Beast> Key;
    std::unique_ptr<Broadcaster<>::MIC> MIC;
  };

  const Broadcaster<>::MIC* find(const Beast& beast) const;

  std::vector<Entry> onArriveNextMapMics;
};

}  // namespace skarn
