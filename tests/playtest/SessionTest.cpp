#include <gtest/gtest.h>

#include "engine/system/FolderLock.h"
#include "playtest/Session.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

// Two runs on one folder would each save over the other's files, and be told of failures that were not theirs.
TEST(SessionTest, HoldsItsDataFolderAsTheGameDoes) {
  const engine::TemporaryFolder data;
  Options options;
  options.DataFolder = data.Path();
  const auto refusal = [&] {
    try {
      Session another(options);
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  {
    const engine::FolderLock game(data.Path());
    EXPECT_EQ(refusal(), data.Path() + " is in use by the game or by another playtest");
  }
  {
    const Session first(options);
    EXPECT_TRUE(engine::FolderLock(data.Path()).IsHeldByAnother());
    EXPECT_NE(refusal(), "");
  }
  EXPECT_FALSE(engine::FolderLock(data.Path()).IsHeldByAnother());
  EXPECT_EQ(refusal(), "");
}

}  // namespace
}  // namespace playtest
