// The data folder as a damaged disk or a hostile user may leave it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/system/Storage.h"
#include "support/EngineTest.h"
#include "support/NoThreads.h"
#include "support/Obstacles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
 protected:
  Storage() { DataFolder::Open(data.Path()); }

  static bool IsPlainFile(const std::string& name) {
    return fs::symlink_status(DataFolder::PathOf(name)).type() == fs::file_type::regular;
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.Path())) names.insert(entry.path().filename());
    return names;
  }

  TemporaryFolder data, elsewhere;
  OutsideFile outside{elsewhere.Path() + "/victim"};
};

TEST_F(Storage, WhatStandsAtTheTemporaryNameIsReplacedAndNeverFollowed) {
  for (const Obstacle obstacle : kObstacles) {
    SCOPED_TRACE(NameOf(obstacle));
    ASSERT_TRUE(DataFolder::Write("save", "old"));
    Put(obstacle, DataFolder::PathOf("save.new"), outside);
    EXPECT_TRUE(DataFolder::Write("save", "new"));
    EXPECT_EQ(DataFolder::Read("save"), "new");
    EXPECT_TRUE(IsPlainFile("save"));
    EXPECT_TRUE(outside.IsUntouched());
    // A folder with something in it is left alone, and the write goes round it.
    const std::set<std::string> left{"save", "save.new"}, onlyTheFile{"save"};
    EXPECT_EQ(Names(), obstacle == Obstacle::FullFolder ? left : onlyTheFile);
    fs::remove_all(DataFolder::PathOf("save.new"));
    EXPECT_TRUE(DataFolder::Write("save", "again"));
    EXPECT_EQ(Names(), std::set<std::string>{"save"});
  }
}

TEST_F(Storage, WhatStandsAtAFileNameReadsAsNoFileAndGivesWayToAWrite) {
  for (const Obstacle obstacle : kObstacles) {
    SCOPED_TRACE(NameOf(obstacle));
    Put(obstacle, DataFolder::PathOf("options"), outside);
    EXPECT_TRUE(DataFolder::Exists("options"));
    EXPECT_EQ(DataFolder::Read("options"), std::nullopt);  // and a pipe does not hold it
    const bool isReplaced = DataFolder::Write("options", "new");
    if (obstacle == Obstacle::FullFolder) {
      EXPECT_FALSE(isReplaced);
      EXPECT_EQ(errno, EISDIR);
      EXPECT_EQ(Names(), std::set<std::string>{"options"});
      EXPECT_TRUE(fs::exists(DataFolder::PathOf("options/inside")));
    } else {
      EXPECT_TRUE(isReplaced);
      EXPECT_EQ(DataFolder::Read("options"), "new");
      EXPECT_TRUE(IsPlainFile("options"));
    }
    EXPECT_TRUE(outside.IsUntouched());
    fs::remove_all(DataFolder::PathOf("options"));
  }
}

// A damaged disk or another user may leave a file of any size, holes and all, or one that never stops growing.
TEST_F(Storage, AFileFarLargerThanAnyOfOursReadsAsNoFileAndGivesWayToAWrite) {
  constexpr off_t kHuge = off_t(1) << 40;  // bytes, in a hole that takes no room on the disk
  ASSERT_TRUE(DataFolder::Write("save", "old"));
  ASSERT_EQ(truncate(DataFolder::PathOf("save").c_str(), kHuge), 0);
  EXPECT_TRUE(DataFolder::Exists("save"));
  EXPECT_EQ(DataFolder::Read("save"), std::nullopt);
  EXPECT_EQ(errno, EFBIG);
  EXPECT_TRUE(DataFolder::Write("save", "new"));
  EXPECT_EQ(DataFolder::Read("save"), "new");
}

TEST_F(Storage, TheFolderItselfMayBeALinkButNoFolderInsideIt) {
  const std::string link = elsewhere.Path() + "/data-link";
  fs::create_symlink(data.Path(), link);
  DataFolder::Open(link);
  ASSERT_TRUE(Preferences::Set("key", "through the link"));
  EXPECT_EQ(Preferences::Get("key"), "through the link");
  EXPECT_TRUE(fs::is_regular_file(data.Path() + "/preferences/key.txt"));

  // The same folder, with the one for the preferences leading out.
  fs::remove_all(data.Path() + "/preferences");
  const TemporaryFolder away;
  std::ofstream(away.Path() + "/key.txt") << "planted";
  fs::create_symlink(away.Path(), data.Path() + "/preferences");
  EXPECT_FALSE(Preferences::Has("key"));
  EXPECT_EQ(Preferences::Get("key"), std::nullopt);
  EXPECT_FALSE(Preferences::Set("key", "spoilt"));
  EXPECT_EQ(errno, ENOTDIR);
  EXPECT_FALSE(Preferences::Set("other", "spoilt"));
  EXPECT_EQ(ReadFile(away.Path() + "/key.txt"), "planted");
  EXPECT_FALSE(fs::exists(away.Path() + "/other.txt"));

  // A name that climbs out is refused before anything is opened.
  EXPECT_FALSE(DataFolder::Write("../escaped", "x"));
  EXPECT_FALSE(fs::exists(elsewhere.Path() + "/escaped"));
}

