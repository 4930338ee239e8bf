/*
 * Shows the build's display version in a label and activates the owner, loading the build record
 * first if needed.
 */
#include "data/device/BuildNumberInfo.h"

#include "data/device/BuildInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(BuildNumberInfo);

void BuildNumberInfo::Declare(Fields& fields) { FIELDS(BuildVersionText); }

void BuildNumberInfo::OnStart() {
  if (!BuildInfo::IsLoaded) BuildInfo::Initiaize();
  // Still -1 when the record's resource is missing.
  if (BuildInfo::BundleVersion < 0) return;
  BuildVersionText->Text = Format("v {0}", BuildInfo::DisplayVersion);
  Owner().SetActive(true);
}

}  // namespace skarn
