#pragma once

#include "actors/wrecks/Wreck.h"

namespace skarn {

// A wreck that fights back.
class Boss : public Wreck {
 public:
  virtual void PrepareBossPower() = 0;
};

}  // namespace skarn
