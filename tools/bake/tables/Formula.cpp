/*
 * Evaluates parsed formulas whose values are numbers or text. FormulaScope works out the operands
 * first, then looks for the name from the innermost scope outwards and falls back on the built-in
 * functions. Operators skip that search and go straight to BuiltIn, so a definition cannot replace
 * them. Because operands are computed before a function is chosen, no built-in can leave a branch
 * unevaluated.
 */
#include "bake/tables/Formula.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Counts function bodies within one another, not nested operands. Fifty fit, and a longer chain is
// reported as a self-definition even if it would end.
constexpr int kMaxCallDepth = 50;

using Values = std::vector<FormulaValue>;

double NumberOf(const FormulaValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  throw ExpressionError("\"" + std::get<std::string>(value) + "\" is not a number");
}

// Zero is returned early because its logarithm is not finite. For 1234 and 2 digits, places is -2
// and the result is 12 * 100 = 1200; for 0.01234 places is 3 and the result is 12 / 1000. Dividing
// by a whole power of ten avoids the error of multiplying by an inexact 0.001.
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

// Beside the shared arithmetic.
const std::map<std::string, Arithmetic> kBinary{
    {"%", [](double a, double b) { return std::fmod(a, b); }},
    {"&&", [](double a, double b) { return double(a != 0 && b != 0); }},
    {"||", [](double a, double b) { return double(a != 0 || b != 0); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"sig", ToSignificant},
};

// Choices count from 0 and a fraction is cut off: pick(1.9, a, b, c) gives b. The negated test
// also refuses a NaN, which could not be turned into an index.
FormulaValue Pick(const Values& values) {
  const double index = NumberOf(values[0]);
  if (!(index >= 0 && index < double(values.size() - 1))) throw ExpressionError("pick has no such choice");
  return values[std::size_t(index) + 1];
}

// Takes a value, then pairs of limit and result, then a fallback. Limits are inclusive and tried
// in order, so they should rise: band(7, 5, 10, 8, 20, 30) passes 5, stops at 8 and gives 20.
FormulaValue Band(const Values& values) {
  for (std::size_t i = 1; i + 1 < values.size(); i += 2) {
    if (NumberOf(values[0]) <= NumberOf(values[i])) return values[i + 1];
  }
  return values.back();
}

FormulaValue BuiltIn(const std::string& name, const Values& values) {
  const std::size_t count = values.size();
  if (count == 1 && kUnary.contains(name)) return kUnary.at(name)(NumberOf(values[0]));
  if (const Arithmetic shared = ArithmeticOf(name); shared && count == 2) {
    return shared(NumberOf(values[0]), NumberOf(values[1]));
  }
  if (count == 2 && kBinary.contains(name)) return kBinary.at(name)(NumberOf(values[0]), NumberOf(values[1]));
  // Values of different kinds compare as unequal rather than throwing, so 1 == "1" gives 0.
  if (name == "==") return double(values[0] == values[1]);
  if (name == "!=") return double(values[0] != values[1]);
  // Both results are already computed, so an error in the one not chosen still surfaces, and a
  // function that calls itself cannot stop by means of an if.
  if (name == "if" && count == 3) return values[NumberOf(values[0]) != 0 ? 1 : 2];
  if (name == "oneof" && count >= 2) return double(std::count(values.begin() + 1, values.end(), values[0]) > 0);
  if (name == "pick" && count >= 2) return Pick(values);
  if (name == "band" && count >= 2 && count % 2 == 0) return Band(values);
  throw ExpressionError("unknown name " + name + (count ? " with " + std::to_string(count) + " arguments" : ""));
}

}  // namespace

Expression ParseFormula(std::string_view text) { return ParseExpression(text, kFormulas); }

void FormulaScope::Define(const Expression& head, Expression body) {
  const auto isName = [](const Expression& name) { return name.Type == Expression::Kind::Name; };
  if (!isName(head) &&
      !(head.Type == Expression::Kind::Call && std::all_of(head.Operands.begin(), head.Operands.end(), isName))) {
    throw ExpressionError("expected a name to define, such as F or F(x)");
  }
  Function function{.Body = std::move(body)};
  for (const Expression& parameter : head.Operands) function.Parameters.push_back(parameter.Word);
  // F and F(x) clash within one scope, since the name alone is the key. An inner scope may define
  // the name again.
  if (!functions.emplace(head.Word, std::move(function)).second) {
    throw ExpressionError(head.Word + " is defined twice");
  }
}

double FormulaScope::Number(const Expression& formula) const { return NumberOf(Evaluate(formula)); }

FormulaValue FormulaScope::evaluate(const Expression& formula, int depth) const {
  using Kind = Expression::Kind;
  if (formula.Type == Kind::Number) return formula.Number;
  if (formula.Type == Kind::Text) return formula.Word;
  const std::string& name = formula.Word;
  Values values;
  // A sign is 0 - x, so that no table shows -0.
  if (formula.Type == Kind::Operator && formula.Operands.size() == 1) values.emplace_back(0.0);
  for (const Expression& operand : formula.Operands) values.push_back(evaluate(operand, depth));
  if (formula.Type == Kind::Operator) return BuiltIn(name, values);

  for (const FormulaScope* scope = this; scope; scope = scope->outer) {
    if (values.empty() && scope->variables.contains(name)) return scope->variables.at(name);
    const auto function = scope->functions.find(name);
    // A function with another number of parameters is passed over, so the search goes on to outer
    // scopes and the built-ins.
    if (function != scope->functions.end() && function->second.Parameters.size() == values.size()) {
      if (depth == kMaxCallDepth) throw ExpressionError(name + " is defined by itself");
      return scope->call(function->second, std::move(values), depth + 1);
    }
  }
  return BuiltIn(name, values);
}

// The new scope encloses itself in the one that holds the function, not in the caller's. A body
// therefore sees its parameters and the names around its definition, but not the caller's
// variables.
FormulaValue FormulaScope::call(const Function& function, Values arguments, int depth) const {
  FormulaScope local(this);
  for (std::size_t i = 0; i < arguments.size(); ++i) local.Set(function.Parameters[i], std::move(arguments[i]));
  return local.evaluate(function.Body, depth);
}

}  // namespace bake
