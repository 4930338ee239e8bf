/*
 * Replaces the `$` references in a text with values from a chain of scopes. Substitute hands a
 * text that holds a `$` to an Evaluator, which eats it from the front, follows a `$name` as a path
 * and evaluates a `$(...)` as an expression tree. Numbers travel between operations as texts, so
 * what one step writes the next one reads again. Bind also moves the seed that rand() draws from,
 * so the order of bindings matters.
 */
#include "bake/templates/Scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/Expression.h"
#include "engine/core/Random.h"

namespace bake {
namespace {

using Kind = Expression::Kind;

// Works through one text once: `rest` is a view into source.text that only shrinks. The source and
// the scope are held by reference and must outlive it.
class Evaluator {
 public:
  Evaluator(const Value& source, const Scope& scope) : source(source), scope(scope), rest(source.text) {}

  // With n bound to 3, "a$n" becomes the text "a3", while "$n" alone returns the bound value
  // itself, even a list. A `$` at the end or before any character but a bracket or a name's stays
  // as it is.
  Value Interpolate() {
    Value result = Text("");
    while (!rest.empty()) {
      if (rest[0] != '$' || rest.size() == 1 || (rest[1] != '(' && !IsNameChar(rest[1]))) {
        result.text += rest[0];
        rest.remove_prefix(1);
        continue;
      }
      // Must be asked before the `$` is removed. Together with an empty rest afterwards it means
      // that the reference is the whole text.
      const bool first = rest.size() == source.text.size();
      rest.remove_prefix(1);
      Value piece = rest[0] == '(' ? Evaluate(Bracketed()) : Path();
      if (first && rest.empty()) return piece;
      if (!piece.IsText()) source.Fail("only a single value can stand inside '" + source.text + "'");
      result.text += piece.text;
    }
    return result;
  }

 private:
  Value Text(std::string text) const { return {Value::Kind::Text, {}, std::move(text), {}, source.file, source.line}; }
  // Adding 0.0 turns -0 into 0; written as "-0" it would count as true. Twelve digits hide
  // rounding, so 0.1 + 0.2 is written "0.3".
  Value Number(double number) const { return Text(fmt::format("{:.12g}", number + 0.0)); }

  Expression Bracketed() {
    try {
      return ParseBracketed(rest, kTemplateExpressions);
    } catch (const ExpressionError& error) {
      source.Fail(fmt::format("{} in '{}'", error.what(), source.text));
    }
  }

  std::string Name() {
    const auto end = std::find_if_not(rest.begin(), rest.end(), IsNameChar);
    std::string name(rest.begin(), end);
    rest.remove_prefix(name.size());
    return name;
  }

  const Value& Parameter(const std::string& name) const {
    const Value* value = scope.Find(name);
    if (!value) source.Fail(fmt::format("unknown parameter '{}' in '{}'", name, source.text));
    return *value;
  }

  // A list is reached by position first: of three items `2` is the last, and `3` falls through to
  // the search by key.
  const Value& MemberOf(const Value& whole, const std::string& name) const {
    std::size_t index = 0;
    const bool indexed = whole.IsList() &&
                         std::from_chars(name.data(), name.data() + name.size(), index).ec == std::errc() &&
                         index < whole.items.size();
    const Value* value = indexed ? &whole.items[index] : whole.Find(name);
    if (!value) source.Fail(fmt::format("no member '{}' in '{}'", name, source.text));
    return *value;
  }

  // `$a.b.0` in a text reaches into `a` until it comes to a text, so that "$picture.svg" keeps its ending.
  Value Path() {
    const Value* value = &Parameter(Name());
    // The dot is taken only if a name follows it; otherwise it stays in the rest as ordinary text.
    while (!value->IsText() && rest.size() > 1 && rest[0] == '.' && IsNameChar(rest[1])) {
      rest.remove_prefix(1);
      value = &MemberOf(*value, Name());
    }
    return *value;
  }

  Value Evaluate(const Expression& expression) const {
    switch (expression.Type) {
      case Kind::Number:
      case Kind::Text: return Text(expression.Word);
      case Kind::Name: return Members(Parameter(expression.Word), expression);
      case Kind::Call: {
        std::vector<Value> arguments;
        // Arguments are evaluated before the function is chosen, so both branches of `if` run, and
        // a failure in the one not taken still fails.
        for (const Expression& argument : expression.Operands) arguments.push_back(Evaluate(argument));
        return Members(Function(expression, arguments), expression);
      }
      case Kind::Operator: break;
    }
    const std::string& sign = expression.Word;
    const Value left = Evaluate(expression.Operands[0]);
    if (expression.Operands.size() == 1) return Number(sign == "-" ? -left.AsNumber() : !IsTrue(left));
    // Both sides are evaluated first; `||` and `&&` do not cut short.
    return Number(Apply(sign, left, Evaluate(expression.Operands[1])));
  }

