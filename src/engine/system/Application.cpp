/*
 * Keeps one shared state between the game and its host. Flags, frame rate and links are stored for
 * the other side to poll, while background changes and failed links go out at once as signals,
 * through Guarded.
 */
#include "engine/system/Application.h"

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct State {
  Signal<bool> OnBackground;
  Signal<const std::string&> OnLinkFailed;
  bool InBackground = false, QuitRequested = false, PreventsSleep = false;
  int TargetFrameRate = 60;
  std::vector<std::string> OpenedLinks;
} state;

}  // namespace

Signal<bool>& Application::OnBackground() { return state.OnBackground; }

void Application::SetInBackground(bool value) {
  // The new value is stored before listeners run, so InBackground() already agrees with what they
  // are told.
  if (std::exchange(state.InBackground, value) != value) Guarded([value] { state.OnBackground(value); });
}

bool Application::InBackground() { return state.InBackground; }

void Application::Quit() { state.QuitRequested = true; }
bool Application::QuitRequested() { return state.QuitRequested; }

void Application::SetTargetFrameRate(int framesPerSecond) { state.TargetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return state.TargetFrameRate; }

void Application::SetPreventSleep(bool prevent) { state.PreventsSleep = prevent; }
bool Application::PreventsSleep() { return state.PreventsSleep; }

// Entries stay after opening; the frame loop keeps its own index of the next one to open.
void Application::OpenLink(const std::string& url) { state.OpenedLinks.push_back(url); }
const std::vector<std::string>& Application::OpenedLinks() { return state.OpenedLinks; }

Signal<const std::string&>& Application::OnLinkFailed() { return state.OnLinkFailed; }

void Application::ReportLinkFailed(const std::string& url) {
  Guarded([&url] { state.OnLinkFailed(url); });
}

// Drops the listeners of both signals too, and the frame rate returns to 60.
void Application::Reset() { state = {}; }

}  // namespace engine
