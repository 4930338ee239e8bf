#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Bitmap;

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Minimised, Restored, Closed };

  Kind What;
  Vec2 Point{};  // in screen space
  float Notches = 0;
  Key Which{};
};

// A window with a current OpenGL ES 3 context.
class Window {
 public:
  struct OffScreen {};

  // These throw std::runtime_error, with one line for the player, when there is no display or no GL.
  explicit Window(const std::string& title);
  explicit Window(OffScreen);  // only for the context; needs no display
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(const Bitmap& icon);
  Rect PictureArea() const;  // pixels, y up: the largest centred area of the screen's proportions
  void Swap();               // on the thread where the context is current
  // The context is current on one thread at a time: the one that opened the window, until it releases it.
  void TakeContext();
  void ReleaseContext();
  void SetPreventSleep(bool prevent);
  bool OpenLink(const std::string& url);  // false when no program took the link

  // Waits up to `seconds` for the first event. Once StopSignals has caught one, every call ends with Closed.
  std::vector<WindowEvent> TakeEvents(float seconds = 0);

 private:
  void Open(const std::string& title, unsigned flags);
  void Close();
  void Translate(const SDL_Event& event, std::vector<WindowEvent>& events);
  Vec2 ToPicture(int x, int y) const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
  Vec2 pointer{};
  bool isPressed = false;
};

}  // namespace engine
