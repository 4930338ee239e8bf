// ./play, the newcomer's first command, run on a copy of the project whose installer, cmake and game only leave a mark.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/resource/Resources.h"
#include "support/EngineTest.h"

namespace skarn {
namespace {

namespace fs = std::filesystem;

// Each stub adds its own path to the file named by MARKS, so that file lists what was started, in
// order.
constexpr const char* kMark = "#!/bin/sh\necho \"$0\" >>\"$MARKS\"\n";

// Status stays -1 when the shell could not be started at all.
struct Outcome {
  int Status = -1;
  std::string Output, Marks;
};

// Takes a shell assignment such as "DISPLAY=:0", or an empty string for none. The three display
// variables of the machine running the test are removed first, so only the given one counts. The
// stub of cmake is found before a real one because its folder leads the PATH.
Outcome PlayWith(const std::string& display) {
  const engine::TemporaryFolder project;
  fs::copy_file(PROJECT_FOLDER "/play", project.Path() + "/play");
  for (const char* stub : {"tools/install-packages", "bin/cmake", "build/release/skarnholt"}) {
    project.Write(stub, kMark);
    fs::permissions(project.Path() + "/" + stub, fs::perms::owner_exec, fs::perm_options::add);
  }
  const std::string marks = project.Path() + "/marks";
  const std::string command = "cd " + project.Path() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              display + " MARKS=" + marks + " PATH=" + project.Path() + "/bin:$PATH ./play 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, read);
  // pclose waits for the script to end, so the marks are complete when they are read. They must be
  // read before the return, which deletes the folder.
  run.Status = WEXITSTATUS(pclose(pipe));
  // Without a marks file no stub has run, and an empty string stands for that.
  run.Marks = engine::ReadFile(marks).value_or("");
  return run;
}

// With no display the game can only say so at the end of its build, minutes later.
TEST(PlayScript, SaysAtOnceThatItNeedsADisplay) {
  // A variable that is set but empty must count as no display, just like one that is not set.
  for (const char* display : {"", "DISPLAY="}) {
    SCOPED_TRACE(*display ? display : "nothing set");
    const Outcome run = PlayWith(display);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Output.find("no display"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("./check"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Marks, "") << "nothing installed, built or started";
  }
  // Any one of the three is enough by itself.
  for (const char* display : {"DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0", "SDL_VIDEODRIVER=kmsdrm"}) {
    SCOPED_TRACE(display);
    const Outcome run = PlayWith(display);
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Marks.find("tools/install-packages"), std::string::npos) << run.Marks;
    EXPECT_NE(run.Marks.find("build/release/skarnholt"), std::string::npos) << run.Marks;
  }
}

}  // namespace
}  // namespace skarn