// A folder that stands but cannot be read may hold the player's files: it is named, with why, and nothing in it is
// written, removed or moved for as long as it is open. One that is not there yet is made.
TEST_F(Storage, AFolderThatCannotBeReadIsNamedAndKeptAsItIs) {
  const std::string top = elsewhere.Path() + "/top", folder = top + "/data", preferences = folder + "/preferences";
  const auto file = [](const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "not a folder";
  };
  const auto link = [](const std::string& target, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink(target, path);
  };
  struct Case {
    const char* What;
    std::function<void()> Make;
    std::string Faulty;  // none when it can be read
    int Cause;
  };
  const Case cases[]{
      {"not there yet, nor the folder above it", [] {}, "", 0},
      {"a file in its place", [&] { file(folder); }, folder, ENOTDIR},
      {"a file on its way", [&] { file(top); }, top, ENOTDIR},
      {"a link that leads nowhere", [&] { link(elsewhere.Path() + "/unplugged", folder); }, folder, ENOENT},
      {"a link to a file", [&] { link(outside.Path(), folder); }, folder, ENOTDIR},
      {"a link to a folder",
       [&] {
         fs::create_directories(top + "/real");
         link(top + "/real", folder);
       },
       "", 0},
      {"a file in the place of the preferences", [&] { file(preferences); }, preferences, ENOTDIR},
      {"a link in the place of the preferences", [&] { link(data.Path(), preferences); }, preferences, ENOTDIR},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.What);
    fs::remove_all(top);
    given.Make();
    const auto before = fs::symlink_status(given.Faulty.empty() ? folder : given.Faulty).type();
    DataFolder::Open(folder);
    const std::optional<DataFolder::Fault>& fault = DataFolder::Unreadable();
    if (given.Faulty.empty()) {
      EXPECT_FALSE(fault) << fault->Folder;
      EXPECT_TRUE(fs::is_directory(folder));
      EXPECT_TRUE(Preferences::Set("key", "saved"));
      EXPECT_EQ(Preferences::Get("key"), "saved");
      continue;
    }
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->Folder, given.Faulty);
    EXPECT_EQ(fault->Cause, given.Cause);
    errno = 0;
    EXPECT_FALSE(Preferences::Set("key", "spoilt"));
    EXPECT_EQ(errno, given.Cause);
    EXPECT_FALSE(Preferences::Remove("key"));
    EXPECT_FALSE(Preferences::Move("key", "other"));
    DataFolder::WriteBehind("preferences/behind.txt", "spoilt");
    DataFolder::AwaitBehind();
    // Beside the preferences' folder the rest is written as ever.
    EXPECT_EQ(DataFolder::Write("options", "set"), given.Faulty == preferences);
    EXPECT_EQ(fs::symlink_status(given.Faulty).type(), before);
    EXPECT_FALSE(fs::exists(elsewhere.Path() + "/unplugged"));
    EXPECT_TRUE(fs::is_empty(data.Path()));
    EXPECT_TRUE(outside.IsUntouched());
  }
  fs::remove_all(top);
}

// Permissions do not hold back the superuser, so another user looks at the folders then, in a child process.
TEST_F(Storage, AFolderThatThisUserMayNotReadIsNamed) {
  constexpr uid_t kAnotherUser = 65534;
  const std::string folder = elsewhere.Path() + "/data", preferences = folder + "/preferences";
  fs::permissions(elsewhere.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  struct Case {
    const char* What;
    fs::perms Folder, Preferences;
    std::string Faulty;
  };
  constexpr fs::perms kOpen = fs::perms::all, kShut = fs::perms::none,
                      kListOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const Case cases[]{
      {"the folder shut", kShut, kOpen, folder},
      {"the folder listed but not searched", kListOnly, kOpen, folder},
      {"the preferences shut", kOpen, kShut, preferences},
      {"the preferences listed but not searched", kOpen, kListOnly, preferences},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.What);
    fs::create_directories(preferences);
    std::ofstream(preferences + "/key.txt") << "saved";
    fs::permissions(preferences, given.Preferences);
    fs::permissions(folder, given.Folder);
    const int status = StatusInChild(
        [&] {
          if (geteuid() == 0 && (setgid(kAnotherUser) != 0 || setuid(kAnotherUser) != 0)) return 3;
          DataFolder::Open(folder);
          const std::optional<DataFolder::Fault>& fault = DataFolder::Unreadable();
          if (!fault || fault->Folder != given.Faulty || fault->Cause != EACCES) return 1;
          return Preferences::Set("key", "spoilt") ? 2 : 0;
        },
        10);
    fs::permissions(folder, kOpen);
    fs::permissions(preferences, kOpen);
    if (status == 3) GTEST_SKIP() << "no right to become another user";
    EXPECT_EQ(status, 0) << "1: not named as it should be; 2: written";
    EXPECT_EQ(ReadFile(preferences + "/key.txt"), "saved");
    fs::remove_all(folder);
  }
}

