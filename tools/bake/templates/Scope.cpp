#include "bake/templates/Scope.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/core/Random.h"

namespace bake {
namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// From the loosest binding to the tightest; within a row, an operator comes before its own prefix.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

class Evaluator {
 public:
  Evaluator(const Value& source, const Scope& scope) : source(source), scope(scope), rest(source.text) {}

  Value Interpolate() {
    Value result = Text("");
    while (!rest.empty()) {
      if (rest[0] != '$' || rest.size() == 1 || (rest[1] != '(' && !IsNameChar(rest[1]))) {
        result.text += rest[0];
        rest.remove_prefix(1);
        continue;
      }
      const bool first = rest.size() == source.text.size();
      rest.remove_prefix(1);
      Value piece = rest[0] == '(' ? Operand() : Members(Parameter(Name()));
      if (first && rest.empty()) return piece;
      if (!piece.IsText()) source.Fail("only a single value can stand inside '" + source.text + "'");
      result.text += piece.text;
    }
    return result;
  }

 private:
  Value Text(std::string text) const { return {Value::Kind::Text, {}, std::move(text), {}, source.file, source.line}; }
  Value Number(double number) const { return Text(fmt::format("{:.12g}", number + 0.0)); }

  bool Accept(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) source.Fail(fmt::format("expected '{}' in '{}'", token, source.text));
  }

  template <class Test>
  std::string TakeWhile(Test test) {
    std::size_t length = 0;
    while (length < rest.size() && test(rest[length])) ++length;
    std::string taken(rest.substr(0, length));
    rest.remove_prefix(length);
    return taken;
  }

  std::string Name() { return TakeWhile(IsNameChar); }

  const Value& Parameter(const std::string& name) const {
    const Value* value = scope.Find(name);
    if (!value) source.Fail(fmt::format("unknown parameter '{}' in '{}'", name, source.text));
    return *value;
  }

  Value Members(const Value& start) {
    const Value* value = &start;
    while (!value->IsText() && rest.size() > 1 && rest[0] == '.' && IsNameChar(rest[1])) {
      rest.remove_prefix(1);
      const std::string name = Name();
      const bool indexed = value->IsList() && IsDigit(name[0]) && std::stoul(name) < value->items.size();
      value = indexed ? &value->items[std::stoul(name)] : value->Find(name);
      if (!value) source.Fail(fmt::format("no member '{}' in '{}'", name, source.text));
    }
    return *value;
  }

  Value Expression(std::size_t level = 0) {
    if (level == kOperators.size()) return Operand();
    Value left = Expression(level + 1);
    for (auto op = kOperators[level].begin(); op != kOperators[level].end();) {
      if (Accept(*op)) {
        left = Number(Apply(*op, left, Expression(level + 1)));
        op = kOperators[level].begin();
      } else {
        ++op;
      }
    }
    return left;
  }

  static double Apply(std::string_view op, const Value& left, const Value& right) {
    if (op == "||") return IsTrue(left) || IsTrue(right);
    if (op == "&&") return IsTrue(left) && IsTrue(right);
    if (op == "==") return left.text == right.text;
    if (op == "!=") return left.text != right.text;
    const double a = left.AsNumber(), b = right.AsNumber();
    switch (op[0]) {
      case '<': return op.size() == 2 ? a <= b : a < b;
      case '>': return op.size() == 2 ? a >= b : a > b;
      case '+': return a + b;
      case '-': return a - b;
      case '*': return a * b;
      case '/': return a / b;
      default: return a - b * std::floor(a / b);
    }
  }

  Value Operand() {
    if (Accept("-")) return Number(-Operand().AsNumber());
    if (Accept("!")) return Number(!IsTrue(Operand()));
    if (Accept("(")) {
      Value inner = Expression();
      Expect(")");
      return inner;
    }
    if (Accept("'")) {
      Value text = Text(TakeWhile([](char c) { return c != '\''; }));
      Expect("'");
      return text;
    }
    if (!rest.empty() && (IsDigit(rest[0]) || rest[0] == '.')) {
      return Text(TakeWhile([](char c) { return IsDigit(c) || c == '.'; }));
    }
    Accept("$");
    const std::string name = Name();
    if (!rest.starts_with('(')) return Members(Parameter(name));
    Expect("(");
    std::vector<Value> arguments;
    do {
      arguments.push_back(Expression());
    } while (Accept(";") || Accept(","));
    Expect(")");
    return Members(Function(name, arguments));
  }

  Value Function(const std::string& name, const std::vector<Value>& arguments) {
    const auto is = [&](std::string_view wanted, std::size_t count) {
      return name == wanted && arguments.size() == count;
    };
    const auto number = [&](std::size_t index) { return arguments[index].AsNumber(); };
    if (is("floor", 1)) return Number(std::floor(number(0)));
    if (is("abs", 1)) return Number(std::abs(number(0)));
    if (is("sin", 1)) return Number(std::sin(number(0) * engine::kDegToRad));
    if (is("cos", 1)) return Number(std::cos(number(0) * engine::kDegToRad));
    if (is("min", 2)) return Number(std::min(number(0), number(1)));
    if (is("max", 2)) return Number(std::max(number(0), number(1)));
    if (is("if", 3)) return arguments[IsTrue(arguments[0]) ? 1 : 2];
    if (is("pad", 2)) return Text(fmt::format("{:0{}}", arguments[0].AsInteger(), arguments[1].AsInteger()));
    if (is("count", 1)) return Number(static_cast<double>(arguments[0].items.size()));
    if (is("pick", 2) && !arguments[0].items.empty()) {
      const auto count = std::ssize(arguments[0].items);
      return arguments[0].items[(static_cast<std::int64_t>(std::floor(number(1))) % count + count) % count];
    }
    if (is("rand", 2)) {
      const std::string place = fmt::format("{} {} {} {}", source.key, source.text, source.line, rest.size());
      engine::RandomStream stream(scope.seed ^ std::hash<std::string>()(place));
      return Number(number(0) + (number(1) - number(0)) * stream.Value());
    }
    source.Fail(fmt::format("no function {} fits these {} arguments", name, arguments.size()));
  }

  const Value& source;
  const Scope& scope;
  std::string_view rest;
};

}  // namespace

void Scope::Bind(std::string_view name, Value value) {
  value.key = name;
  seed = engine::RandomStream(seed ^ std::hash<std::string>()(value.text)).Next();
  bindings.push_back(std::move(value));
}

const Value* Scope::Find(std::string_view name) const {
  for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
    if (binding->key == name) return &*binding;
  }
  return outer ? outer->Find(name) : nullptr;
}

bool IsTrue(const Value& value) {
  return value.IsText() ? !value.text.empty() && value.text != "0" && value.text != "false" : !value.items.empty();
}

Value Substitute(const Value& text, const Scope& scope) {
  if (text.text.find('$') == std::string::npos) return text;
  Value result = Evaluator(text, scope).Interpolate();
  result.key = text.key;
  return result;
}

}  // namespace bake
