#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/Expression.h"

namespace bake {

using FormulaValue = std::variant<double, std::string>;

// A formula of the tables. The head of content/tables/tables.yaml describes the language.
Expression ParseFormula(std::string_view text);

// The names a formula can use: variables and functions of its own, then those of the enclosing scope.
class FormulaScope {
 public:
  explicit FormulaScope(const FormulaScope* outer = nullptr) : outer(outer) {}

  void Set(const std::string& name, FormulaValue value) { variables[name] = std::move(value); }
  // `head` is a name, or a name with parameters as in "HP(s)". The body is evaluated anew at each use.
  void Define(const Expression& head, Expression body);

  FormulaValue Evaluate(const Expression& formula) const { return evaluate(formula, 0); }
  double Number(const Expression& formula) const;

 private:
  struct Function {
    std::vector<std::string> Parameters;
    Expression Body;
  };

  FormulaValue evaluate(const Expression& formula, int depth) const;
  FormulaValue call(const Function& function, std::vector<FormulaValue> arguments, int depth) const;

  const FormulaScope* outer;
  std::map<std::string, FormulaValue> variables;
  std::map<std::string, Function> functions;
};

}  // namespace bake