TEST_F(Storage, AMoveTakesALinkOrAPipeAsItIsAndReplacesOne) {
  ASSERT_TRUE(Preferences::Set("probe", ""));
  const std::string folder = data.Path() + "/preferences/";
  fs::create_symlink(outside.Path(), folder + "link.txt");
  ASSERT_EQ(mkfifo((folder + "pipe.txt").c_str(), 0644), 0);
  EXPECT_TRUE(Preferences::Move("link", "moved-link"));
  EXPECT_TRUE(Preferences::Move("pipe", "moved-pipe"));
  EXPECT_FALSE(Preferences::Has("link"));
  EXPECT_EQ(fs::read_symlink(folder + "moved-link.txt"), outside.Path());
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder + "moved-pipe.txt")));
  EXPECT_EQ(Preferences::Get("moved-link"), std::nullopt);

  ASSERT_TRUE(Preferences::Set("file", "mine"));
  EXPECT_TRUE(Preferences::Move("file", "moved-link"));
  EXPECT_EQ(Preferences::Get("moved-link"), "mine");
  EXPECT_TRUE(outside.IsUntouched());
}

TEST_F(Storage, FailedWriteKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(DataFolder::Write("save", "old"));
  // The process may write no file longer than this, which fails a write as a full disk would.
  constexpr rlim_t kLongestFile = 1024;
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit before = limit;
  limit.rlim_cur = kLongestFile;
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool isWritten = DataFolder::Write("save", std::string(2 * kLongestFile, 'n'));
  const int cause = errno;
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal);

  EXPECT_FALSE(isWritten);
  EXPECT_EQ(cause, EFBIG);
  EXPECT_EQ(DataFolder::Read("save"), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"save"});
  EXPECT_TRUE(DataFolder::Write("save", "new"));
}

// With no thread to be had, what is asked behind still reads at once, and the wait for it writes it here.
TEST_F(Storage, WhatIsAskedBehindLandsEvenWhenNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs room that the limit takes away";
#endif
  DataFolder::AwaitBehind();
  const int status = StatusInChild(
      [] {
        if (!LeaveNoRoomForThreads()) return 3;
        DataFolder::WriteBehind("options", "1");
        DataFolder::WriteBehind("options", "2");
        if (DataFolder::Read("options") != "2") return 4;
        DataFolder::AwaitBehind();
        return 0;
      },
      20);
  ASSERT_EQ(status, 0) << "-1: the wait hung; 3: threads start all the same; 4: not read at once";
  std::ostringstream text;
  text << std::ifstream(DataFolder::PathOf("options")).rdbuf();
  EXPECT_EQ(text.str(), "2");
}

TEST_F(Storage, WhatIsAskedBehindReadsAtOnceAndLandsWholeAsLastAsked) {
  const auto onDisk = [](const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(DataFolder::PathOf(name)).rdbuf();
    return text.str();
  };
  ASSERT_TRUE(DataFolder::Write("marker", "old"));
  DataFolder::WriteBehind("options", "1");
  DataFolder::WriteBehind("options", "2");
  DataFolder::RemoveBehind("marker");
  DataFolder::WriteBehind("deep/er/file", "x");
  DataFolder::WriteBehind("gone", "soon");
  DataFolder::RemoveBehind("gone");
  EXPECT_EQ(DataFolder::Read("options"), "2");
  EXPECT_FALSE(DataFolder::Exists("marker"));
  EXPECT_EQ(DataFolder::Read("marker"), std::nullopt);
  EXPECT_TRUE(DataFolder::Exists("deep/er/file"));
  EXPECT_FALSE(DataFolder::Exists("gone"));

  DataFolder::AwaitBehind();
  EXPECT_EQ(onDisk("options"), "2");
  EXPECT_EQ(onDisk("deep/er/file"), "x");
  EXPECT_EQ(Names(), (std::set<std::string>{"options", "deep"}));  // no temporary is left

  // A write that cannot land leaves what stood, and holds up nothing after it.
  ASSERT_TRUE(DataFolder::Write("folder", "a file"));
  DataFolder::WriteBehind("folder/options", "1");
  DataFolder::WriteBehind("after", "3");
  DataFolder::AwaitBehind();
  EXPECT_EQ(DataFolder::Read("folder/options"), std::nullopt);
  EXPECT_EQ(DataFolder::Read("folder"), "a file");
  EXPECT_EQ(onDisk("after"), "3");

  // One that throws, here for want of any folder, is a failure like the others.
  DataFolder::Open("");
  DataFolder::WriteBehind("options", "lost");
  DataFolder::AwaitBehind();
  DataFolder::Open(data.Path());
  EXPECT_EQ(onDisk("options"), "2");

  // Opening another folder lands what was asked in this one first.
  DataFolder::WriteBehind("options", "4");
  DataFolder::Open(elsewhere.Path());
  EXPECT_EQ(DataFolder::Read("options"), std::nullopt);
  DataFolder::Open(data.Path());
  EXPECT_EQ(onDisk("options"), "4");
}

}  // namespace
}  // namespace engine
