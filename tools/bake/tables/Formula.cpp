#include "bake/tables/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

constexpr int kMaxCallDepth = 50;

class Parser {
 public:
  explicit Parser(std::string_view text) : rest(text) {}

  Formula Whole() {
    Formula formula = binary(0);
    skipBlanks();
    if (!rest.empty()) fail("an operator");
    return formula;
  }

 private:
  Formula binary(std::size_t level) {
    static const std::vector<std::vector<std::string>> kLoosestFirst{
        {"||"}, {"&&"}, {"<=", ">=", "==", "!=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == kLoosestFirst.size()) return power();
    const auto& signs = kLoosestFirst[level];
    Formula left = binary(level + 1);
    for (;;) {
      const auto sign = std::find_if(signs.begin(), signs.end(), [&](const std::string& s) { return take(s); });
      if (sign == signs.end()) return left;
      left = {*sign, {std::move(left), binary(level + 1)}};
    }
  }

  Formula power() {
    if (take("-")) return {"-", {Formula{.Literal = 0.0}, power()}};
    Formula base = atom();
    return take("^") ? Formula{"^", {std::move(base), power()}} : base;
  }

  Formula atom() {
    if (take("(")) {
      Formula inner = binary(0);
      expect(")");
      return inner;
    }
    if (take("\"")) {
      Formula text{.Literal = takeWhile([](int c) { return c != '"'; })};
      expect("\"");
      return text;
    }
    return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())) ? number() : name();
  }

  Formula number() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
    if (error != std::errc()) fail("a number");
    rest = {end, rest.end()};
    return {.Literal = value};
  }

  Formula name() {
    Formula formula{takeWhile([](int c) { return std::isalnum(c) || c == '_'; })};
    if (formula.Operation.empty()) fail("a number or a name");
    if (take("(")) {
      do formula.Operands.push_back(binary(0));
      while (take(","));
      expect(")");
    }
    return formula;
  }

  std::string takeWhile(bool (*belongs)(int)) {
    const auto end = std::find_if_not(rest.begin(), rest.end(), [&](unsigned char c) { return belongs(c); });
    std::string taken(rest.begin(), end);
    rest.remove_prefix(taken.size());
    return taken;
  }

  void skipBlanks() {
    takeWhile([](int c) { return std::isspace(c) != 0; });
  }

  bool take(std::string_view token) {
    skipBlanks();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void expect(const std::string& token) {
    if (!take(token)) fail(token);
  }

  [[noreturn]] void fail(const std::string& expected) const {
    throw FormulaError("expected " + expected + (rest.empty() ? " at the end" : " before " + std::string(rest)));
  }

  std::string_view rest;
};

using Values = std::vector<FormulaValue>;

double NumberOf(const FormulaValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  throw FormulaError("\"" + std::get<std::string>(value) + "\" is not a number");
}

double ToSignificant(double value, double digits) {
  if (value == 0) return 0;
  const double places = digits - 1 - std::floor(std::log10(std::abs(value)));
  const double scale = std::pow(10, std::abs(places));
  return places > 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
}

const std::map<std::string, double (*)(double)> kUnary{
    {"round", [](double x) { return std::round(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"log10", [](double x) { return std::log10(x); }},
};

const std::map<std::string, double (*)(double, double)> kBinary{
    {"+", [](double a, double b) { return a + b; }},
    {"-", [](double a, double b) { return a - b; }},
    {"*", [](double a, double b) { return a * b; }},
    {"/", [](double a, double b) { return a / b; }},
    {"%", [](double a, double b) { return std::fmod(a, b); }},
    {"^", [](double a, double b) { return std::pow(a, b); }},
    {"<", [](double a, double b) { return double(a < b); }},
    {"<=", [](double a, double b) { return double(a <= b); }},
    {">", [](double a, double b) { return double(a > b); }},
    {">=", [](double a, double b) { return double(a >= b); }},
    {"&&", [](double a, double b) { return double(a != 0 && b != 0); }},
    {"||", [](double a, double b) { return double(a != 0 || b != 0); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"sig", ToSignificant},
};

FormulaValue Pick(const Values& values) {
  const double index = NumberOf(values[0]);
  if (!(index >= 0 && index < double(values.size() - 1))) throw FormulaError("pick has no such choice");
  return values[std::size_t(index) + 1];
}

FormulaValue Band(const Values& values) {
  for (std::size_t i = 1; i + 1 < values.size(); i += 2) {
    if (NumberOf(values[0]) <= NumberOf(values[i])) return values[i + 1];
  }
  return values.back();
}

FormulaValue BuiltIn(const std::string& name, const Values& values) {
  const std::size_t count = values.size();
  if (count == 1 && kUnary.contains(name)) return kUnary.at(name)(NumberOf(values[0]));
  if (count == 2 && kBinary.contains(name)) return kBinary.at(name)(NumberOf(values[0]), NumberOf(values[1]));
  if (name == "==") return double(values[0] == values[1]);
  if (name == "!=") return double(values[0] != values[1]);
  if (name == "if" && count == 3) return values[NumberOf(values[0]) != 0 ? 1 : 2];
  if (name == "oneof" && count >= 2) return double(std::count(values.begin() + 1, values.end(), values[0]) > 0);
  if (name == "pick" && count >= 2) return Pick(values);
  if (name == "band" && count >= 2 && count % 2 == 0) return Band(values);
  throw FormulaError("unknown name " + name + (count ? " with " + std::to_string(count) + " arguments" : ""));
}

}  // namespace

Formula Formula::Parse(std::string_view text) { return Parser(text).Whole(); }

void FormulaScope::Define(const Formula& head, Formula body) {
  Function function{.Body = std::move(body)};
  for (const Formula& parameter : head.Operands) function.Parameters.push_back(parameter.Operation);
  if (!functions.emplace(head.Operation, std::move(function)).second) {
    throw FormulaError(head.Operation + " is defined twice");
  }
}

double FormulaScope::Number(const Formula& formula) const { return NumberOf(Evaluate(formula)); }

FormulaValue FormulaScope::evaluate(const Formula& formula, int depth) const {
  const std::string& name = formula.Operation;
  if (name.empty()) return formula.Literal;
  Values values;
  for (const Formula& operand : formula.Operands) values.push_back(evaluate(operand, depth));

  for (const FormulaScope* scope = this; scope; scope = scope->outer) {
    if (values.empty() && scope->variables.contains(name)) return scope->variables.at(name);
    const auto function = scope->functions.find(name);
    if (function != scope->functions.end() && function->second.Parameters.size() == values.size()) {
      if (depth == kMaxCallDepth) throw FormulaError(name + " is defined by itself");
      return scope->call(function->second, std::move(values), depth + 1);
    }
  }
  return BuiltIn(name, values);
}

FormulaValue FormulaScope::call(const Function& function, Values arguments, int depth) const {
  FormulaScope local(this);
  for (std::size_t i = 0; i < arguments.size(); ++i) local.Set(function.Parameters[i], std::move(arguments[i]));
  return local.evaluate(function.Body, depth);
}

}  // namespace bake
