#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// The device's country, language and currency. A platform that knows them sets them before the application wakes.
class GetCountryISO : public Component {
 public:
  static constexpr const char* kUnknownCountry = "empty";

  std::string CountryISOCode, CountryISOCodeByLocale, LangISOCode, CurrencyISOCode;

  bool IsCountrySettled() const;  // there is a code to judge by, if only the unknown one

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
};

}  // namespace skarn