  Value Members(const Value& start, const Expression& path) const {
    const Value* value = &start;
    for (const std::string& name : path.Members) value = &MemberOf(*value, name);
    return *value;
  }

  static double Apply(const std::string& sign, const Value& left, const Value& right) {
    if (sign == "||") return IsTrue(left) || IsTrue(right);
    if (sign == "&&") return IsTrue(left) && IsTrue(right);
    // Equality compares texts, not numbers: a parameter "1.0" does not equal "1", though a
    // computed 1 does, as Number writes it "1".
    if (sign == "==") return left.text == right.text;
    if (sign == "!=") return left.text != right.text;
    const double a = left.AsNumber(), b = right.AsNumber();
    // Floored: the result takes the sign of b, so -1 % 4 is 3.
    if (sign == "%") return a - b * std::floor(a / b);
    return ArithmeticOf(sign)(a, b);
  }

  Value Function(const Expression& call, const std::vector<Value>& arguments) const {
    const std::string& name = call.Word;
    // The number of arguments is part of the match, so a known name with a wrong count ends in the
    // failure below.
    const auto is = [&](std::string_view wanted, std::size_t count) {
      return name == wanted && arguments.size() == count;
    };
    const auto number = [&](std::size_t index) { return arguments[index].AsNumber(); };
    if (is("floor", 1)) return Number(std::floor(number(0)));
    if (is("abs", 1)) return Number(std::abs(number(0)));
    // Angles are in degrees.
    if (is("sin", 1)) return Number(std::sin(number(0) * engine::kDegToRad));
    if (is("cos", 1)) return Number(std::cos(number(0) * engine::kDegToRad));
    if (is("min", 2)) return Number(std::min(number(0), number(1)));
    if (is("max", 2)) return Number(std::max(number(0), number(1)));
    if (is("if", 3)) return arguments[IsTrue(arguments[0]) ? 1 : 2];
    // pad(7, 3) gives "007".
    if (is("pad", 2)) return Text(fmt::format("{:0{}}", arguments[0].AsInteger(), arguments[1].AsInteger()));
    if (is("count", 1)) return Number(static_cast<double>(arguments[0].items.size()));
    if (is("pick", 2) && !arguments[0].items.empty()) {
      const auto count = std::ssize(arguments[0].items);
      // Wraps at both ends: of 3 items, index -1 leaves the remainder -1, and adding 3 gives 2,
      // the last. An empty list never gets here, which keeps the divisor above zero.
      return arguments[0].items[(static_cast<std::int64_t>(std::floor(number(1))) % count + count) % count];
    }
    if (is("rand", 2)) {
      // Keyed by where the call stands, so that each bake gives the same and two calls differ.
      const std::string place = fmt::format("{} {} {} {}", source.key, source.text, source.line, call.Rest);
      // The scope's seed sets repeats apart where the place is the same. std::hash is up to the
      // standard library, so another one may give other numbers.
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

// Each bound text is folded into the seed, which is how repeats with different values come to draw
// different random numbers.
void Scope::Bind(std::string_view name, Value value) {
  value.key = name;
  seed = engine::RandomStream(seed ^ std::hash<std::string>()(value.text)).Next();
  bindings.push_back(std::move(value));
}

// Looks from the newest binding back, then outwards, so an inner name hides an outer one. The
// pointer leads into `bindings`, and a later Bind on that scope may invalidate it.
const Value* Scope::Find(std::string_view name) const {
  for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
    if (binding->key == name) return &*binding;
  }
  return outer ? outer->Find(name) : nullptr;
}

bool IsTrue(const Value& value) {
  // Only the exact texts count as false: "0.0" is true, but a computed zero is written "0" and is
  // false.
  return value.IsText() ? !value.text.empty() && value.text != "0" && value.text != "false" : !value.items.empty();
}

Value Substitute(const Value& text, const Scope& scope) {
  if (text.text.find('$') == std::string::npos) return text;
  Value result = Evaluator(text, scope).Interpolate();
  // A value taken whole from a parameter carries the parameter's name as its key; the key of the
  // place it fills is put back.
  result.key = text.key;
  return result;
}

}  // namespace bake
