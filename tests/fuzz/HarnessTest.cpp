#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataTest.h"
#include "data/save/SaveStore.h"
#include "data/tables/TableFiles.h"
#include "engine/resource/Resources.h"
#include "fuzz/Harness.h"

namespace skarn {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Contents(const fs::path& file) { return ReadFile(file.string()).value(); }

// The fuzzers' checks on their seeds, which must hold for the fuzzers to start from anything worth mutating.
using Fuzzing = DataTest;

TEST_F(Fuzzing, EverySeedSaveLoadsAndComesBackUnchangedAfterItsRepair) {
  for (const fs::path& seed : FilesIn(PROJECT_FOLDER "/tests/scenarios/saves")) {
    const std::string text = Contents(seed);
    EXPECT_TRUE(SaveStore::Open(text)) << seed;
    EXPECT_EQ(fuzz::SaveRoundTripFault(text), std::nullopt) << seed;
    EXPECT_EQ(fuzz::SaveRoundTripFault(SaveStore::Seal(text)), std::nullopt) << seed;
  }
}

// Deciphered from the bake, so that the table fuzzer starts from every real table.
TEST_F(Fuzzing, TheTableSeedsAreEveryShippedTableAndReadWhole) {
  const std::vector<std::string> seeds = fuzz::TableSeeds();
  ASSERT_EQ(seeds.size(), EnumValues<eTable>().size() - 1);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    ASSERT_EQ(seeds[i][0], char(i));
    GameTables tables;
    EXPECT_NO_THROW(ReadTable(EnumValues<eTable>()[i + 1], std::string_view(seeds[i]).substr(1), tables)) << i;
  }
}

}  // namespace
}  // namespace skarn
