/*
 * Turns the formulas of tables.yaml into semicolon-separated text, one sheet for each table.
 * GenerateTables first collects the shared definitions; for each table, Generate then has
 * RowScopes build one scope of variables per row, and Cell evaluates each column in each of them.
 * Errors travel as exceptions that carry a source line, and are reported either for one table or,
 * when they strike outside the tables, for the whole file.
 */
#include "bake/tables/TableSheet.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <cmath>

#include "bake/tables/Formula.h"
#include "data/tables/TableText.h"

namespace bake {
namespace {

using skarn::eTable;

// YAML marks count lines from 0, while reports count from 1.
int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

struct SourceError : std::runtime_error {
  SourceError(int line, const std::string& what) : std::runtime_error(what), Line(line) {}
  int Line;
};

// Gives the errors of a formula their line.
auto AtLine(int line, const auto& work) {
  // Only ExpressionError is translated, so a SourceError from further in keeps the more exact line
  // it already has.
  try {
    return work();
  } catch (const ExpressionError& error) {
    throw SourceError(line, error.what());
  }
}

struct Entry {
  std::string Name;
  Expression Value;
  int Line = 0;

  FormulaValue In(const FormulaScope& scope) const {
    return AtLine(Line, [&] { return scope.Evaluate(Value); });
  }
};

// A map of formulas; with `quotesMakeText`, a value that YAML quotes is a text instead.
std::vector<Entry> ReadEntries(const YAML::Node& map, bool quotesMakeText = false) {
  std::vector<Entry> entries;
  for (const auto& item : map) {
    // Throws a YAML exception when the value is a list or a map, as a formula must be a single
    // scalar.
    const std::string text = item.second.as<std::string>();
    // yaml-cpp gives a quoted scalar the tag "!", which is how "12" in quotes is told from a plain
    // 12.
    const bool isText = quotesMakeText && item.second.Tag() == "!";
    const int line = LineOf(item.first);
    entries.push_back({item.first.as<std::string>(),
                       isText ? Expression::Text(text) : AtLine(line, [&] { return ParseFormula(text); }), line});
  }
  return entries;
}

std::vector<FormulaScope> Repeated(const std::vector<FormulaScope>& rows, const std::string& name,
                                   const YAML::Node& range) {
  const std::string text = range.as<std::string>();
  const std::size_t dots = text.find("..");
  // Without dots, substr takes the whole text, and the missing second number then causes the
  // error.
  const auto first = skarn::ParseInt(text.substr(0, dots));
  const auto last = dots == std::string::npos ? std::nullopt : skarn::ParseInt(text.substr(dots + 2));
  if (!first || !last) throw SourceError(LineOf(range), "expected a range such as 0..100");

  std::vector<FormulaScope> repeated;
  // Both ends are included and each row is copied for each value: 2 rows with 0..2 become 6, with
  // the new variable changing fastest. A range that runs backwards leaves no rows.
  for (const FormulaScope& row : rows) {
    for (int value = *first; value <= *last; ++value) repeated.emplace_back(row).Set(name, double(value));
  }
  return repeated;
}

std::vector<FormulaScope> RowScopes(const YAML::Node& table, const FormulaScope& shared) {
  std::vector<FormulaScope> rows;
  for (const YAML::Node& listed : table["each"]) {
    FormulaScope& row = rows.emplace_back(&shared);
    // Each value is set before the next is evaluated in the same scope, so later entries of a row
    // can use earlier ones.
    for (const Entry& entry : ReadEntries(listed, true)) row.Set(entry.Name, entry.In(row));
  }
  // A table without `each` starts from a single row, which `for` can multiply. An `each` that is
  // present but empty gives no rows.
  if (!table["each"]) rows.emplace_back(&shared);
  for (const auto& range : table["for"]) rows = Repeated(rows, range.first.as<std::string>(), range.second);
  // Runs after the ranges, so a `let` can use their variables as well as those of `each`, and any
  // `let` above it.
  for (const Entry& entry : ReadEntries(table["let"])) {
    for (FormulaScope& row : rows) row.Set(entry.Name, entry.In(row));
  }
  return rows;
}

std::string Cell(const Entry& column, const FormulaScope& row) {
  const FormulaValue value = column.In(row);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // The sheet has no way to escape its separators, so a text that holds one would shift the
    // cells after it.
    if (text->find_first_of(";\r\n") == std::string::npos) return *text;
    throw SourceError(column.Line, "a text cannot hold a semicolon or a line break");
  }
  const double number = std::get<double>(value);
  if (!std::isfinite(number)) throw SourceError(column.Line, column.Name + " is not a finite number in every row");
  // Whole numbers are written without a fraction or exponent, so 2.0 becomes 2. Others keep 12
  // significant digits, which hides rounding noise: 0.1 + 0.2 becomes 0.3.
  const bool isWhole = number == std::floor(number) && std::abs(number) < 1e15;
  return isWhole ? fmt::format("{:.0f}", number) : fmt::format("{:.12g}", number);
}

TableSheet Generate(const YAML::Node& table, const FormulaScope& shared) {
  for (const auto& field : table) {
    const std::string name = field.first.as<std::string>();
    // A misspelt field would otherwise be ignored and the table come out wrong without an error.
    if (!std::set<std::string>{"each", "for", "let", "columns"}.contains(name)) {
      throw SourceError(LineOf(field.first), "unknown field " + name);
    }
  }
  const std::vector<Entry> columns = ReadEntries(table["columns"]);
  TableSheet sheet;
  const auto addLine = [&](const auto& cell) {
    // Comparing addresses finds the last column, which ends the line. Columns ID and EXP give
    // "ID;EXP", then a line such as "1;60".
    for (const Entry& column : columns) sheet.Text += cell(column) + (&column == &columns.back() ? "\n" : ";");
  };
  for (const Entry& column : columns) sheet.Columns.push_back({column.Name, column.Line});
  addLine([](const Entry& column) { return column.Name; });
  for (const FormulaScope& row : RowScopes(table, shared)) {
    addLine([&](const Entry& column) { return Cell(column, row); });
  }
  return sheet;
}

}  // namespace

