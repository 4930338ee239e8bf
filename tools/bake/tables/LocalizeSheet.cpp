/*
 * Builds one semicolon-separated table out of a text file per language. The English file sets
 * which ids exist, and each other language is laid over a copy of it, so the columns hold the same
 * ids and rows can be written without gaps. Mistakes are reported to the context with file and
 * line, and the English wording takes the place of a text that is missing or refused.
 */
#include "bake/tables/LocalizeSheet.h"

#include <fmt/core.h>

#include "data/tables/TableText.h"

namespace bake {
namespace {

using skarn::eLang;

struct Wording {
  std::string Text;  // as the table holds it: a backslash is a line break
  int Line = 0;
};

using Language = std::map<int, Wording>;

fs::path FileOf(const BakeContext& context, eLang language) {
  return context.Content / "text" / fmt::format("{}.txt", engine::EnumName(language));
}

// Gives why the text cannot stand in the table, or nothing.
const char* ToTableForm(std::string& text) {
  if (text.empty()) return "the text is empty";
  // The semicolon separates the table's columns, so one inside a text would shift the rest of its
  // row.
  if (text.find(';') != std::string::npos) return "a text cannot hold a semicolon";
  for (std::size_t at = 0; (at = text.find('\\', at)) != std::string::npos;) {
    // At the end of the text this reads the terminating null, so a lone final backslash is refused
    // too. Otherwise the n is erased and the backslash stays: a\nb becomes a\b.
    if (text[++at] != 'n') return "a backslash must be followed by n";
    text.erase(at, 1);
  }
  return nullptr;
}

Language ReadLanguage(BakeContext& context, const fs::path& file) {
  const std::string source = ReadAll(file);
  Language texts;
  int number = 0;
  for (std::string_view line : skarn::SplitLines(source)) {
    // Counted before blank lines and comments are skipped, so that reports match the file.
    ++number;
    line = skarn::Trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first equals sign splits the line, so a text may contain more of them.
    const std::size_t sign = line.find('=');
    const std::optional<int> id = skarn::ParseInt(line.substr(0, sign));
    if (!id || sign == std::string_view::npos) {
      context.Error(file, number, "expected id = text");
      continue;
    }
    std::string text(skarn::Trimmed(line.substr(sign + 1)));
    if (const char* reason = ToTableForm(text)) {
      // A refused text is not stored, so later checks treat its id as absent from this language.
      context.Error(file, number, reason);
    } else if (const auto [first, isNew] = texts.emplace(*id, Wording{text, number}); !isNew) {
      context.Error(file, number, fmt::format("text {} is already on line {}", *id, first->second.Line));
    }
  }
  return texts;
}

// Its placeholders and colour tags, in any order.
std::multiset<std::string> Markup(const std::string& text) {
  // A multiset also notices a mark used too often or too seldom. "{0} <color=red>x</color>" gives
  // "{0", "<color=red" and "</color"; an unclosed mark runs to the end of the text.
  std::multiset<std::string> marks;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = std::string_view(text).substr(at);
    if (rest.starts_with('{')) marks.emplace(rest.substr(0, rest.find('}')));
    if (rest.starts_with("<color") || rest.starts_with("</color")) marks.emplace(rest.substr(0, rest.find('>')));
  }
  return marks;
}

// The English, with each text that has a sound translation replaced by it.
Language Translated(BakeContext& context, const fs::path& file, const Language& english) {
  const Language translations = ReadLanguage(context, file);
  Language texts = english;
  for (const auto& [id, wording] : translations) {
    if (!english.contains(id)) {
      context.Error(file, wording.Line, fmt::format("text {} has no English", id));
    } else if (Markup(wording.Text) != Markup(english.at(id).Text)) {
      context.Error(file, wording.Line,
                    fmt::format("the placeholders or colour tags of text {} differ from the English", id));
    } else {
      // Reached only for ids the English has, so the result keeps exactly the English ids.
      texts[id] = wording;
    }
  }

  std::vector<int> missing;
  for (const auto& [id, wording] : english) {
    if (!translations.contains(id)) missing.push_back(id);
  }
  // When the bake is to keep going, the gaps are summed up in one report per file instead of one
  // per text. The ids come in rising order, so the first is the lowest.
  if (context.KeepGoing && !missing.empty()) {
    context.Error(file, 1,
                  fmt::format("texts missing: {}, from {} on; the English stands in", missing.size(), missing[0]));
  } else {
    for (const int id : missing) context.Error(file, 1, fmt::format("text {} is missing", id));
  }
  return texts;
}

}  // namespace

TableSheet GenerateLocalizeTable(BakeContext& context) {
  TableSheet sheet{.File = FileOf(context, eLang::EN), .Text = "ID"};
  const Language english = ReadLanguage(context, sheet.File);

  std::vector<Language> columns;
  for (const eLang language : skarn::kLocalizeColumns) {
    const fs::path file = FileOf(context, language);
    if (!fs::exists(file)) context.Error(file, 1, "the language has no file");
    // A language without a file gets the English as its column. The header grows in the same loop,
    // which keeps names and columns in step.
    columns.push_back(language != eLang::EN && fs::exists(file) ? Translated(context, file, english) : english);
    sheet.Text += fmt::format(";{}", engine::EnumName(language));
  }
  for (const auto& [id, wording] : english) {
    context.TextIds.insert(id);
    sheet.Text += fmt::format("\n{}", id);
    // The lookup relies on each column having all the English ids. With the columns Yes and Ja,
    // text 5 becomes the row 5;Yes;Ja.
    for (const Language& column : columns) sheet.Text += ";" + column.at(id).Text;
  }
  sheet.Text += "\n";
  return sheet;
}

}  // namespace bake
