#include "engine/system/Desktop.h"

#include <SDL_filesystem.h>
#include <SDL_locale.h>
#include <SDL_messagebox.h>
#include <fmt/core.h>
#include <malloc.h>
#include <pthread.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/ErrorBoxText.h"
#include "engine/system/FolderLock.h"
#include "engine/system/FrameHandOff.h"
#include "engine/system/FramePacer.h"
#include "engine/system/Heap.h"
#include "engine/system/StopSignals.h"
#include "engine/system/Storage.h"
#include "engine/system/Window.h"

namespace engine {
namespace {

// A gap this long between frames means that the machine slept or the process was stopped.
constexpr double kSuspendSeconds = 5;
constexpr float kMinimisedWait = 0.5f;

double SteadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Not the standard system clock, whose nanoseconds wrap in the year 2262.
double WallNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string SystemLocale() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "en";
  return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

Bitmap PixelsOf(const SpriteInfo& sprite) {
  const Bitmap page = Bitmap::LoadPng(sprite.Page->File);
  const Vec2 size(page.Width, page.Height), low = sprite.Uv.Min * size, high = sprite.Uv.Max * size;
  return page.Cropped(RoundToInt(low.x), RoundToInt(high.y), RoundToInt(high.x - low.x), RoundToInt(low.y - high.y));
}

constexpr int kKeptFreeBytes = 8 << 20;  // at the top of each heap, see FrameLoop::Open

// The game steps and composes each frame on the main thread; a thread of its own holds the GL context, draws and swaps.
class FrameLoop {
 public:
  FrameLoop(Window& window, Engine& engine) : window(window), engine(engine) {
    window.ReleaseContext();
    try {
      drawing.emplace(FrameHandOff::Work{.Open = [this] { Open(); },
                                         .Draw = [this](const FrameHandOff::Frame& frame) { Draw(frame); },
                                         .Close = [this] { Close(); }});
    } catch (...) {
      window.TakeContext();
      throw;
    }
  }
  // The last frame is drawn, and the context back on this thread, before the window closes.
  ~FrameLoop() {
    drawing.reset();
    window.TakeContext();
  }

  void Run() {
    while (!Application::QuitRequested()) {
      const bool wasAway = Application::InBackground();
      if (!wasAway) std::this_thread::sleep_for(std::chrono::duration<double>(pacer.TimeToWait(SteadyNow())));
      if (!wasAway) NoticeSuspend();
      for (const WindowEvent& event : window.TakeEvents(wasAway ? kMinimisedWait : 0)) Handle(event);
      if (!Application::InBackground() && !Application::QuitRequested()) RunFrame();
    }
    SetAway(true);
  }

 private:
  void SetAway(bool isAway) {
    if (isAway == Application::InBackground()) return;
    SoundOutput::SetSuspended(isAway);
    Application::SetInBackground(isAway);
    pacer = FramePacer(SteadyNow());
    lastAwake = WallNow();
  }

  void NoticeSuspend() {
    const double gap = WallNow() - lastAwake;
    lastAwake += gap;
    if (gap < kSuspendSeconds) return;
    // The game is told afterwards, so it must see the clock as it stood when the machine fell asleep.
    Time::SimulateUtc(Time::UtcNow() - TimeSpan::FromSeconds(gap));
    SetAway(true);
    Time::FollowDeviceUtc();
    SetAway(false);
  }

  void Handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    switch (event.What) {
      case Kind::Press: Input::FeedPress(event.Point); break;
      case Kind::Move: Input::FeedMove(event.Point); break;
      case Kind::Release: Input::FeedRelease(event.Point); break;
      case Kind::Wheel: Input::FeedWheel(event.Point, event.Notches); break;
      case Kind::KeyDown: Input::FeedKey(event.Which, true); break;
      case Kind::KeyUp: Input::FeedKey(event.Which, false); break;
      case Kind::Minimised: SetAway(true); break;
      case Kind::Restored: SetAway(false); break;
      case Kind::Closed: Application::Quit(); break;
    }
  }

  void RunFrame() {
    const FramePacer::Steps steps = pacer.BeginFrame(SteadyNow(), Application::TargetFrameRate());
    for (int step = 0; step < steps.Count; ++step) engine.Step(steps.Seconds);
    window.SetPreventSleep(Application::PreventsSleep());
    while (linksOpened < Application::OpenedLinks().size()) {
      const std::string url = Application::OpenedLinks()[linksOpened++];
      if (!window.OpenLink(url)) Application::ReportLinkFailed(url);
    }
    // Read here, so that a resize reaches the frame that the game composed for it.
    const Rect area = window.PictureArea();
    bool isComposed = false;
    Guarded([&] {
      renderer.Record(area.Size(), false);
      isComposed = true;
    });
    if (!isComposed) return;
    renderer.Trade(frame.Drawn);
    frame.Area = area;
    Guarded([&] { frame.Pages.Collect(frame.Drawn); });
    drawing->Hand(frame);
  }

