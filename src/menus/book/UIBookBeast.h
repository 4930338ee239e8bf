#pragma once

#include "app/Prelude.h"

namespace skarn {

// The collection book.
class UIBookBeast {
 public:
  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
