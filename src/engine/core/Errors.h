#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

namespace engine {

// Ends the running callback, routine step or click with a programming error (a std::runtime_error).
[[noreturn]] void Fail(std::string_view message);

class Errors {
 public:
  // Writes to standard error and says OnError. Any report fails a test or a playtest.
  static void Report(std::string_view message);
  static void SetQuiet(bool quiet);  // for a tool that prints the reports itself
  static int Count();
  static Signal<const std::string&>& OnError();
  static void Reset();
};

// The boundary at which the engine stops an exception.
template <class Body>
void Guarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    Errors::Report(error.what());
  }
}

}  // namespace engine
