#include "data/device/BuildInfo.h"

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "data/tables/TableText.h"
#include "engine/resource/Resources.h"

namespace skarn {

namespace {

// Only a line feed ends a line of the record: a carriage return before one belongs to its line.
std::vector<std::string_view> SplitAtLineFeeds(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (!text.empty()) lines.push_back(text);
  return lines;
}

}  // namespace

void BuildInfo::Initiaize() {
  const std::optional<std::string> text = Resources::Text(BUILD_INFO_FILE_NAME);
  if (!text) return;
  const std::vector<std::string_view> lines = SplitAtLineFeeds(*text);  // the first three are for people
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
