/*
 * Reads an expression by recursive descent into a tree of Expression nodes, and evaluates nothing.
 * The parser eats text from the front of one view: binary works through the rows of operators,
 * unary handles signs and powers, and atom reads brackets, texts, numbers and names. The dialect
 * switches the parts in which the two languages differ. The first mismatch throws an
 * ExpressionError that quotes the text still unread.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace bake {
namespace {

using Kind = Expression::Kind;

// From the loosest binding to the tightest; within a row, an operator comes before its own prefix.
const std::array<std::vector<std::string_view>, 5> kLoosestFirst{
    {{"||"}, {"&&"}, {"<=", ">=", "==", "!=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

class Parser {
 public:
  Parser(std::string_view text, const Dialect& dialect) : rest(text), dialect(dialect) {}

  Expression Whole() {
    Expression whole = binary(0);
    skipBlanks();
    // Two operands in a row end up here: "1 2" gives "expected an operator before 2".
    if (!rest.empty()) fail("an operator");
    return whole;
  }

  Expression Bracketed() {
    expect("(");
    Expression inner = binary(0);
    expect(")");
    return inner;
  }

  std::size_t Left() const { return rest.size(); }

 private:
  // Each level reads its operands one level tighter and loops over its own signs, so equal signs
  // group from the left: 8-3-2 becomes (8-3)-2.
  Expression binary(std::size_t level) {
    if (level == kLoosestFirst.size()) return unary();
    const auto& signs = kLoosestFirst[level];
    Expression left = binary(level + 1);
    for (;;) {
      // `take` consumes the sign it finds, so the order within a row matters: with "<" tried
      // first, "a<=b" would leave "=b" behind.
      const auto sign = std::find_if(signs.begin(), signs.end(), [&](std::string_view s) { return take(s); });
      if (sign == signs.end()) return left;
      left = operation(*sign, {std::move(left), binary(level + 1)});
    }
  }

  // The sign is read before the power, so -2^2 is -(2^2). The exponent is again a unary, which
  // allows 2^-1 and makes 2^3^2 into 2^(3^2).
  Expression unary() {
    if (take("-")) return operation("-", {unary()});
    if (dialect.Not && take("!")) return operation("!", {unary()});
    Expression base = atom();
    if (!dialect.Power || !take("^")) return base;
    return operation("^", {std::move(base), unary()});
  }

  Expression atom() {
    if (take("(")) {
      Expression inner = binary(0);
      expect(")");
      return inner;
    }
    const std::string_view quote(&dialect.Quote, 1);
    if (take(quote)) {
      // Blanks inside the quotes are kept, and there is no escape for the quote itself. An
      // unclosed text runs to the end, where `expect` fails.
      Expression text = Expression::Text(takeWhile([&](char c) { return c != dialect.Quote; }));
      expect(quote);
      return text;
    }
    if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
      return number();
    }
    return name();
  }

  Expression number() {
    Expression number;
    // from_chars also takes an exponent, as in 1.5e3. A lone "." or a value too large for a double
    // fails.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number.Number);
    if (error != std::errc()) fail("a number");
    number.Word = rest.substr(0, end - rest.data());
    rest.remove_prefix(number.Word.size());
    return number;
  }

  Expression name() {
    if (dialect.Parameters) take("$");
    Expression name{.Type = Kind::Name, .Word = takeWhile(IsNameChar)};
    if (name.Word.empty()) fail("a number or a name");
    if (take("(")) {
      name.Type = Kind::Call;
      // At least one argument is read, so "f()" is an error.
      do name.Operands.push_back(binary(0));
      while (takeOneOf(dialect.Separators));
      expect(")");
    }
    // Counted back from the end of the whole text, with blanks after the name already skipped: for
    // "a.b.0" it is 4, and Members gets "b" and "0".
    name.Rest = rest.size();
    while (dialect.Parameters && rest.size() > 1 && rest[0] == '.' && IsNameChar(rest[1])) {
      rest.remove_prefix(1);
      name.Members.push_back(takeWhile(IsNameChar));
    }
    return name;
  }

  static Expression operation(std::string_view sign, std::vector<Expression> operands) {
    return {.Type = Kind::Operator, .Word = std::string(sign), .Operands = std::move(operands)};
  }

  std::string takeWhile(const auto& belongs) {
    const auto end = std::find_if_not(rest.begin(), rest.end(), belongs);
    std::string taken(rest.begin(), end);
    rest.remove_prefix(taken.size());
    return taken;
  }

  void skipBlanks() {
    takeWhile([](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  }

  bool take(std::string_view token) {
    // Blanks are skipped even when the token is absent. `atom` relies on this when it looks
    // straight at the first character for a digit.
    skipBlanks();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  bool takeOneOf(std::string_view tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const char& token) { return take({&token, 1}); });
  }

  void expect(std::string_view token) {
    if (!take(token)) fail("'" + std::string(token) + "'");
  }

  [[noreturn]] void fail(const std::string& expected) const {
    throw ExpressionError("expected " + expected + (rest.empty() ? " at the end" : " before " + std::string(rest)));
  }

  // Neither the text nor the dialect is copied, so both must outlive the parser.
  std::string_view rest;
  const Dialect& dialect;
};

// The signs %, ==, !=, && and || are not here, so ArithmeticOf gives null for them and the caller
// must handle that.
const std::map<std::string_view, Arithmetic> kArithmetic{
    {"+", [](double a, double b) { return a + b; }},           {"-", [](double a, double b) { return a - b; }},
    {"*", [](double a, double b) { return a * b; }},           {"/", [](double a, double b) { return a / b; }},
    {"^", [](double a, double b) { return std::pow(a, b); }},  {"<", [](double a, double b) { return double(a < b); }},
    {"<=", [](double a, double b) { return double(a <= b); }}, {">", [](double a, double b) { return double(a > b); }},
    {">=", [](double a, double b) { return double(a >= b); }},
};

}  // namespace

Expression ParseExpression(std::string_view text, const Dialect& dialect) { return Parser(text, dialect).Whole(); }

Expression ParseBracketed(std::string_view& text, const Dialect& dialect) {
  Parser parser(text, dialect);
  Expression inner = parser.Bracketed();
  // Reached only on success, so after an error `text` is unchanged. "(a+1) b" leaves " b".
  text.remove_prefix(text.size() - parser.Left());
  return inner;
}

// The cast is needed because isalnum is undefined for negative values, which a plain char can
// hold.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Arithmetic ArithmeticOf(std::string_view sign) {
  const auto found = kArithmetic.find(sign);
  return found == kArithmetic.end() ? nullptr : found->second;
}

}  // namespace bake
