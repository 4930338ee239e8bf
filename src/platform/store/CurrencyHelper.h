#pragma once

#include <string>
#include <string_view>

namespace skarn {

class CurrencyHelper {
 public:
  static std::string GetCurrencySymbol(std::string_view code);  // the code itself when it has none
};

}  // namespace skarn