int TableSheet::LineOf(std::string_view column) const {
  for (const Column& candidate : Columns) {
    if (candidate.Name == column) return candidate.Line;
  }
  return Line;
}

TableSheets GenerateTables(BakeContext& context) {
  const fs::path file = context.Content / "tables/tables.yaml";
  const auto reporting = [&](const auto& work) {
    try {
      work();
    } catch (const SourceError& error) {
      context.Error(file, error.Line, error.what());
    } catch (const YAML::Exception& error) {
      context.Error(file, error.mark.line + 1, error.msg);
    }
  };

  TableSheets sheets;
  // A failure out here, in loading or in `define`, ends the run before the tables are reached and
  // leaves the result empty.
  reporting([&] {
    YAML::Node source = YAML::Load(ReadAll(file));
    FormulaScope shared;
    for (const Entry& entry : ReadEntries(source["define"])) {
      // The key is parsed as a formula too, and the value is handed over unevaluated.
      AtLine(entry.Line, [&] { shared.Define(ParseFormula(entry.Name), entry.Value); });
    }
    for (const auto& table : source["tables"]) {
      // The inner guard keeps a failure within its own table, so the ones after it are still
      // generated.
      reporting([&] {
        const eTable id = engine::ParseEnum<eTable>(table.first.Scalar()).value_or(eTable::Index);
        // A name that ParseEnum does not know becomes Index, so unknown names and Index itself are
        // refused by the same test.
        if (id == eTable::Index || id == eTable::Localize || sheets.contains(id)) {
          throw SourceError(LineOf(table.first), "unknown or repeated table " + table.first.Scalar());
        }
        TableSheet sheet = Generate(table.second, shared);
        sheet.File = file;
        sheet.Line = LineOf(table.first);
        sheets.emplace(id, std::move(sheet));
      });
    }
  });
  return sheets;
}

}  // namespace bake
