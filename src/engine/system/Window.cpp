#include "engine/system/Window.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <glm/common.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/system/Application.h"
#include "engine/system/StopSignals.h"

namespace engine {
namespace {

// Taken off the desktop's usable height in FirstSize, as the size asked of SDL leaves out the
// window's frame.
constexpr int kTitleBarRoom = 48;
// Mesa's software rasteriser otherwise starts a thread for every core. Past a few, each thread adds its waking and
// its walk of the frame's tiles to every frame and draws nothing sooner at this size; so it starts no more than
// these, unless told otherwise.
constexpr unsigned kRasteriserThreads = 6;

using Kind = WindowEvent::Kind;

#if defined(__unix__) && !defined(__ANDROID__)
// On a desktop of this kind SDL hands a link to this program, and reports success even when there is none.
constexpr std::string_view kLinkOpener = "xdg-open";

// Tries each folder of PATH in turn. Empty entries are passed over, and an unset PATH finds
// nothing. The last entry has no colon after it, so both the cut and the step past it are held to
// what is left.
bool IsOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    const std::string file = std::string(rest.substr(0, end)) + "/" + std::string(program);
    if (end > 0 && access(file.c_str(), X_OK) == 0) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}
#endif

// The smaller of the two ratios makes the picture fit both ways. A screen of 100 by 200 in an area
// of 300 by 400 gets scale 2, size 200 by 400 and corner (50, 0). The size is at least 1 each way,
// because ToPicture divides by it even when the window has shrunk to nothing.
Rect Letterbox(int width, int height) {
  const Vec2 whole(width, height);
  const float scale = std::min(whole.x / kScreenSize.x, whole.y / kScreenSize.y);
  const Vec2 size = glm::max(glm::round(kScreenSize * scale), Vec2(1));
  const Vec2 corner = glm::floor((whole - size) * 0.5f);
  return {corner, corner + size};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  struct Run {
    SDL_Keycode Code;
    Key First;
    int Count = 1;
  };
  static constexpr Run kRuns[] = {{SDLK_ESCAPE, Key::Escape},
                                  {SDLK_AC_BACK, Key::Escape},
                                  {SDLK_SPACE, Key::Space},
                                  {SDLK_RETURN, Key::Enter},
                                  {SDLK_TAB, Key::Tab},
                                  {SDLK_BACKSPACE, Key::Backspace},
                                  {SDLK_DELETE, Key::Delete},
                                  {SDLK_LEFTBRACKET, Key::LeftBracket},
                                  {SDLK_RIGHTBRACKET, Key::RightBracket},
                                  {SDLK_COMMA, Key::Comma},
                                  {SDLK_PERIOD, Key::Period},
                                  {SDLK_LEFT, Key::Left},
                                  {SDLK_RIGHT, Key::Right},
                                  {SDLK_UP, Key::Up},
                                  {SDLK_DOWN, Key::Down},
                                  {SDLK_LSHIFT, Key::Shift},
                                  {SDLK_RSHIFT, Key::RightShift},
                                  {SDLK_LCTRL, Key::Control},
                                  {SDLK_LALT, Key::Alt},
                                  {SDLK_PLUS, Key::Plus},
                                  {SDLK_KP_PLUS, Key::Plus},
                                  {SDLK_MINUS, Key::Minus},
                                  {SDLK_KP_MINUS, Key::Minus},
                                  {SDLK_F1, Key::F1, 12},
                                  {SDLK_0, Key::Digit0, 10},
                                  {SDLK_a, Key::A, 26}};
  // A run maps consecutive SDL codes to consecutive Key values, so Key must keep F1 to F12, the
  // digits and the letters in unbroken order: SDLK_c is two past SDLK_a and becomes Key::A plus 2.
  for (const Run& run : kRuns) {
    if (code >= run.Code && code < run.Code + run.Count) return Key(int(run.First) + code - run.Code);
  }
  return std::nullopt;
}

// Needs SDL's video already started, so Open asks for it only then. A roomy desktop gives the full
// screen size, a smaller one the largest size of the same proportions that fits.
Vec2 FirstSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize;
  return glm::min(kScreenSize, Letterbox(desktop.w, desktop.h - kTitleBarRoom).Size());
}

}  // namespace

