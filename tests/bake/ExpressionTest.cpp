/*
 * Tests two small expression languages that look alike but differ in their rules: formulas for
 * tables, which give numbers, and the $(...) expressions in templates, which give text or whole
 * values. Both are checked with a list of texts and results and a list of texts and error
 * messages. Where the two disagree, as with the remainder of a negative number, each list fixes
 * the behaviour of its own language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bake/tables/Formula.h"
#include "bake/templates/Scope.h"

namespace bake {
namespace {

// The reason that `work` fails with, or nothing when it does not fail.
std::string Refusal(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::runtime_error& error) {
    // Other kinds of exception are let through, so they fail the test instead of passing as a
    // refusal.
    return error.what();
  }
  return "";
}

TEST(Formula, FollowsTheUsualPrecedenceAndNamesItsErrors) {
  FormulaScope scope;
  scope.Set("n", 3.0);
  scope.Define(ParseFormula("Twice(x)"), ParseFormula("2*x"));
  // A definition that names itself is accepted here; the error comes when Loop is worked out, in
  // the second list.
  scope.Define(ParseFormula("Loop"), ParseFormula("Loop + 1"));
  // Some rows settle a choice. In -2^2 the power comes before the sign, so -4 + 0.5 = -3.5, and
  // 2^3^2 groups from the right as 2^9. The remainder keeps the sign of the left side, so -7 % 3
  // is -1. For n = 3, band passes the limit 2 and stops at 3, giving 20; 9 is over its only limit
  // and takes the last value. Choices in pick count from 0, and the number 1 is not equal to the
  // text "1".
  const std::pair<const char*, double> values[] = {
      {"10 - n - 2*2", 3},
      {"-2^2 + 2^-1", -3.5},
      {"2^3^2", 512},
      {"2 * 3^2", 18},
      {"Twice(n + 1) % 5", 3},
      {"-7 % 3", -1},
      {"1 || 0 && 0", 1},
      {"1 + 1 < 3 == 1", 1},
      {"2e3 / 4", 500},
      {"round(2.5) + ceil(0.1) + floor(-0.5) + log10(100)", 5},
      {"max(1, min(5, 3))", 3},
      {"band(n, 2, 10, 3, 20, 30)", 20},
      {"band(9, 2, 10, 30)", 30},
      {"sig(123456, 2)", 120000},
      {"oneof(n, 1, 3) + oneof(n, 2)", 1},
      {"\"a\" == \"a\" && 1 != \"1\"", 1},
      {"if(n >= 3 && \"a\" != \"b\", pick(1, 5, 6), 0)", 6},
  };
  for (const auto& [text, value] : values) EXPECT_EQ(scope.Number(ParseFormula(text)), value) << text;
  // Zero and minus zero compare equal, so the sign bit has to be looked at separately.
  EXPECT_FALSE(std::signbit(scope.Number(ParseFormula("-0"))));

  // These messages are compared in full, unlike those of the templates below. With the choices 5
  // and 6, pick accepts 0 and 1, so 2 is refused.
  const std::pair<const char*, const char*> errors[] = {
      {"1 +", "expected a number or a name at the end"},
      {"2 n", "expected an operator before n"},
      {"(1", "expected ')' at the end"},
      {"!1", "expected a number or a name before !1"},
      {"'a'", "expected a number or a name before 'a'"},
      {"a.b", "expected an operator before .b"},
      {"pick(0; 1)", "expected ')' before ; 1)"},
      {"m", "unknown name m"},
      {"Twice(1, 2)", "unknown name Twice with 2 arguments"},
      {"pick(2, 5, 6)", "pick has no such choice"},
      {"Loop", "Loop is defined by itself"},
      {"\"a\" + 1", "\"a\" is not a number"},
  };
  for (const auto& [text, reason] : errors) {
    const std::string formula = text;
    EXPECT_EQ(Refusal([&] { scope.Number(ParseFormula(formula)); }), reason);
  }
  // Twice already exists with one parameter, and calling that parameter y does not make it another
  // function. A parameter must also be a name, so Half(2) is refused.
  EXPECT_THROW(scope.Define(ParseFormula("Twice(y)"), ParseFormula("y")), ExpressionError);
  EXPECT_THROW(scope.Define(ParseFormula("Half(2)"), ParseFormula("1")), ExpressionError);
}

// Stamps each value with a file and line, which every template error below must repeat at its
// start.
Value Text(std::string text) { return {Value::Kind::Text, {}, std::move(text), {}, "t.yaml", 4}; }

class TemplateExpression : public testing::Test {
 protected:
  // Here n is the text "3" and not a number, so the sums below also show that text which reads as
  // a number can be calculated with.
  TemplateExpression() {
    scope.Bind("n", Text("3"));
    scope.Bind("pair", {Value::Kind::List, {}, {}, {Text("a"), Text("b")}});
    Value sky = Text("blue");
    sky.key = "sky";
    scope.Bind("theme", {Value::Kind::Map, {}, {}, {sky}});
  }

  Value Of(const std::string& text) const { return Substitute(Text(text), scope); }

  Scope scope;
};

TEST_F(TemplateExpression, FollowsTheUsualPrecedenceAndNamesItsErrors) {
  // Unlike in a formula, -7 % 3 is 2 here, and n equals both '3' and 3. A choice in pick wraps
  // around the list: with two entries, 3 lands on index 1 and -2 on index 0. A plain number such
  // as 0.50 keeps its spelling. After $pair the .1 picks an entry, but n has no members, so $n.png
  // leaves ".png" as text. A lone $ or $$ stays as it is.
  const std::pair<const char*, const char*> values[] = {
      {"$(1 + 2 * 3)", "7"},
      {"$((1 + 2) * 3)", "9"},
      {"$(10 - 4 - 3)", "3"},
      {"$(7 / 2)", "3.5"},
      {"$(-7 % 3)", "2"},
      {"$(-n + 1)", "-2"},
      {"$(-0)", "0"},
      {"$(1 || 0 && 0)", "1"},
      {"$(!0 && !'')", "1"},
      {"$(1 + 1 < 3 == 1)", "1"},
      {"$(1 <= 1)$(1 > 2)$(2 >= 3)", "100"},
      {"$(n == '3')$(n != 3)", "10"},
      {"$(0.50)", "0.50"},
      {"$(min(2, 5)) $(max(2; 5)) $(floor(-1.5)) $(abs(-2)) $(sin(90)) $(cos(0))", "2 5 -2 2 1 1"},
      {"$(if(n > 2; 'big'; 'small'))", "big"},
      {"$(pad(n; 3))", "003"},
      {"$(count(pair)) $(pick(pair; 3)) $(pick(pair; -2))", "2 b a"},
      {"$($n * 2)", "6"},
      {"$(theme.sky)-$theme.sky", "blue-blue"},
      {"$pair.1 $n.png", "b 3.png"},
      {"a $ b $$ c", "a $ b $$ c"},
  };
  for (const auto& [text, value] : values) EXPECT_EQ(Of(text).AsText(), value) << text;
  // A text that is nothing but one reference hands over the list itself. With other text around it
  // there is no way to join a list in, which is the last error below.
  EXPECT_TRUE(Of("$pair").IsList());

  // The member number with twenty nines is too large for 64 bits and must be reported like 5, not
  // wrap around to a real entry.
  const std::pair<const char*, const char*> errors[] = {
      {"$(1 +", "expected a number or a name at the end in '$(1 +'"},
      {"$(2 ^ 3)", "expected ')' before ^ 3)"},
      {"$('a)", "expected ''' at the end"},
      {"$(\"a\")", "expected a number or a name before \"a\")"},
      {"$(nobody)", "unknown parameter 'nobody'"},
      {"$(pair.5)", "no member '5'"},
      {"$pair.99999999999999999999", "no member '99999999999999999999'"},
      {"$(n.x)", "no member 'x'"},
      {"$(floor(1; 2))", "no function floor fits these 2 arguments"},
      {"$('a' + 1)", "expected a number, not 'a'"},
      {"a $pair", "only a single value"},
  };
  for (const auto& [text, reason] : errors) {
    const std::string expression = text;
    const std::string what = Refusal([&] { Of(expression); });
    EXPECT_TRUE(what.starts_with("t.yaml:4: ")) << text << " gave " << what;
    EXPECT_NE(what.find(reason), std::string::npos) << what;
  }
}

// Every bake gives the same content, yet two calls in one text draw apart.
TEST_F(TemplateExpression, RandIsFixedByWhereItStands) {
  // The same text at the same file and line is worked out twice and must give the same pair of
  // numbers.
  const std::string twice = Of("$(rand(0; 1)) $(rand(0; 1))").AsText();
  EXPECT_EQ(Of("$(rand(0; 1)) $(rand(0; 1))").AsText(), twice);
  const std::size_t space = twice.find(' ');
  EXPECT_NE(twice.substr(0, space), twice.substr(space + 1));
  // The lower end may be drawn and the upper end may not.
  for (const double drawn : {std::stod(twice.substr(0, space)), std::stod(twice.substr(space + 1))}) {
    EXPECT_TRUE(drawn >= 0 && drawn < 1) << drawn;
  }
}

}  // namespace
}  // namespace bake
