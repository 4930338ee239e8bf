#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/resource/JsonBounds.h"
#include "engine/resource/Value.h"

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
  EXPECT_THROW(Value::Unpack(wrapped), std::runtime_error);
  EXPECT_THROW(Value::Unpack(std::string("\x09\x00\x00\x00\x00\x00", 6)), std::runtime_error);  // no such kind
}

}  // namespace
}  // namespace engine
