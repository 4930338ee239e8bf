/*
 * Switches its node on or off at creation and again whenever the language changes.
 */
#include "platform/consent/UISelfHideByCountry.h"

#include <algorithm>

#include "app/App.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UISelfHideByCountry);

void UISelfHideByCountry::Declare(Fields& fields) { FIELDS(AllowLang); }

void UISelfHideByCountry::OnCreate() {
  const auto follow = [this](eLang lang) { Owner().SetActive(std::ranges::count(AllowLang, lang) > 0); };
  canceler.Add(App::Instance().OnChangeLang().Subscribe(WhileAlive(this, follow)));
  // Sets the state for the current language without waiting for a change. An empty list hides the
  // node in all languages.
  follow(Localize::Current());
}

}  // namespace skarn
