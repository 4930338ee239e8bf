#pragma once

#include <string>
#include <string_view>

namespace skarn::Encryption {

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);  // throws std::runtime_error on anything else

}  // namespace skarn::Encryption
