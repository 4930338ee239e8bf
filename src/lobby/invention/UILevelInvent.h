#pragma once

#include <optional>
#include <vector>

#include "data/Kinds.h"

namespace skarn {

// The panel on which candy buys a level of a random invention.
class UILevelInvent {
 public:
  void Initialize();
  void ReloadInfo();
  // A weighted draw among the inventions that are not listed.
  std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>& exceptList);
};

}  // namespace skarn
