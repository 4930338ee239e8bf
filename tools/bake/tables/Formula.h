#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

using FormulaValue = std::variant<double, std::string>;

struct FormulaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An arithmetic expression. The head of content/tables/tables.yaml describes the language.
struct Formula {
  static Formula Parse(std::string_view text);

  std::string Operation;  // an operator, a function or a variable; empty for a literal
  std::vector<Formula> Operands;
  FormulaValue Literal;
};

// The names a formula can use: variables and functions of its own, then those of the enclosing scope.
class FormulaScope {
 public:
  explicit FormulaScope(const FormulaScope* outer = nullptr) : outer(outer) {}

  void Set(const std::string& name, FormulaValue value) { variables[name] = std::move(value); }
  // `head` is a name, or a name with parameters as in "HP(s)". The body is evaluated anew at each use.
  void Define(const Formula& head, Formula body);

  FormulaValue Evaluate(const Formula& formula) const { return evaluate(formula, 0); }
  double Number(const Formula& formula) const;

 private:
  struct Function {
    std::vector<std::string> Parameters;
    Formula Body;
  };

  FormulaValue evaluate(const Formula& formula, int depth) const;
  FormulaValue call(const Function& function, std::vector<FormulaValue> arguments, int depth) const;

  const FormulaScope* outer;
  std::map<std::string, FormulaValue> variables;
  std::map<std::string, Function> functions;
};

}  // namespace bake