  // On the drawing thread, from here on.
  void Open() {
    pthread_setname_np(pthread_self(), "drawing");  // for tools/measure-window
    // Software GL allocates the frame's bins afresh for each frame, some 3 MiB in blocks of 64 KiB. Where the drawing
    // thread's heap is not the main one, freeing them returned them to the system at once, and every frame faulted
    // them in again: 850 page faults a frame, twice the drawing thread's time. The heaps keep that much now.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    window.TakeContext();
    try {
      device.emplace();
    } catch (...) {
      window.ReleaseContext();
      throw;
    }
  }

  void Draw(const FrameHandOff::Frame& drawn) {
    device->DrawFrom(drawn.Pages);
    drawn.Drawn.BatchInto(batcher);
    device->Present(batcher, drawn.Area);
    window.Swap();
    if (!hasSwapped && reportsFirstSwap) {
      // For timing the launch from outside: milliseconds of the system clock, as `date +%s%3N` gives them.
      std::fprintf(stderr, "first swap: %lld\n", static_cast<long long>(WallNow() * 1000));
    }
    hasSwapped = true;
  }

  void Close() {
    device.reset();
    window.ReleaseContext();
  }

  Window& window;
  Engine& engine;
  Renderer renderer;
  FrameHandOff::Frame frame;  // the next to hand over
  const bool reportsFirstSwap = std::getenv("REPORT_FIRST_SWAP") != nullptr;
  std::optional<GlDevice> device;  // the drawing thread's
  Batcher batcher;                 // the drawing thread's
  bool hasSwapped = false;         // the drawing thread's
  std::optional<FrameHandOff> drawing;
  FramePacer pacer{SteadyNow()};
  double lastAwake = WallNow();
  std::size_t linksOpened = 0;
};

// Whoever started the game from a menu has no terminal to read, so the line goes into a box as well, unless the
// player has already asked it to stop. A terminal that has gone makes the line fail, which changes nothing. With
// nothing left to save, a stop signal ends the program at once, even while the box waits.
void SayWhyNot(const std::string& title, const std::string& reason) {
  StopSignals::Release();
  std::fprintf(stderr, "%s\n", reason.c_str());
  if (StopSignals::Caught()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), FitForErrorBox(reason).c_str(), nullptr);
}

}  // namespace

std::string DataFolderOf(const std::string& name) {
  // The base-directory rules make a relative path invalid: the folder would change with the working directory.
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && !std::string_view(home).starts_with('/')) {
    unsetenv("XDG_DATA_HOME");
  }
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, name.c_str()), SDL_free);
  if (!path) throw std::runtime_error(fmt::format("There is no folder to save in ({}).", SDL_GetError()));
  return path.get();
}

// With software GL every atlas page lives in the program's own memory. Blocks of this size or more go straight back
// to the system when freed, so that a dropped page no longer leaves its place behind in the heap. bytes
constexpr int kReturnedBlock = 1 << 20;

int RunOnDesktop(const DesktopProgram& program) try {
  StopSignals::Catch();
  SetUpHeap();
  mallopt(M_MMAP_THRESHOLD, kReturnedBlock);
  const std::string dataFolder = DataFolderOf(program.FolderName);
  const FolderLock lock(dataFolder);
  if (lock.IsHeldByAnother()) throw std::runtime_error(program.Title + " is already running.");
  if (StopSignals::Caught()) return 0;  // no window for a player who has already gone
  Window window(program.Title);
  SoundOutput::Open();
  {
    Engine engine({.ResourceFolder = DefaultResourceFolder(),
                   .DataFolder = dataFolder,
                   .Seed = std::random_device()(),
                   .Locale = SystemLocale()});
    if (const Sprite icon = Sprite::Find(program.Icon); icon.Info().Page) window.SetIcon(PixelsOf(icon.Info()));
    program.Host([&] { FrameLoop(window, engine).Run(); });
  }
  DataFolder::AwaitBehind();  // while the folder is still ours
  SoundOutput::Close();
  return 0;
} catch (const std::exception& error) {
  SoundOutput::Close();
  SayWhyNot(program.Title, error.what());
  return 1;
}

}  // namespace engine
