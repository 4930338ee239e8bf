/*
 * Checks how a playtest script is split into options and numbered lines of words, and how a
 * condition on the save is evaluated.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "playtest/Options.h"
#include "playtest/SaveCheck.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

TEST(ScriptTest, ReadsOptionsQuotesAndComments) {
  std::istringstream source("# about\noptions --save late.json\n\nexpect A \"#1 b\" # why\n");
  Script script(source);
  Options options;
  options.Read(script.TakeOptions(), "scenarios");
  EXPECT_EQ(options.SaveFile, "scenarios/late.json");
  const std::optional<Line> line = script.Next();
  ASSERT_TRUE(line);
  // Comments and blank lines are skipped but still counted, so the number is the one an editor
  // shows.
  EXPECT_EQ(line->Number, 4);
  EXPECT_EQ(line->Text, (Words{"expect", "A", "#1 b"}));
  EXPECT_FALSE(script.Next());
}

TEST(ScriptTest, ChecksTheSave) {
  const auto holds = [](const SaveCheck& check) {
    return check.Accepts(check.ValueIn(R"({"Gold": "900", "Done": true, "Beasts": [{"Level": 3}, {"Level": 10}]})"));
  };
  // Compared as numbers though the save holds a string; as text "900" would come after "1000".
  EXPECT_TRUE(holds({"Gold", "<", "1000"}));
  EXPECT_TRUE(holds({"Beasts.1.Level", ">=", "10"}));
  EXPECT_TRUE(holds({"Beasts.length", "==", "2"}));
  EXPECT_FALSE(holds({"Done", "!=", "true"}));
  // Indexes start at 0, so 2 is past the end, and a missing value is an error even for "!=".
  EXPECT_THROW(holds({"Beasts.2.Level", "!=", "0"}), std::runtime_error);
  EXPECT_THROW(holds({"Done", ">", "0"}), std::runtime_error);
}

}  // namespace
}  // namespace playtest
