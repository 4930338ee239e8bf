/*
 * Checks the engine's system layer: stored data, the choice of a data folder, locks, sound, frame
 * timing and memory mappings. The SystemTest cases run inside the engine fixture and use its
 * Restart, Run and data folder, while the plain TEST cases call their subject directly.
 * Environment variables and the working directory belong to the whole process, so a test that
 * changes them keeps copies first and puts them back at its end.
 */
#include <cstdlib>
#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <optional>

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/system/Desktop.h"
#include "engine/system/Device.h"
#include "engine/system/FolderLock.h"
#include "engine/system/FramePacer.h"
#include "engine/system/Heap.h"
#include "engine/system/Storage.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SystemTest = EngineTest;

TEST_F(SystemTest, PreferencesAndDeviceIdOutliveARun) {
  // The length 4 keeps the zero byte and what follows it; built from the bare literal, the string
  // would end after "a".
  const std::string id = Device::Id(), binary("a\0\nb", 4);
  ASSERT_TRUE(Preferences::Set("../../key", binary));
  ASSERT_TRUE(Preferences::Set("empty", ""));
  Restart();
  EXPECT_EQ(Device::Id(), id);
  EXPECT_EQ(Preferences::Get("../../key"), binary);
  EXPECT_EQ(Preferences::Get("empty"), "");
  EXPECT_TRUE(Preferences::Remove("empty"));
  EXPECT_FALSE(Preferences::Has("empty"));

  const TemporaryFolder other;
  DataFolder::Open(other.Path());
  EXPECT_NE(Device::Id(), id);
  EXPECT_EQ(Preferences::Get("../../key"), std::nullopt);
}

TEST_F(SystemTest, ADamagedDeviceIdIsReplacedByANewOne) {
  // Each entry is malformed in its own way: no text, 65 characters, a line break, a zero byte,
  // markup. The explicit length 3 keeps the zero byte, or the entry would shrink to "a".
  const std::string damaged[] = {"", std::string(65, 'a'), "line\nbreak", std::string("a\0b", 3), "<color=#FF0000>"};
  for (const std::string& id : damaged) {
    DataFolder::AwaitBehind();  // the id made before lands first, as the damage comes from outside
    ASSERT_TRUE(DataFolder::Write("device-id", id));
    const std::string fresh = Device::Id();
    EXPECT_EQ(fresh.size(), 32u) << id;
    EXPECT_EQ(DataFolder::Read("device-id"), fresh) << id;
    EXPECT_EQ(Device::Id(), fresh);
  }
  // The last new id may still be on its way to disk and could overwrite the text written next.
  // That text is kept although it has 16 characters, not 32.
  DataFolder::AwaitBehind();
  ASSERT_TRUE(DataFolder::Write("device-id", "older-form_id-42"));
  EXPECT_EQ(Device::Id(), "older-form_id-42");
}

// The base-directory rules: a relative or empty XDG_DATA_HOME counts as unset, whatever the working directory.
TEST(DataFolderChoice, ARelativeDataHomeIsIgnored) {
  // Copies the value, since a later setenv may change the text that getenv points to; nullopt
  // keeps an unset variable apart from an empty one.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> home = saved("HOME"), dataHome = saved("XDG_DATA_HOME");
  const TemporaryFolder user, absolute, working;
  const std::filesystem::path before = std::filesystem::current_path();
  // Stands in an empty folder, so that a relative path wrongly followed would leave a trace for
  // the is_empty check below.
  std::filesystem::current_path(working.Path());
  setenv("HOME", user.Path().c_str(), 1);
  const std::string fallback = user.Path() + "/.local/share/game/";
  for (const auto& [value, folder] : {std::pair<std::string, std::string>{"relative/share", fallback},
                                      {"./share", fallback},
                                      {"", fallback},
                                      {absolute.Path(), absolute.Path() + "/game/"}}) {
    setenv("XDG_DATA_HOME", value.c_str(), 1);
    EXPECT_EQ(DataFolderOf("game"), folder) << value;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << value;
  }
  EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
  std::filesystem::current_path(before);
  for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_DATA_HOME", dataHome}}) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
}

TEST_F(SystemTest, OnlyOneCopyHoldsAFolder) {
  {
    const FolderLock first(data.Path());
    EXPECT_FALSE(first.IsHeldByAnother());
    // This second lock is a temporary that ends with its statement, while first still holds the
    // folder; a holder in the same process counts as another.
    EXPECT_TRUE(FolderLock(data.Path()).IsHeldByAnother());
  }
  EXPECT_FALSE(FolderLock(data.Path()).IsHeldByAnother());
}

