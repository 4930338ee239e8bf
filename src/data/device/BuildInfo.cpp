#include "data/device/BuildInfo.h"

#include "app/Prelude.h"
#include "data/tables/TableText.h"
#include "engine/resource/Resources.h"

namespace skarn {

void BuildInfo::Initiaize() {
  const std::optional<std::string> text = Resources::Text(BUILD_INFO_FILE_NAME);
  if (!text) return;
  const std::vector<std::string_view> lines = SplitLines(*text);  // the first three are for people
  BundleVersion = ParseInt(lines.at(3)).value();
  DisplayVersion = lines.at(4);
  PatchCount = ParseInt(lines.at(5)).value();
  IsLoaded = true;
}

void BuildInfo::Reset() {
  IsLoaded = false;
  DisplayVersion.clear();
  BundleVersion = -1;
  PatchCount = 0;
}

}  // namespace skarn
