/*
 * Cuts semicolon-separated text into rows and reads a row's columns from left to right as text or
 * numbers. `Split` drops the header and wraps each remaining line in a `TableRow`. Every numeric
 * reader takes its column through `Text`, parses it, and lets `required` turn an empty result into
 * `MalformedTable`. Rows keep views, so the table's text must outlive them.
 */
#include "data/tables/TableText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace skarn {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` takes no plus sign, so one is dropped here; "+-5" keeps its plus and is refused
  // rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // "12x" stops before its end and is refused, and `isfinite` refuses the "inf" and "nan" that
  // `from_chars` accepts.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Without(std::string_view text, std::string_view mark) {
  std::string rest(text);
  // `mark` must not be empty: it would be found again without end.
  for (std::size_t at; (at = rest.find(mark)) != std::string::npos;) rest.erase(at, mark.size());
  return rest;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<std::int64_t> ParseWhole(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::vector<TableRow> TableRow::Split(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<TableRow> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) rows.emplace_back(lines[i]);
  return rows;
}

std::string_view TableRow::Text() {
  // Past the last column `next` is one beyond the size, while "a;" leaves it equal to the size and
  // so yields a second, empty column.
  if (next > line.size()) throw MalformedTable("a row has too few columns", columnsRead);
  const std::size_t end = std::min(line.find(';', next), line.size());
  last = line.substr(next, end - next);
  next = end + 1;
  ++columnsRead;
  return last;
}

template <class T>
T TableRow::required(std::optional<T> value, const char* form) const {
  // `Text` has already counted the column, hence the minus 1; `last` quotes it as written, before
  // any marks were removed.
  if (!value) throw MalformedTable("\"" + std::string(last) + "\" is not " + form, columnsRead - 1);
  return *value;
}

int TableRow::Int() { return required(ParseInt(Text()), "a 32-bit whole number"); }
std::int64_t TableRow::Long() { return required(ParseWhole(Text()), "a 64-bit whole number"); }
std::int64_t TableRow::LongAny() { return required(ParseWhole(Without(Text(), ",")), "a 64-bit whole number"); }
float TableRow::Float() { return required(ParseNumber<float>(Without(Text(), ",")), "a single-precision number"); }
double TableRow::Double() { return required(ParseNumber<double>(Without(Text(), ",")), "a number"); }

double TableRow::DoubleAny() {
  std::string digits = Without(Without(Without(Trimmed(Text()), ","), "$"), "¤");
  // " ($1,234.50) " has become "(1234.50)" by now and turns into "-1234.50".
  if (digits.starts_with('(') && digits.ends_with(')')) digits = "-" + digits.substr(1, digits.size() - 2);
  return required(ParseNumber<double>(digits), "a number");
}

double TableRow::Rounded() { return std::nearbyint(DoubleAny()); }

int TableRow::RoundedInt() {
  const double value = Rounded();
  // The range is tested before the cast, as an oversized double has no defined int value; the
  // limit is symmetric, so -2147483648 is refused too.
  return required(std::abs(value) <= INT32_MAX ? std::optional(int(value)) : std::nullopt, "a 32-bit number");
}

}  // namespace skarn