Window::Window(const std::string& title) {
  // The core count may be reported as 0 when unknown, which becomes 1; 16 cores become 6.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kRasteriserThreads);
  // Set before the context is made, since the rasteriser reads it as it starts. The final 0 keeps
  // a value that the player has set.
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // StopSignals has them, SIGHUP too
  Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
  if (SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // The destructor does not run for an object whose constructor throws, so the window is taken
    // down here.
    Close();
    throw std::runtime_error("There is no display to open a window on.");
  }
  SDL_SetWindowMinimumSize(window, int(kScreenSize.x / 3), int(kScreenSize.y / 3));
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

Window::Window(OffScreen) {
  // Only the override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Open("", SDL_WINDOW_HIDDEN);
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, unsigned flags) {
  // SDL 2 otherwise holds the screen saver off from the start; SetPreventSleep does so on demand.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // The attributes count only for windows and contexts made after them, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2 size = FirstSize();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                              flags | SDL_WINDOW_OPENGL);
  }
  if (window) context = SDL_GL_CreateContext(window);
  if (context) return;
  // Copied before Close, whose own SDL calls could replace the message.
  const std::string reason = SDL_GetError();
  Close();
  throw std::runtime_error("OpenGL ES 3 is needed, but is not available (" + reason + ").");
}

// Also clears up after an Open that stopped halfway, hence the checks. The context goes before the
// window it draws to.
void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Bitmap's colours are multiplied by their alpha, while SDL wants them plain: 64 at alpha 128
// becomes 127. No channel may exceed its alpha, or the result would not fit a byte. Clear pixels
// are skipped, as they would divide by zero.
void Window::SetIcon(const Bitmap& icon) {
  Bitmap straight = icon;
  for (Pixel& pixel : straight.Pixels) {
    if (pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::uint8_t(*channel * 255 / pixel.a);
  }
  // The surface borrows the pixels of `straight`, which must outlive it; SDL keeps its own copy
  // for the icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.Pixels.data(), icon.Width, icon.Height, 32,
                                                            icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

Rect Window::PictureArea() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return Letterbox(width, height);
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

// Another thread that holds the context must call ReleaseContext first, or this throws.
void Window::TakeContext() {
  if (SDL_GL_MakeCurrent(window, context) == 0) return;
  throw std::runtime_error(std::string("OpenGL ES 3 is needed, but is not available (") + SDL_GetError() + ").");
}

void Window::ReleaseContext() { SDL_GL_MakeCurrent(window, nullptr); }

void Window::SetPreventSleep(bool prevent) { prevent ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool Window::OpenLink(const std::string& url) {
#if defined(__unix__) && !defined(__ANDROID__)
  if (!IsOnPath(kLinkOpener)) {
    std::fprintf(stderr, "Cannot open %s: %s is not installed\n", url.c_str(), kLinkOpener.data());
    return false;
  }
#endif
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::fprintf(stderr, "Cannot open %s: %s\n", url.c_str(), SDL_GetError());
  return false;
}

std::vector<WindowEvent> Window::TakeEvents(float seconds) {
  // With no event to fill, SDL leaves the one it waited for in the queue, and the loop below takes
  // it. Waits under a millisecond round down to none.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  if (StopSignals::Caught()) events.push_back({Kind::Closed});
  return events;
}

// SDL reports the first finger on a touch screen as the left mouse button.
void Window::Translate(const SDL_Event& event, std::vector<WindowEvent>& events) {
  // Reports only changes, so Press and Release strictly alternate. It sends the stored pointer,
  // which must be brought up to date first.
  const auto setPressed = [&](bool value) {
    if (value != isPressed) events.push_back({value ? Kind::Press : Kind::Release, pointer});
    isPressed = value;
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer = ToPicture(event.button.x, event.button.y);
      // A press must begin inside the picture, but once begun it is released wherever the pointer
      // ends up. A click on the bars beside the picture gives neither event.
      setPressed(event.type == SDL_MOUSEBUTTONDOWN && (isPressed || Rect{{}, kScreenSize}.Contains(pointer)));
      break;
    case SDL_MOUSEMOTION:
      pointer = ToPicture(event.motion.x, event.motion.y);
      if (isPressed) events.push_back({Kind::Move, pointer});
      break;
    case SDL_MOUSEWHEEL: events.push_back({Kind::Wheel, pointer, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
        events.push_back({.What = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .Which = *key});
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // The button may come up where this window never hears of it, so a held press ends here,
        // at the last known point.
        case SDL_WINDOWEVENT_FOCUS_LOST: setPressed(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          setPressed(false);
          events.push_back({Kind::Minimised});
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // One return to the window can bring several of these, and focus can come back without a
        // Minimised before it, so Restored may arrive repeated or unpaired.
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({Kind::Restored}); break;
        default: break;
      }
      break;
    case SDL_QUIT: events.push_back({Kind::Closed}); break;
    default: break;
  }
}

// Mouse positions come in window units, not the drawable's pixels, so the letterbox is worked out
// anew from the window's size. Half a unit aims at the middle of the spot, and y is turned to run
// upwards. With a screen of 100 by 200 in a window of 300 by 400, (149, 0) becomes (49.75,
// 199.75). Points on the bars fall outside the screen, which Translate relies on.
Vec2 Window::ToPicture(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const Rect area = Letterbox(width, height);
  return (Vec2(x + 0.5f, height - y - 0.5f) - area.Min) / area.Size() * kScreenSize;
}

}  // namespace engine
