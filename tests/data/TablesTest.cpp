/*
 * Checks the game tables at three stages: text rows parsed into GameTables, encrypted table files
 * loaded through DB(), and the bake that reads editable content. The reader tests hand ReadTable
 * literal strings and need no files. The later tests mostly copy shipped data to a temporary
 * folder, break one thing there and expect a refusal. Resources, BuildInfo and DB() are reached as
 * global state, so LoadsAfter and the build record test set the folder and reset that state before
 * they load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bake/BakeContext.h"
#include "data/DataTest.h"
#include "data/Settings.h"
#include "data/cipher/Encrypt.h"
#include "data/tables/TableFiles.h"
#include "data/tables/TableText.h"
#include "engine/resource/Resources.h"
#include "support/Damage.h"

namespace skarn {
namespace {

namespace fs = std::filesystem;
using Encryption::Encrypt;

TEST(TableReaders, SpreadStaminaAndFindTheEndsWhateverTheOrder) {
  GameTables tables;
  // The text mixes line endings and number styles on purpose: a lone carriage return ends the
  // first row, "1,234" has a thousands separator, " +7 " has a sign and spaces, and the nineteenth
  // field is surplus.
  ReadTable(eTable::Beast,
            "header\r\n1000021;f;2;1;5;4;1;1,234;10;2;0.15;1;0.1;0.5;2;3;4;5;ignored\r1000010;x;1;1;5;4;1; +7 "
            ";10;2;0;1;0;0;2;3;4;5\n",
            tables);
  const BeastStatusDB& beast = tables.BeastDic[1000021];
  EXPECT_EQ(beast.Role, eBeastRole::Fly);
  EXPECT_EQ(beast.LvUpGoldSeedCost, 1234);
  EXPECT_EQ(beast.MaxStaminaTable[1], 10);
  // Stamina starts at 10 and gains 2 a level, so level 101 has 10 + 100 * 2 = 210. From there the
  // step is no longer 2 but 200 / 101, about 1.98.
  EXPECT_EQ(beast.MaxStaminaTable[101], 210);
  EXPECT_FLOAT_EQ(beast.MaxStaminaTable[102], 210 + 200.0f / 101);
  EXPECT_EQ(tables.BeastDic[1000010].Role, eBeastRole::Tank);
  // The ids come out ascending although the text lists 1000021 first.
  EXPECT_EQ(tables.BeastKeyIDList, (std::vector{1000010, 1000021}));
  EXPECT_EQ(tables.BeastMaxGrade, 2);
}

TEST(TableReaders, RoundHalfToEvenAndKeepTheLanguageOrder) {
  GameTables tables;
  ReadTable(eTable::Shop, "h\na;1;0;0;12.5;0;0;0;2.5\nb;1;0;0;($1,013.5);0;0;0;3", tables);
  // Halves go to the even neighbour: 12.5 gives 12, 2.5 gives 2 and 1013.5 gives 1014. Parentheses
  // around an amount make it negative, and the dollar sign and comma are skipped.
  EXPECT_EQ(tables.ShopDic["a"].GoldCount, 12);
  EXPECT_EQ(tables.ShopDic["a"].Price, 2);
  EXPECT_EQ(tables.ShopDic["b"].GoldCount, -1014);
  ReadTable(eTable::Localize, "h\n7;kr;a\\\\b;hant;hans;jp;de;fr;es;pt;ru;id;th;it;vi", tables);
  // The literal holds two backslashes once C++ has read it, and each becomes a line feed. English
  // is the second text column, after kr.
  EXPECT_EQ(tables.LocalizeDic[7].Word[eLang::EN], "a\n\nb");
  EXPECT_EQ(tables.LocalizeDic[7].Word[eLang::FR], "fr");
  EXPECT_EQ(tables.LocalizeDic[7].Word[eLang::ZhHans], "hans");
  // In turn: a row with a single field, a fraction in the second field, and an empty line ahead of
  // a row.
  for (const char* text : {"h\n1", "h\n1;2.5", "h\n\n1;2"})
    EXPECT_THROW(ReadTable(eTable::Mutant, text, tables), MalformedTable);
}

// A row of these tables is one level of every quest or invention, in the order of their ids.
TEST(TableReaders, SpreadEachLevelOverEveryQuestAndInvention) {
  GameTables tables;
  // With no rows, each of the 12 quests still gets an entry, only without levels.
  ReadTable(eTable::Quest, "header only\n", tables);
  ASSERT_EQ(tables.QuestDic.Count(), 12);
  for (const auto& [quest, levels] : tables.QuestDic) EXPECT_TRUE(levels.Value.Empty());

  tables = {};
  std::string quests = "h\n3";
  // A quest takes two neighbouring columns, goal then reward, so 24 columns serve 12 quests. The
  // quest at index i reads 2i + 1 and 2i + 2: Stage, at index 2, gets 5 and 6. The leading 3 is
  // the level they are stored under.
  for (int column = 1; column <= 24; ++column) quests += ";" + std::to_string(column);
  ReadTable(eTable::Quest, quests, tables);
  for (const auto& [quest, goal] : {std::pair{eQuest::NewBeast, 1}, {eQuest::Stage, 5}, {eQuest::BeastSpace, 23}}) {
    EXPECT_EQ(tables.QuestDic[quest].Value[3].Factor, goal);
    EXPECT_EQ(tables.QuestDic[quest].Value[3].Reward, goal + 1);
  }

  std::string inventions = "h";
  for (int level = 0; level <= 30; ++level) {
    inventions += "\n" + std::to_string(level);
    // Each cell encodes its place as column * 100 + level, so a wrong value shows where it was
    // read from: 1730 is column 17 at level 30.
    for (int column = 1; column <= 20; ++column) inventions += ";" + std::to_string(column * 100 + level);
  }
  ReadTable(eTable::Invention, inventions, tables);
  // 20 inventions times the top level of 30; level 0 adds a row but nothing to this sum.
  EXPECT_EQ(tables.InventAllMaxLevel, 600);
  ASSERT_EQ(tables.InventionDic.Count(), 20);
  for (const auto& [invention, levels] : tables.InventionDic) EXPECT_EQ(levels.Value.Count(), 31);
  EXPECT_EQ(tables.InventionDic[eInvent::AddAtk].Value[0].Factor, 100);
  EXPECT_EQ(tables.InventionDic[eInvent::ReduceCookTIme].Value[30].Factor, 1730);
  EXPECT_EQ(tables.InventionDic[eInvent::ReduceBeastLevelUpCost].Value[12].Factor, 2012);
}

// Each LoadsAfter call starts from a fresh copy, so damage does not add up between calls. Rewrite
// edits the table files in that copy and is meant to be called from inside the damage function.
class TableFiles : public DataTest {
 protected:
  // Whether a copy of the shipped tables loads once `damage` has been done to it.
  bool LoadsAfter(const std::function<void()>& damage) {
    // Drops files that earlier damage wrote or deleted. Settings.txt stays behind, which is why
    // the copy below has to allow overwriting.
    fs::remove_all(copy.Path() + "/Tables");
    for (const char* name : {"/Tables", "/Settings.txt"}) {
      fs::copy(options.ResourceFolder + name, copy.Path() + name,
               fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    Resources::SetFolder(copy.Path());
    ResetDataState();
    // Must come before damage(), which may delete GameAssets and leave an empty optional to
    // dereference.
    Encrypt::SetDummy(*Resources::Text("Tables/GameAssets"));
    damage();
    const bool loads = DB().ParseTables();
    // A refused load must leave the dictionary empty, not partly filled.
    EXPECT_EQ(DB().BuildingDic.Empty(), !loads);
    return loads;
  }

  // Changes the first match of `from` in the decrypted table and encrypts it again with the same
  // pair, so the file still decrypts and only its content differs. If `from` does not occur,
  // replace throws std::out_of_range, so a mistyped edit cannot pass as a refusal.
  void Rewrite(const std::string& table, const std::string& from, const std::string& to) {
    const auto pair = Encryption::IndexPair::Named(table);
    std::string plain = Encrypt::DecryptAESPKCS7Padding(*Resources::Text("Tables/" + table), pair.Key, pair.IV);
    plain.replace(plain.find(from), from.size(), to);
    copy.Write("Tables/" + table + ".txt", Encrypt::EncryptAESPKCS7Padding(plain, pair.Key, pair.IV));
  }

  TemporaryFolder copy;
};

TEST_F(TableFiles, AnyDamageFailsTheCheckAndFillsNothing) {
  // The untouched copy has to load, otherwise the refusals below would prove nothing.
  EXPECT_TRUE(LoadsAfter([] {}));
  for (const std::string name : {"Index", "GameAssets", "Localize"}) {
    EXPECT_FALSE(LoadsAfter([&] { fs::remove(copy.Path() + "/Tables/" + name + ".txt"); })) << name;
    EXPECT_FALSE(LoadsAfter([&] { copy.Write("Tables/" + name + ".txt", "AAAA"); })) << name;
  }
  EXPECT_FALSE(LoadsAfter([&] { Rewrite("Invention", "Level", "level"); }));
  EXPECT_FALSE(LoadsAfter([&] { Rewrite("Index", "Quest", "quest"); }));
  // Replacing the line break joins the Shop entry to the line before it, so Shop no longer has a
  // line of its own.
  EXPECT_FALSE(LoadsAfter([&] { Rewrite("Index", "\nShop", ";"); })) << "an unlisted table";
  // The files stay intact here; the overridden setting alone makes the load fail.
  EXPECT_FALSE(LoadsAfter([] { Settings::Override("cipher.firstOffer", std::string(64, '4')); }));
}

// The checksums would catch these first, so they go straight to the readers, which must not crash or overrun.
TEST_F(TableFiles, ADamagedTableIsReadOrRefused) {
  RandomStream chance = NextChance();
  for (const eTable table : EnumValues<eTable>()) {
    const std::string name(EnumName(table));
    const std::optional<std::string> stored = Resources::Text("Tables/" + name);
    // Tables without a stored file are skipped before the optional is dereferenced.
    if (!stored || table == eTable::Index) continue;
    const auto pair = Encryption::IndexPair::Named(name);
    const std::string plain = Encrypt::DecryptAESPKCS7Padding(*stored, pair.Key, pair.IV);
    for (int round = 0; round < 3; ++round) {
      GameTables tables;
      // Reading damaged text without an exception is fine too. A refusal must derive from
      // std::exception and carry a message; anything else thrown fails the test.
      try {
        ReadTable(table, Damaged(plain, chance), tables);
      } catch (const std::exception& refusal) {
        EXPECT_STRNE(refusal.what(), "") << name;
      }
    }
  }
}

// The build record's fourth to sixth lines, as the build writes them or as an editor may have left them.
TEST_F(TableFiles, TheBuildRecordIsReadLineByLine) {
  struct Case {
    const char* Written;  // nullptr: no record at all
    bool IsLoaded;
    int BundleVersion;
    std::string DisplayVersion;
    int PatchCount;
  } const cases[] = {
      {nullptr, false, -1, "", 0},
      {"a\nb\nc\n12\n1.2.3\n0\n", true, 12, "1.2.3", 0},
      {"a\nb\nc\n12\n1.2.3\n4\nmore\n", true, 12, "1.2.3", 4},
      // Only a line feed ends a line: a carriage return before one stays in the version, one alone inside a line.
      {"a\r\nb\r\nc\r\n12\r\n1.2.3\r\n0\r\n", true, 12, "1.2.3\r", 0},
      {"a\rstill a\nb\nc\n12\n1.2.3\n0\n", true, 12, "1.2.3", 0},
  };
  for (const Case& test : cases) {
    // Removes the previous case's record, so that the nullptr case really finds none.
    fs::remove(copy.Path() + "/BuildInfo.txt");
    if (test.Written) copy.Write("BuildInfo.txt", test.Written);
    Resources::SetFolder(copy.Path());
    BuildInfo::Reset();
    BuildInfo::Initiaize();
    const std::string shown = test.Written ? test.Written : "none";
    EXPECT_EQ(BuildInfo::IsLoaded, test.IsLoaded) << shown;
    EXPECT_EQ(BuildInfo::BundleVersion, test.BundleVersion) << shown;
    EXPECT_EQ(BuildInfo::DisplayVersion, test.DisplayVersion) << shown;
    EXPECT_EQ(BuildInfo::PatchCount, test.PatchCount) << shown;
  }

  // A short or broken record is refused, keeping what came before the line at fault.
  for (const char* broken : {"a\nb\nc\n12\n1.2.3\n", "a\nb\nc\n12\n1.2.3\nx\n", "a\nb\nc\n"}) {
    copy.Write("BuildInfo.txt", broken);
    BuildInfo::Reset();
    EXPECT_ANY_THROW(BuildInfo::Initiaize()) << broken;
    EXPECT_FALSE(BuildInfo::IsLoaded) << broken;
    // The third record is exactly 6 characters and stops before the fourth line, so the version
    // keeps its reset value of -1. The other two fail only at the sixth line, after 12 has been
    // read.
    EXPECT_EQ(BuildInfo::BundleVersion, std::string_view(broken).size() > 6 ? 12 : -1) << broken;
  }
  BuildInfo::Reset();
}

// Bakes an edited copy of the shipped tables, settings and texts.
class TableBake : public testing::Test {
 protected:
  static constexpr const char* kTables = "tables/tables.yaml";

  void SetUp() override {
    for (const char* name : {kTables, "settings.yaml"}) content.Write(name, Shipped(name));
    for (const eLang language : kLocalizeColumns) {
      const std::string name = "text/" + std::string(engine::EnumName(language)) + ".txt";
      content.Write(name, Shipped(name));
    }
  }
  void TearDown() override { ResetDataState(); }

  // Reads from the project's content folder, not the temporary copy, so every edit starts from the
  // unedited text.
  static std::string Shipped(const std::string& name) {
    return bake::ReadAll(fs::path(PROJECT_FOLDER "/content") / name);
  }

  // Bakes the copy as it stands and returns the errors one per line; an empty string means there
  // were none.
  std::string Errors(bool keepGoing = false) {
    bake::BakeContext context(content.Path(), output.Path() + "/resources", output.Path() + "/cache", keepGoing);
    bake::BakeTables(context);
    std::string all;
    for (const std::string& error : context.Errors()) all += error + "\n";
    return all;
  }

  // Gives the first column of that name another formula, and expects an error on its line.
  void ExpectRefused(const std::string& column, const std::string& formula, const std::string& reason) {
    std::string text = Shipped(kTables);
    // The indent and the colon pin the whole name: without the spaces, UnionCost would also match
    // inside ReduceUnionCost.
    const std::size_t start = text.find("      " + column + ":");
    text.replace(start, text.find('\n', start) - start, "      " + column + ": " + formula);
    content.Write(kTables, text);
    // Lines count from 1, so 40 line feeds ahead of the column give "tables.yaml:41:". The closing
    // colon keeps 41 from matching 410.
    const std::string place =
        "tables.yaml:" + std::to_string(std::count(text.begin(), text.begin() + start, '\n') + 1) + ":";
    const std::string errors = Errors();
    // The search for the reason starts where the place was found. If the place is missing, it
    // starts at npos and fails as well, so one check covers both.
    EXPECT_NE(errors.find(reason, errors.find(place)), std::string::npos) << column << " gave: " << errors;
  }

  TemporaryFolder content, output;
};

TEST_F(TableBake, NamesTheLineOfABrokenRule) {
  EXPECT_EQ(Errors(), "");
  ExpectRefused("UnionCost", "5", "the tutorial needs");
  ExpectRefused("UnionCost", "1.5", "whole number");
  ExpectRefused("MaxCount", "typo", "unknown name typo");
  ExpectRefused("Role", "pick(0, \"T\")", "cannot take that role");
  ExpectRefused("StageGoal", "q + 1", "must end in -1");
  ExpectRefused("ReduceUnionCost", "1", "below 1");
  ExpectRefused("DropChance", "0.5", "must be whole");
}

TEST_F(TableBake, HoldsEveryTranslationToTheEnglish) {
  // The added lines repeat -2 and put a semicolon, the field separator of table rows, into -3.
  content.Write("text/EN.txt",
                Shipped("text/EN.txt") + "\n-1 = {0} <color=#FFFFFF>x</color>\n-2 = a\n-2 = b\n-3 = a;b\n-4 = {0}\n");
  content.Write("text/DE.txt", "-1 = {0} x\n-4 = {1}\n-5 = fremd\n");
  fs::remove(fs::path(content.Path()) / "text/TH.txt");
  const std::string errors = Errors();
  for (const char* expected :
       {"text -2 is already on line", "semicolon", "DE.txt:1: the placeholders", "DE.txt:2: the placeholders",
        "DE.txt:3: text -5 has no English", "text -2 is missing", "TH.txt:1: the language has no file"}) {
    EXPECT_NE(errors.find(expected), std::string::npos) << expected;
  }
  // With keepGoing set, missing translations are no longer reported as errors.
  EXPECT_EQ(Errors(true).find("is missing"), std::string::npos);
}

}  // namespace
}  // namespace skarn
