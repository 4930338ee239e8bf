#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/particles/ParticleEffect.h"
#include "engine/resource/JsonBounds.h"
#include "engine/resource/Templates.h"
#include "engine/resource/Value.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

std::string Nested(int depth, std::string_view open = "[", std::string_view close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonBounds, MeasureDepthAsTheGrammarDoesAndRefuseBeforeParsing) {
  const JsonBounds bounds{.Bytes = 1000, .Depth = 3};
  for (const auto& [text, fits] : std::initializer_list<std::pair<std::string, bool>>{
           {"7", true},
           {Nested(3), true},
           {Nested(4), false},
           {R"({"a":{"b":[1]}})", true},
           {R"({"a":{"b":[[1]]}})", false},
           {R"([[["[[[[", "\"[[[[", "\\"], {"}":"{{{{"}])", true},  // brackets in texts, escaped quotes
           {R"([[["\\"[[[[]]]])", false},                           // an escaped backslash ends the text
           {"[]][[[[]]]]", false},                                  // a closer too many cannot hide depth
           {std::string(1001, ' '), false}}) {
    if (fits) {
      EXPECT_NO_THROW(CheckJsonBounds(text, bounds)) << text;
    } else {
      EXPECT_THROW(CheckJsonBounds(text, bounds), std::runtime_error) << text;
    }
  }
  // So deep that a tree of it would exhaust the stack wherever it is copied or destroyed.
  EXPECT_THROW(ParseBoundedJson<nlohmann::ordered_json>(Nested(200000, "{\"a\":", "}")), std::runtime_error);
  EXPECT_EQ(ParseBoundedJson<nlohmann::json>(Nested(32)).dump(), Nested(32));
}

TEST(Value, UnpackRefusesDamageInsteadOfRecursingOrShiftingPastItsNumbers) {
  Value deep{Value::Kind::List};
  Value* inner = &deep;
  for (int i = 0; i < 100; ++i) inner = &inner->items.emplace_back(Value{Value::Kind::List});
  inner->items.push_back({Value::Kind::Text, "key", "leaf"});
  EXPECT_EQ(Value::Unpack(deep.Pack()).Pack(), deep.Pack());

  std::string tooDeep;  // each level: a list, no key, no file, line 0, no text, one item
  for (int i = 0; i < 100000; ++i) tooDeep += std::string("\x02\x00\x00\x00\x00\x01", 6);
  EXPECT_THROW(Value::Unpack(tooDeep), std::runtime_error);
  // A key's length of 3 plus 2 to the 70th must not wrap round to 3.
  const std::string wrapped = "\x01\x83" + std::string(9, '\x80') +
                              std::string(
                                  "\x00"
                                  "abc\x00\x00\x00\x00",
                                  8);
  const std::string noSuchKind("\x09\x00\x00\x00\x00\x00", 6);
  for (const std::string& damaged : {tooDeep, wrapped, noSuchKind}) {
    EXPECT_THROW(Value::Unpack(damaged), std::runtime_error);
    EXPECT_THROW(Value::Scan(damaged, [](auto...) {}), std::runtime_error);
  }
}

TEST(Value, ScanVisitsWhatUnpackBuildsInTheSameOrder) {
  Value map{Value::Kind::Map, "root", {}, {}, "a.yaml", 3};
  map.items.push_back({Value::Kind::Text, "name", "/Spark", {}, "b.yaml", 9});
  Value& list = map.items.emplace_back(Value{Value::Kind::List, "list"});
  list.items.push_back({Value::Kind::Text, {}, "1"});
  list.items.push_back({Value::Kind::Map, {}, {}, {{Value::Kind::Null, "gone"}}});
  map.items.push_back({Value::Kind::Text, "last", std::string(300, 'x')});  // a length of two bytes

  using Seen = std::tuple<Value::Kind, std::string, std::string>;
  std::vector<Seen> built, scanned;
  const auto walk = [&built](const auto& self, const Value& value) -> void {
    built.emplace_back(value.kind, value.key, value.text);
    for (const Value& item : value.items) self(self, item);
  };
  walk(walk, Value::Unpack(map.Pack()));
  Value::Scan(map.Pack(), [&scanned](Value::Kind kind, std::string_view key, std::string_view text) {
    scanned.emplace_back(kind, key, text);
  });
  EXPECT_EQ(scanned, built);
  EXPECT_EQ(scanned.size(), 7u);
}

std::uint64_t NextSeed() {
  RandomStream copy = ParticleEffect::Seeds();
  return copy.Next();
}

using GameContent = EngineTest;

// What a deferred template passes is read from its description; what building it takes is what its components and
// the templates it names make.
TEST_F(GameContent, DeferringEachTemplatePassesTheParticleSeedsThatBuildingItTakes) {
  const std::vector<std::string> names = Templates::Names();
  ASSERT_GT(names.size(), 100u);
  std::vector<std::uint64_t> built;
  for (const std::string& name : names) {
    Templates::Get(name);
    built.push_back(NextSeed());
  }

  Restart();
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(Templates::Defer(names[i]));
    ASSERT_EQ(NextSeed(), built[i]) << names[i];
  }
  for (const std::string& name : names) Templates::Get(name);
  EXPECT_EQ(NextSeed(), built.back());
  EXPECT_FALSE(Templates::Defer("Nothing"));
}

}  // namespace
}  // namespace engine
