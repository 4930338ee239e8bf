#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skarn {

// Lines end in "\n", "\r" or "\r\n". A line end after the last line adds no line.
std::vector<std::string_view> SplitLines(std::string_view text);
std::string_view Trimmed(std::string_view text);
// Decimal, with an optional sign and blanks around it.
std::optional<std::int64_t> ParseWhole(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

struct MalformedTable : std::runtime_error {
  MalformedTable(const std::string& what, std::size_t column) : std::runtime_error(what), Column(column) {}
  std::size_t Column;
};

// One row of a table, read column by column from the left. Numbers never depend on the locale.
// A missing or unreadable column throws `MalformedTable`.
class TableRow {
 public:
  // The rows under the header line. They point into `text`.
  static std::vector<TableRow> Split(std::string_view text);
  explicit TableRow(std::string_view line) : line(line) {}

  std::string_view Text();
  int Int();
  std::int64_t Long();
  std::int64_t LongAny();  // may hold thousands separators
  float Float();
  double Double();
  double DoubleAny();  // may hold a currency sign, or stand in parentheses for a minus
  double Rounded();    // to a whole number, half to even
  int RoundedInt();

 private:
  template <class T>
  T required(std::optional<T> value, const char* form) const;

  std::string_view line;
  std::string_view last;
  std::size_t next = 0;  // an offset into the line
  std::size_t columnsRead = 0;
};

}  // namespace skarn
