/*
 * Fills placeholders in a text with formatted values. FormatList finds each placeholder and
 * AppendArgument picks the route by type: texts are copied, while finite numbers become a Decimal
 * that AppendNumber lays out by the parsed Pattern. Scaling, rounding and padding all work on
 * decimal digits, so binary fractions play no part after ToDecimal.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// The number 0.digits x 10^point.
struct Decimal {
  bool negative = false;
  std::string digits;
  // Counts the digits before the decimal point: 123.45 is "12345" with point 3, and 0.05 is "5"
  // with point -1.
  int point = 0;

  // Reads '0' on both sides of the stored digits, which supplies leading and trailing zeros
  // without storing them.
  char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  void RoundToPlaces(int places) {
    // The number of leading digits that survive. It is negative when the value lies far below the
    // last place, and At then gives '0', so it rounds to nothing.
    const int kept = point + places;
    if (kept >= std::ssize(digits)) return;
    const bool up = At(kept) >= '5';
    digits.resize(std::max(kept, 0));
    if (!up) return;
    while (!digits.empty() && digits.back() == '9') digits.pop_back();
    // All kept digits were nines, so the carry makes a new leading digit: 0.996 to two places goes
    // from "99" to "1" with point 1, which is 1.00.
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
};

struct Pattern {
  std::string_view prefix, suffix;
  int leastWhole = 1, leastPlaces = 0, mostPlaces = 20;
  bool grouped = false;
};

template <std::integral Integer>
Decimal ToDecimal(Integer number) {
  std::string digits = std::to_string(number);
  const bool negative = digits[0] == '-';
  digits.erase(0, negative);
  return {negative, digits, static_cast<int>(digits.size())};
}

template <std::floating_point Real>
Decimal ToDecimal(Real number) {
  // Few enough digits to hide binary noise: 0.1 + 0.2 as a double reads as 0.3, and 2.675 rounds
  // to 2.68 at two places.
  constexpr int kDigits = std::is_same_v<Real, float> ? 7 : 15;
  char text[32];
  char* end = std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific, kDigits - 1).ptr;
  // The text is one digit, a point, kDigits - 1 digits and 'e', so the exponent starts at kDigits
  // + 2. The 1 added below moves the point from after the first digit to before it.
  const std::string exponent(text + kDigits + 2, end);
  return {number < 0, text[0] + std::string(text + 2, kDigits - 1), std::stoi(exponent) + 1};
}

Pattern ParsePattern(std::string_view text) {
  if (text.empty()) return {};
  if (std::string_view("NnFfDd").find(text[0]) != text.npos && text.find_first_not_of("0123456789", 1) == text.npos) {
    const bool whole = text[0] == 'D' || text[0] == 'd';
    // from_chars leaves this default alone when no digits follow, so "N" means N2 and "D" means
    // D1.
    int count = whole ? 1 : 2;
    std::from_chars(text.data() + 1, text.data() + text.size(), count);
    if (whole) return {.leastWhole = count, .mostPlaces = 0};
    return {.leastPlaces = count, .mostPlaces = count, .grouped = text[0] == 'N' || text[0] == 'n'};
  }
  const std::size_t first = text.find_first_of("0#."), last = text.find_last_of("0#");
  if (last == text.npos) Fail("bad number pattern '" + std::string(text) + "'");
  const std::string_view body = text.substr(first, last + 1 - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view places = body.substr(std::min(whole.size() + 1, body.size()));
  // Starts at the first '0', since a '#' before it forces no digit. In "#,##0.0#" this is "0",
  // giving at least one whole digit, at least one place and at most two.
  const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
  return {text.substr(0, first),
          text.substr(last + 1),
          static_cast<int>(std::ssize(forced) - std::count(forced.begin(), forced.end(), ',')),
          static_cast<int>(places.rfind('0') + 1),
          static_cast<int>(places.size()),
          whole.find(',') != whole.npos};
}

void AppendNumber(std::string& out, Decimal number, std::string_view patternText) {
  const Pattern pattern = ParsePattern(patternText);
  // Must come before rounding: 0.256 with "0%" becomes 25.6 and then 26%.
  if (patternText.find('%') != patternText.npos) number.point += 2;
  number.RoundToPlaces(pattern.mostPlaces);
  // Drops the sign of a value rounded to zero, so -0.004 shows as 0.00, and resets the point,
  // without which a zero under "0%" would print as 000%.
  if (number.IsZero()) number = {};

  if (number.negative) out += '-';
  out += pattern.prefix;
  // Counts down the whole digits still to write. 7 with D3 starts at 3 and reads two padding
  // zeros; 1234567 grouped gets commas after the digits at left = 7 and left = 4.
  for (int left = std::max(number.point, pattern.leastWhole); left > 0; --left) {
    out += number.At(number.point - left);
    if (pattern.grouped && left % 3 == 1 && left > 1) out += ',';
  }
  int places = pattern.mostPlaces;
  while (places > pattern.leastPlaces && number.At(number.point + places - 1) == '0') --places;
  if (places > 0) out += '.';
  for (int i = 0; i < places; ++i) out += number.At(number.point + i);
  out += pattern.suffix;
}

void AppendArgument(std::string& out, const FormatArgument& argument, std::string_view pattern) {
  std::visit(
      [&]<class T>(T value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          out += value;
        } else if (std::isfinite(value)) {
          AppendNumber(out, ToDecimal(value), pattern);
        } else {
          out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        }
      },
      argument.value);
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string out;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    // A doubled brace is written once and its twin skipped. A lone '}' is copied as it stands.
    const bool escaped = (c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c;
    if (c != '{' || escaped) {
      out += c;
      at += escaped;
      continue;
    }
    const std::size_t close = format.find('}', at);
    const std::string_view placeholder = format.substr(at + 1, close - at - 1);
    // Starting out of range makes a placeholder with no readable index, such as "{}", fail the
    // check below.
    std::size_t index = arguments.size();
    std::from_chars(placeholder.data(), placeholder.data() + placeholder.size(), index);
    if (close == format.npos || index >= arguments.size()) Fail("cannot fill the text '" + std::string(format) + "'");
    const std::size_t colon = placeholder.find(':');
    AppendArgument(out, arguments.begin()[index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    at = close;
  }
  return out;
}

}  // namespace engine
