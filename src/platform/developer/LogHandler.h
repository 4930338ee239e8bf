#pragma once

#include <string>

namespace skarn {

enum class LogType { Error, Assert, Warning, Log, Exception };

// While one exists, every error that the engine catches stops the game behind a popup, to be sent as a screenshot.
class LogHandler {
 public:
  LogHandler();
  LogHandler(const LogHandler&) = delete;
  ~LogHandler();

  static void HandleLog(const std::string& condition, const std::string& stackTrace, LogType type);

 private:
  int listener;
};

}  // namespace skarn
