#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One value for a placeholder. It only views a text, so it lives no longer than the call.
struct FormatArgument {
  FormatArgument(std::signed_integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(std::unsigned_integral auto number) : value(static_cast<std::uint64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, std::uint64_t, float, double, std::string_view> value;
};

// Fills "{0}" and "{1:#,##0.##}"; "{{" and "}}" stand for braces. Never depends on the locale.
// A pattern is made of 0 # , . with literal text around it (a % multiplies by 100), or is one of N2, F1, D3 and
// their kin. It rounds half away from zero on the decimal digits: 15 of a double, 7 of a float. Without a pattern
// those digits show ungrouped. A placeholder that has no value fails.
std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace engine
