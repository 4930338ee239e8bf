#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Bitmap;

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Key, Minimised, Restored, Closed };

  Kind What;
  Vec2 Point{};  // 0..1 across the picture, y up
  float Notches = 0;
  std::string KeyName;
};

// A window with a current OpenGL ES 3 context.
class Window {
 public:
  static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
  struct OffScreen {};

  // These throw std::runtime_error, with one line for the player, when there is no display or no GL.
  explicit Window(const std::string& title);
  explicit Window(OffScreen);  // only for the context; needs no display
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(const Bitmap& icon);
  Rect PictureArea() const;  // pixels, y up: the largest centred area of the default proportions
  void Swap();

  // Waits up to `seconds` for the first event. SIGINT and SIGTERM arrive as Closed.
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
