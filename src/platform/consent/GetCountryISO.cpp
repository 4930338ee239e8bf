/*
 * Fills in whichever codes the platform has left empty, so a code set before creation stands.
 */
#include "platform/consent/GetCountryISO.h"

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(GetCountryISO);

void GetCountryISO::Declare(Fields& fields) {
  FIELDS(CountryISOCode, CountryISOCodeByLocale, LangISOCode, CurrencyISOCode);
}

void GetCountryISO::OnCreate() {
  if (CountryISOCode.empty()) CountryISOCode = kUnknownCountry;
  if (CountryISOCodeByLocale.empty()) CountryISOCodeByLocale = kUnknownCountry;
  if (LangISOCode.empty()) LangISOCode = "en";
  if (CurrencyISOCode.empty()) CurrencyISOCode = "USD";
}

bool GetCountryISO::IsCountrySettled() const {
  // An unknown country falls back to the locale's code. The unknown marker is itself text, so two
  // unknown countries still count as settled.
  return !(CountryISOCode == kUnknownCountry ? CountryISOCodeByLocale : CountryISOCode).empty();
}

}  // namespace skarn
