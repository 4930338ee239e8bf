/*
 * Shortens the device's id to its last characters, in capitals, and writes it once on creation.
 */
#include "platform/cloud/UIOptionUserID.h"

#include <cctype>

#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {
namespace {

constexpr std::size_t kShownLength = 12;

}  // namespace

REGISTER_COMPONENT(UIOptionUserID);

std::string UIOptionUserID::ShortForm(std::string id) {
  // An id of 16 characters loses its first 4; one of 12 or fewer stays whole.
  if (id.size() > kShownLength) id.erase(0, id.size() - kShownLength);
  for (char& letter : id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return id;
}

void UIOptionUserID::OnCreate() { Owner().Require<Label>().Text = ShortForm(PhoneInfo::UID()); }

}  // namespace skarn
