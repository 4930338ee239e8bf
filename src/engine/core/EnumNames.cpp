#include "engine/core/EnumNames.h"

namespace engine::detail {

// A member reads "... value = Type::Name]", any other value "... value = (Type)7]".
std::string_view NameInSignature(std::string_view signature) {
  signature.remove_suffix(1);
  const std::size_t start = signature.find_last_of(":) ");
  return signature[start] == ':' ? signature.substr(start + 1) : std::string_view();
}

}  // namespace engine::detail
