#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct ExpressionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What sets apart the content's two expression languages, which share their grammar: || && comparisons + - * / %
// from the loosest, then a sign, numbers, texts, names and calls, and brackets.
struct Dialect {
  char Quote;                   // around a text
  std::string_view Separators;  // between the arguments of a call
  bool Power;                   // a ^ b, from the right and binding tighter than a sign
  bool Not;                     // !a
  bool Parameters;              // $a as well as a, and members as in a.b.0
};

// The tables' formulas: the head of content/tables/tables.yaml describes them.
inline constexpr Dialect kFormulas{.Quote = '"', .Separators = ",", .Power = true, .Not = false, .Parameters = false};
// The `$(expression)` of templates, inside YAML that has double quotes of its own: docs/content.md describes them.
inline constexpr Dialect kTemplateExpressions{
    .Quote = '\'', .Separators = ";,", .Power = false, .Not = true, .Parameters = true};

struct Expression {
  enum class Kind : std::uint8_t { Number, Text, Name, Call, Operator };

  Kind Type = Kind::Number;
  std::string Word;  // the number as written, the text, the name, or the operator's sign
  double Number = 0;
  std::vector<std::string> Members;  // what follows a name or a call, as in a.b.0
  std::vector<Expression> Operands;  // the arguments of a call; the one or two sides of an operator
  std::size_t Rest = 0;              // of a name or a call: how many characters follow it, before its members

  static Expression Text(std::string text) { return {.Type = Kind::Text, .Word = std::move(text)}; }
};

// Reads all of `text` as one expression.
Expression ParseExpression(std::string_view text, const Dialect& dialect);
// Reads "(expression)" at the start of `text`, and moves `text` on past it.
Expression ParseBracketed(std::string_view& text, const Dialect& dialect);

bool IsNameChar(char c);

// The operators whose meaning the languages share: + - * / ^ and the four orderings, which give 1 or 0. Null for any
// other sign.
using Arithmetic = double (*)(double, double);
Arithmetic ArithmeticOf(std::string_view sign);

}  // namespace bake