TEST_F(SystemTest, SoundEndsOnRealTimeWithNoDevice) {
  auto& source = Node::Create("Sound").Add<SoundSource>();
  source.Clip = SoundClip::Find("Sounds/Effects/Lobby_WindowOpen");
  ASSERT_GT(source.Clip.Length(), 0.1f);
  // Game time all but stands still from here, so only real time can end the sound. The first Run
  // stops 0.05 s before the end, the paused second uses none of that, and the last 0.1 s runs past
  // it.
  Time::SetScale(1e-10f);
  source.PlayDelayed(1);
  Run(1 + source.Clip.Length() - 0.05f);
  EXPECT_TRUE(source.IsPlaying());
  source.Pause();
  Run(1);
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.Loop = true;
  source.Play();
  Run(source.Clip.Length() * 3);
  EXPECT_TRUE(source.IsPlaying());
}

// Whatever sound card the machine has, or none, choosing an output says nothing; a driver that SDL_AUDIODRIVER names
// is used even where it would never be chosen.
TEST_F(SystemTest, TheSoundOutputIsChosenQuietlyOrAsNamed) {
  const char* named = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> kept = named ? std::optional<std::string>(named) : std::nullopt;
  const std::string effect = Resources::PathOf("Sounds/Effects/Lobby_WindowOpen.ogg");

  unsetenv("SDL_AUDIODRIVER");
  testing::internal::CaptureStderr();
  SoundOutput::Open();
  // The result goes unchecked, as a machine without a sound card may have nothing to play on; only
  // silence on stderr counts.
  SoundOutput::Play(effect, false, false, 1);
  SoundOutput::Close();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SoundOutput::Open();
  EXPECT_NE(SoundOutput::Play(effect, false, false, 1), nullptr);
  SoundOutput::Close();
  kept ? setenv("SDL_AUDIODRIVER", kept->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

TEST(FramePacerTest, KeepsTimeInShortStepsAndDropsALongStall) {
  FramePacer pacer(0);
  double now = 0, stepped = 0;
  // Pairs of the gap since the last frame and the steps it must yield at 30 frames a second. The
  // gaps add up to 0.173 s, and the steps must cover the same time.
  const std::pair<double, int> kFrames[] = {{0.034, 1}, {0.033, 1}, {0.09, 3}, {0.016, 1}};
  for (const auto& [gap, count] : kFrames) {
    const FramePacer::Steps steps = pacer.BeginFrame(now += gap, 30);
    EXPECT_EQ(steps.Count, count);
    EXPECT_LE(steps.Seconds, Engine::kLongestStep);
    stepped += steps.Count * double(steps.Seconds);
  }
  EXPECT_NEAR(stepped, now, 1e-6);
  // A stall of 60 s would need 1800 frames of a thirtieth of a second; at most 8 steps are made.
  // With no debt left over, the early frame that follows must still wait more than 0.02 s.
  EXPECT_LE(pacer.BeginFrame(now += 60, 30).Count, 8);
  pacer.BeginFrame(now += 0.01, 30);
  EXPECT_GT(pacer.TimeToWait(now), 0.02);
}

#ifdef __linux__
// A mapping that nothing wrote through gives its pages back and reads the same after; one that holds a copy of its
// own, or maps another file, keeps them.
TEST(FilePagesTest, OnlyUnwrittenMappingsOfTheFileGiveTheirPagesBack) {
  constexpr std::size_t kSize = 1 << 20;
  const TemporaryFolder folder;
  std::string content(kSize, 0);
  for (std::size_t i = 0; i < kSize; ++i) content[i] = char(i * 7 % 251);
  folder.Write("font.ttc", content);
  folder.Write("other.ttc", content);
  const std::string path = folder.Path() + "/font.ttc", otherPath = folder.Path() + "/other.ttc";
  const auto map = [&](const std::string& file, int protection) {
    const int descriptor = open(file.c_str(), O_RDONLY);
    // MAP_PRIVATE lets a file opened for reading be mapped writable, as a write goes to a copied
    // page and not to the file. The mapping outlives the descriptor closed next.
    void* start = mmap(nullptr, kSize, protection, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    EXPECT_NE(start, MAP_FAILED);
    return static_cast<char*>(start);
  };
  const auto read = [&](const char* start) { return std::string(start, kSize) == content; };

  char* readOnly = map(path, PROT_READ);
  char* written = map(path, PROT_READ | PROT_WRITE);
  char* other = map(otherPath, PROT_READ);
  ASSERT_TRUE(read(readOnly));
  ASSERT_TRUE(read(other));
  written[kSize / 2] = 'x';
  ASSERT_EQ(mprotect(written, kSize, PROT_READ), 0);  // no longer writable, but the copied page is its own

  EXPECT_GE(HandBackFilePages(path), kSize / 4);  // the system maps several pages around each one read
  // The pages have just gone, so nothing is left to give. The next read fetches them from the file
  // again, while the x exists only in the copied page and would be lost with it.
  EXPECT_EQ(HandBackFilePages(path), 0u);
  EXPECT_TRUE(read(readOnly));
  EXPECT_EQ(written[kSize / 2], 'x');
  EXPECT_GE(HandBackFilePages(otherPath), kSize / 4);
  EXPECT_EQ(HandBackFilePages(folder.Path() + "/none.ttc"), 0u);
  for (char* start : {readOnly, written, other}) munmap(start, kSize);
}
#endif

}  // namespace
}  // namespace engine
